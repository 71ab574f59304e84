/*
 * Runs a record's one list of fields in three modes: writing builds a JSON tree and dumps it,
 * measuring adds up what the dump would take, and reading looks the fields up in a parsed
 * document. Each field gets a child archive from Member, and the child's Transfer does what the
 * mode asks, going down through Element for lists. The archives share state that lives on the
 * stack of Write, Measure or Read, so none may outlive that call. Read also measures the record it
 * has filled, so it can throw after fields have been overwritten.
 */
#include "engine/core/Record.h"

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
using json_text::Document;
using json_text::Node;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// The bytes that a string takes as the writer escapes it, quotes included.
size_t WrittenLength(std::string_view text) {
    // Starts with the two quotes. The letter a, a line break and the byte 0x01 together give 2 + 1
    // + 2 + 6 = 11.
    size_t length = 2;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || c == '\b' || c == '\f' || c == '\n' || c == '\r' || c == '\t')
            length += 2;
        else
            length += byte < 0x20 ? 6 : 1;
    }
    return length;
}

} // namespace

/// What the writer would make of a record: its bytes, its values and the bytes of its strings and keys.
struct Archive::Written : WrittenSize {
    bool Value(size_t length) {
        bytes += length;
        ++values;
        return true;
    }
    bool Text(std::string_view text) {
        const size_t length = WrittenLength(text);
        stringBytes += length - 2;
        return Value(length);
    }
};

// `measured` alone decides the mode: when it is set, `node` is not touched and may be null.
template <class Integer>
bool WriteOrMeasure(Json* node, Archive::Written* measured, Integer value) {
    if (measured)
        return measured->Value(fmt::formatted_size("{}", value));
    *node = value;
    return true;
}

struct Archive::Reading {
    const Document& document;
    const ReadLimits& limits;
    size_t recordBytes = 0;
    size_t rootMembersFound = 0;

    // Called before the memory is allocated, so that a list or string too large is refused without
    // being made.
    void Take(size_t bytes) {
        recordBytes += bytes;
        if (recordBytes > limits.mostRecordBytes)
            throw JsonError(
                fmt::format("what it holds would take more than {} bytes of memory", limits.mostRecordBytes));
    }
};

void RefuseBeyond(const WrittenSize& size, const ReadLimits& limits) {
    // A size equal to its limit passes. Where several are exceeded, the first in this order is
    // named.
    const std::pair<bool, std::string> refusals[] = {
        {size.bytes > limits.mostBytes, fmt::format("{} bytes", limits.mostBytes)},
        {size.values > limits.mostValues, fmt::format("{} values", limits.mostValues)},
        {size.stringBytes > limits.mostStringBytes, fmt::format("{} bytes of strings", limits.mostStringBytes)},
    };
    for (const auto& [refused, what] : refusals)
        if (refused)
            throw JsonError(fmt::format("written again it would hold more than {}", what));
}

WrittenSize Archive::Measure(const std::function<void(Archive&)>& fields) {
    Written written;
    Archive measuring(written);
    // The callback lists the fields without opening the outermost object, so that object is
    // counted here.
    measuring.BeginObject();
    fields(measuring);
    return written;
}

std::string Archive::Write(const std::function<void(Archive&)>& fields) {
    Json root = Json::object();
    Archive archive(root);
    fields(archive);
    // Malformed UTF-8 in a string is written as U+FFFD. The default handler would throw and the
    // whole text would be lost.
    return root.dump(4, ' ', false, Json::error_handler_t::replace);
}

size_t Archive::Read(std::string_view text, const std::function<void(Archive&)>& fields, const ReadLimits& limits,
                     std::string_view source) {
    // Checked before any parsing. A byte-order mark counts here, since it is removed only
    // afterwards.
    if (text.size() > limits.mostBytes)
        throw JsonError(fmt::format("it holds more than {} bytes", limits.mostBytes));
    // A byte-order mark says no more than that the text is UTF-8.
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    Document document;
    const size_t unread = document.Parse(text, limits);
    if (unread > 0)
        Log::Warning("{} goes on after its end; {} {} there {} left unread",
                     source.empty() ? std::string("A stored text") : fmt::format("The stored text {}", source), unread,
                     unread == 1 ? "byte" : "bytes", unread == 1 ? "was" : "were");
    if (document.At(0).kind != Node::Kind::object)
        throw JsonError("it is no JSON object");
    Reading reading{document, limits};
    Archive archive(reading, 0);
    fields(archive);
    // Without this, a well-formed text such as {"other": 1} would leave the record as it was and
    // still pass for a successful read.
    if (reading.rootMembersFound == 0)
        throw JsonError("it holds none of the record's members");

    // The record can take more room written than it did in the text: indentation is added, a raw
    // control character can grow from one byte to six, and absent members are written with the
    // values they kept. Checking here keeps a record from being accepted whose own written form
    // would then be refused.
    RefuseBeyond(Measure(fields), limits);
    return unread;
}

// The copy carries over the mode and the shared state. The parent and the key are only pointed to,
// so a child must be used while both still exist. The element position starts afresh, because it
// belongs to the list that the parent stands for.
Archive Archive::Child(const Archive* parent, std::string_view key, size_t index, uint32_t at) const {
    Archive child = *this;
    child.parent_ = parent;
    child.key_ = key;
    child.index_ = index;
    child.at_ = at;
    child.elementAt_ = 0;
    child.elementIndex_ = 0;
    child.depth_ = depth_ + 1;
    return child;
}

std::optional<Archive> Archive::Member(std::string_view key) {
    switch (mode_) {
    case Mode::writing: {
        Archive child = Child(this, key, 0, 0);
        // Creates the member as null if it is new. An ordered_json keeps its members in a vector,
        // so this pointer holds only until the next member is added; operator() is done with the
        // child by then.
        child.node_ = &(*node_)[std::string(key)];
        return child;
    }
    case Mode::measuring:
        // Indented, quoted, with ": " after it and ",\n" after the value.
        measured_->bytes += 4 * (depth_ + 1) + WrittenLength(key) + 4;
        measured_->stringBytes += key.size();
        return Child(this, key, 0, 0);
    case Mode::reading: break;
    }
    // An absent member gives no child, so operator() leaves the field alone.
    const std::optional<uint32_t> found = reading_->document.Find(at_, key);
    if (!found)
        return std::nullopt;
    // Only the outermost archive has no parent, so members found in nested objects do not count.
    if (!parent_)
        ++reading_->rootMembersFound;
    return Child(this, key, 0, *found);
}

// Writing relies on BeginArray having made the array at its full size. Reading has to start at
// index 0: elementIndex_ is 0 from the outset, so a first call with index 1 would already count as
// the next in order.
Archive Archive::Element(size_t index) {
    switch (mode_) {
    case Mode::writing: {
        Archive child = Child(this, {}, index, 0);
        child.node_ = &(*node_)[index];
        return child;
    }
    case Mode::measuring: measured_->bytes += 4 * (depth_ + 1) + 2; return Child(this, {}, index, 0);
    case Mode::reading: break;
    }
    // Elements are asked for in order, and each is found from the one before.
    if (index == 0 || index != elementIndex_ + 1)
        elementAt_ = reading_->document.ElementAt(at_, index);
    else
        elementAt_ = reading_->document.Next(elementAt_);
    elementIndex_ = index;
    return Child(this, {}, index, elementAt_);
}

bool Archive::BeginObject() {
    switch (mode_) {
    // Set even before any field is written, so that a record without fields becomes {} and not
    // null.
    case Mode::writing: *node_ = Json::object(); return true;
    // Two braces, a line break and the indentation of the closing brace. The last member is
    // counted with a comma that the writer leaves out, so {"a": 1} measures 3 + 11 + 1 = 15 bytes
    // where the dump has 14.
    case Mode::measuring: return measured_->Value(3 + 4 * depth_);
    case Mode::reading: break;
    }
    if (reading_->document.At(at_).kind != Node::Kind::object)
        Refuse("an object");
    return true;
}

bool Archive::BeginArray(size_t& size, size_t elementBytes) {
    switch (mode_) {
    // Filled with nulls, which Element then hands out one by one.
    case Mode::writing: *node_ = Json::array_t(size); return true;
    case Mode::measuring: return measured_->Value(3 + 4 * depth_);
    case Mode::reading: break;
    }
    const Node& node = reading_->document.At(at_);
    if (node.kind != Node::Kind::array)
        Refuse("a list");
    size = node.count;
    // For elements of 24 bytes, a list of 1,000,000 comes to 24,000,000 bytes, above the default
    // of 16,777,216, and is refused before the vector is made.
    reading_->Take(size * elementBytes);
    return true;
}

// For reading only, as reading_ is null in the other modes; the same goes for Refuse.
bool Archive::IsNull() const {
    return reading_->document.At(at_).kind == Node::Kind::null;
}

void Archive::Refuse(std::string_view wanted) const {
    throw JsonError(fmt::format("{} holds {} where {} belongs", Path(),
                                json_text::KindName(reading_->document.At(at_).kind), wanted));
}

// Walks from the value up to the root, putting each step in front. A member b in element 2 of the
// list a gives ".b", then "[2].b", then "a[2].b".
std::string Archive::Path() const {
    if (!parent_)
        return "the text";
    std::string path;
    for (const Archive* at = this; at->parent_; at = at->parent_) {
        // An element has a key without data, whereas even an empty member name points to
        // something.
        if (at->key_.data())
            path.insert(0, at->parent_->parent_ ? fmt::format(".{}", at->key_) : std::string(at->key_));
        else
            path.insert(0, fmt::format("[{}]", at->index_));
    }
    return path;
}

// Writing has nothing to do, since Member and BeginArray already left a null here. Measuring
// counts its four letters.
bool Archive::Transfer(std::nullopt_t) {
    return mode_ != Mode::measuring || measured_->Value(4);
}

bool Archive::Transfer(bool& value) {
    if (mode_ == Mode::writing)
        *node_ = value;
    else if (mode_ == Mode::measuring)
        measured_->Value(value ? 4 : 5);
    else if (const Node& node = reading_->document.At(at_); node.kind == Node::Kind::boolean)
        value = node.flag;
    else
        Refuse("a flag");
    return true;
}

namespace {

// Answers false and leaves the value untouched when the number does not fit the type.
template <class Integer>
bool ReadInteger(const Node& node, Integer& value) {
    bool fits = false;
    if (node.kind == Node::Kind::unsignedInteger)
        fits = std::in_range<Integer>(node.unsignedInteger);
    else if (node.kind == Node::Kind::integer)
        fits = std::in_range<Integer>(node.integer);
    if (fits) {
        value = node.kind == Node::Kind::integer ? static_cast<Integer>(node.integer)
                                                 : static_cast<Integer>(node.unsignedInteger);
        return true;
    }
    // A whole number written with a fraction, as a tool that keeps every number as a double writes it.
    if (node.kind != Node::Kind::floating)
        return false;
    const double number = node.floating;
    constexpr double kLeast = static_cast<double>(std::numeric_limits<Integer>::min());
    // For int64_t the maximum already rounds up to 2^63 as a double, so the test below must be >=
    // and not >. For uint8_t the bound is 256, so 255.0 is taken while 256.0 and 6.5 are not.
    constexpr double kBeyond = static_cast<double>(std::numeric_limits<Integer>::max()) + 1.0;
    if (std::trunc(number) != number || number < kLeast || number >= kBeyond)
        return false;
    // Only reached when in range, because converting a double beyond the type's range is
    // undefined.
    value = static_cast<Integer>(number);
    return true;
}

} // namespace

namespace {

template <class Fractional>
bool MeasureFractional(Archive::Written* measured, Fractional value) {
    // The writer may add ".0" to a whole number, and writes one that is not finite as null.
    return measured->Value(std::isfinite(value) ? fmt::formatted_size("{}", value) + 2 : 4);
}

} // namespace

template <class Integer>
bool Archive::TransferWhole(Integer& value) {
    // Promoted, so that a byte is written as a number.
    if (mode_ != Mode::reading)
        return WriteOrMeasure(node_, measured_, +value);
    const Node& node = reading_->document.At(at_);
    if (!json_text::IsNumber(node.kind))
        Refuse("a number");
    // Another kind of value throws, but a number that does not fit only answers false: 300 for a
    // uint8_t keeps the old value.
    return ReadInteger(node, value);
}

bool Archive::Transfer(uint8_t& value) {
    return TransferWhole(value);
}

bool Archive::Transfer(int& value) {
    return TransferWhole(value);
}

bool Archive::Transfer(int64_t& value) {
    return TransferWhole(value);
}

std::optional<double> Archive::ReadFractional() const {
    const Node& node = reading_->document.At(at_);
    if (node.kind == Node::Kind::null)
        return std::nullopt;
    if (!json_text::IsNumber(node.kind))
        Refuse("a number");
    return json_text::NumberOf(node);
}

// A value that is not finite bypasses the parse, which would throw on a text such as "inf".
bool Archive::Transfer(float& value) {
    if (mode_ == Mode::writing) {
        // By way of its shortest text, so that 0.1f is stored as 0.1 and not as 0.10000000149011612.
        *node_ = std::isfinite(value) ? Json::parse(fmt::format("{}", value)).get<double>() : value;
        return true;
    }
    if (mode_ == Mode::measuring)
        return MeasureFractional(measured_, value);
    const std::optional<double> number = ReadFractional();
    // Tested as a double before the conversion, so 1e39 answers false, as null does, and the field
    // stays as it is.
    const bool fits = number && std::abs(*number) <= std::numeric_limits<float>::max();
    if (fits)
        value = static_cast<float>(*number);
    return fits;
}

bool Archive::Transfer(double& value) {
    if (mode_ == Mode::writing) {
        *node_ = value;
        return true;
    }
    if (mode_ == Mode::measuring)
        return MeasureFractional(measured_, value);
    const std::optional<double> number = ReadFractional();
    if (number)
        value = *number;
    return number.has_value();
}

bool Archive::Transfer(std::string& value) {
    if (mode_ == Mode::writing)
        *node_ = value;
    else if (mode_ == Mode::measuring)
        measured_->Text(value);
    else if (const Node& node = reading_->document.At(at_); node.kind == Node::Kind::string) {
        // Counted before the string is built, so the limit also bounds the copy.
        reading_->Take(node.count);
        value = reading_->document.TextOf(node);
    } else {
        Refuse("text");
    }
    return true;
}

} // namespace engine
