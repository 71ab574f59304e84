#include "engine/core/JsonText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <iterator>

namespace engine::json_text {
namespace {

// A value may lie inside at most this many containers, the outermost object counted; no stored record comes near.
constexpr size_t kDeepestNesting = 32;

/// The length of the well-formed UTF-8 sequence at the start of the text, or of the part of one that is there.
size_t SequenceLength(std::string_view text, bool& whole) {
    const auto lead = static_cast<unsigned char>(text[0]);
    whole = lead < 0x80;
    if (whole)
        return 1;
    // The bytes that may follow each lead, which rules out long forms, surrogates and values beyond U+10FFFF.
    int following = -1;
    unsigned char least = 0x80;
    unsigned char most = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        following = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        following = 2;
        least = lead == 0xE0 ? 0xA0 : 0x80;
        most = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        following = 3;
        least = lead == 0xF0 ? 0x90 : 0x80;
        most = lead == 0xF4 ? 0x8F : 0xBF;
    }
    size_t length = 1;
    for (; following > 0 && length < text.size(); --following, ++length) {
        const auto next = static_cast<unsigned char>(text[length]);
        if (next < least || next > most)
            break;
        least = 0x80;
        most = 0xBF;
    }
    whole = following == 0;
    return length;
}

/// The code unit of a `\uXXXX` escape at the start of the text; none where there is no whole one.
std::optional<unsigned> EscapedUnit(std::string_view text) {
    if (text.size() < 6 || text[0] != '\\' || text[1] != 'u')
        return std::nullopt;
    unsigned unit = 0;
    for (const char digit : text.substr(2, 4)) {
        if (!std::isxdigit(static_cast<unsigned char>(digit)))
            return std::nullopt;
        unit = unit * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(digit))
                                                     ? digit - '0'
                                                     : std::tolower(static_cast<unsigned char>(digit)) - 'a' + 10);
    }
    return unit;
}

bool IsHighSurrogate(std::optional<unsigned> unit) {
    return unit && *unit >= 0xD800 && *unit <= 0xDBFF;
}

bool IsLowSurrogate(std::optional<unsigned> unit) {
    return unit && *unit >= 0xDC00 && *unit <= 0xDFFF;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
constexpr std::string_view kWhiteSpace = " \t\r\n";
/// The longest number or word outside strings. The writer's longest, a float's shortest text or a 64-bit integer, is
/// a few dozen bytes; the parser keeps a whole one in memory, and in its message where it is wrong.
constexpr size_t kLongestWord = 1024;
/// As much of a parser's message as is told, which may quote what it read.
constexpr size_t kLongestMessage = 300;

/// The text as a forgiving reader takes it, handed to the parser a byte at a time, so that nothing is copied: inside
/// strings a raw control character stands for itself, an escaped surrogate without its other half for U+FFFD, and
/// each malformed UTF-8 sequence for one U+FFFD. The text ends for the parser where the object or array that it
/// begins with ends.
class MendedText {
public:
    MendedText(std::string_view text, size_t mostStringBytes) : text_(text), mostStringBytes_(mostStringBytes) {
        const size_t start = text.find_first_not_of(kWhiteSpace);
        container_ = start != std::string_view::npos && (text[start] == '{' || text[start] == '[');
    }

    /// The next byte, or -1 at the end.
    int Next() {
        if (pendingAt_ < pending_.size())
            return static_cast<unsigned char>(pending_[pendingAt_++]);
        if (ended_ || offset_ >= text_.size())
            return -1;
        const char c = text_[offset_];
        if (!inString_ && IsWhiteSpace(c)) {
            wordBytes_ = 0;
            return SkipWhiteSpace();
        }
        if (!inString_) {
            ++offset_;
            inString_ = c == '"';
            const bool structural = inString_ || c == '{' || c == '[' || c == '}' || c == ']' || c == ',' || c == ':';
            wordBytes_ = structural ? 0 : wordBytes_ + 1;
            if (wordBytes_ > kLongestWord)
                throw JsonError(fmt::format("a number or word in it is longer than {} bytes", kLongestWord));
            depth_ += c == '{' || c == '[' ? 1 : c == '}' || c == ']' ? -1 : 0;
            if (container_ && depth_ == 0 && !inString_ && (c == '}' || c == ']'))
                End();
            return static_cast<unsigned char>(c);
        }
        if (c == '"') {
            ++offset_;
            inString_ = false;
            return '"';
        }
        MendInString();
        stringBytes_ += pending_.size();
        if (stringBytes_ > mostStringBytes_)
            throw JsonError(fmt::format("its strings hold more than {} bytes", mostStringBytes_));
        return Next();
    }

    size_t UnreadBytes() const { return unreadBytes_; }

private:
    static bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    /// One byte for a run of white space, so that the parser, which keeps the bytes that it skips until the next
    /// token, keeps no more than that; a line break where the run holds one, so that its messages count lines.
    int SkipWhiteSpace() {
        bool lineBreak = false;
        for (; offset_ < text_.size() && IsWhiteSpace(text_[offset_]); ++offset_)
            lineBreak = lineBreak || text_[offset_] == '\n';
        return lineBreak ? '\n' : ' ';
    }

    void End() {
        ended_ = true;
        const std::string_view rest = text_.substr(offset_);
        const size_t content = rest.find_first_not_of(kWhiteSpace);
        unreadBytes_ = content == std::string_view::npos ? 0 : rest.size() - content;
    }

    /// Takes what stands at the offset inside a string, mended, as what is pending.
    void MendInString() {
        const std::string_view rest = text_.substr(offset_);
        pending_.clear();
        pendingAt_ = 0;
        size_t taken = 1;
        if (rest[0] == '\\' && rest.size() > 1 && rest[1] == 'u' && IsHighSurrogate(EscapedUnit(rest)) &&
            IsLowSurrogate(EscapedUnit(rest.substr(6)))) {
            taken = 12;
            pending_ = rest.substr(0, taken);
        } else if (const std::optional<unsigned> unit = EscapedUnit(rest);
                   IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            taken = 6;
            pending_ = "\\uFFFD";
        } else if (rest[0] == '\\') {
            taken = std::min<size_t>(rest.size(), 2);
            pending_ = rest.substr(0, taken);
        } else if (static_cast<unsigned char>(rest[0]) < 0x20) {
            pending_ = fmt::format("\\u{:04x}", static_cast<unsigned>(rest[0]));
        } else {
            bool whole = true;
            taken = SequenceLength(rest, whole);
            pending_ = whole ? rest.substr(0, taken) : kReplacement;
        }
        offset_ += taken;
    }

    std::string_view text_;
    size_t mostStringBytes_;
    size_t offset_ = 0;
    bool container_ = false;
    bool inString_ = false;
    bool ended_ = false;
    int depth_ = 0;
    size_t stringBytes_ = 0;
    size_t wordBytes_ = 0; ///< Of the number or word outside strings that is being read.
    size_t unreadBytes_ = 0;
    /// What a step inside a string gave, at most 12 bytes, so that it never leaves the string's own buffer.
    std::string pending_;
    size_t pendingAt_ = 0;
};

/// The mended text as the parser reads it.
class MendedIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    MendedIterator() = default;
    explicit MendedIterator(MendedText& text) : text_(&text) { ++*this; }

    char operator*() const { return static_cast<char>(current_); }
    MendedIterator& operator++() {
        current_ = text_->Next();
        if (current_ < 0)
            text_ = nullptr;
        return *this;
    }
    MendedIterator operator++(int) {
        MendedIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const MendedIterator& other) const { return text_ == other.text_; }

private:
    MendedText* text_ = nullptr;
    int current_ = -1;
};

} // namespace

/// Builds the document from the parser's events, each in time that does not grow with what came before.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    Builder(Document& document, const ReadLimits& limits) : document_(document), limits_(limits) {}

    bool null() override { return Add(Node::Kind::null); }
    bool boolean(bool value) override {
        Add(Node::Kind::boolean);
        Last().flag = value;
        return true;
    }
    bool number_integer(number_integer_t value) override {
        Add(Node::Kind::integer);
        Last().integer = value;
        return true;
    }
    bool number_unsigned(number_unsigned_t value) override {
        Add(Node::Kind::unsignedInteger);
        Last().unsignedInteger = value;
        return true;
    }
    bool number_float(number_float_t value, const string_t&) override {
        Add(Node::Kind::floating);
        Last().floating = value;
        return true;
    }
    bool string(string_t& value) override {
        Add(Node::Kind::string);
        Last().textAt = document_.texts_.size();
        Last().count = static_cast<uint32_t>(value.size());
        document_.texts_ += value;
        return true;
    }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Node::Kind::object); }
    bool key(string_t& value) override {
        Node& object = document_.chunks_[open_.back().place / Document::kChunk][open_.back().place % Document::kChunk];
        if (++object.count > limits_.mostMembers)
            throw JsonError(fmt::format("an object in it has more than {} members", limits_.mostMembers));
        pending_.push_back(
            {static_cast<uint32_t>(document_.texts_.size()), static_cast<uint32_t>(value.size()), document_.size_});
        document_.texts_ += value;
        return true;
    }
    bool end_object() override {
        const Opened open = open_.back();
        const auto first = pending_.begin() + static_cast<std::ptrdiff_t>(open.firstPending);
        // Sorted by key, the last of equal keys last, so that it is the one found.
        std::stable_sort(first, pending_.end(), [this](const Document::Member& a, const Document::Member& b) {
            return document_.KeyOf(a) < document_.KeyOf(b);
        });
        Node& object = Place(open.place);
        object.container.members = static_cast<uint32_t>(document_.members_.size());
        document_.members_.insert(document_.members_.end(), first, pending_.end());
        pending_.erase(first, pending_.end());
        return Close();
    }
    bool start_array(std::size_t) override { return Open(Node::Kind::array); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // Without the library's prefix, which names no more than its own kind of error.
        std::string_view what = error.what();
        if (const size_t end = what.find("] "); what.starts_with('[') && end != std::string_view::npos)
            what.remove_prefix(end + 2);
        if (what.size() <= kLongestMessage)
            throw JsonError(std::string(what));
        // Cut where a character begins.
        size_t cut = kLongestMessage;
        while (cut > 0 && (static_cast<unsigned char>(what[cut]) & 0xC0) == 0x80)
            --cut;
        throw JsonError(fmt::format("{}…", what.substr(0, cut)));
    }

private:
    struct Opened {
        uint32_t place;
        size_t firstPending;
    };

    Node& Place(uint32_t place) { return document_.chunks_[place / Document::kChunk][place % Document::kChunk]; }
    Node& Last() { return Place(document_.size_ - 1); }

    bool Add(Node::Kind kind) {
        if (open_.size() > kDeepestNesting)
            throw JsonError(fmt::format("it is nested more than {} deep", kDeepestNesting));
        if (document_.size_ >= limits_.mostValues)
            throw JsonError(fmt::format("it holds more than {} values", limits_.mostValues));
        if (!open_.empty() && Place(open_.back().place).kind == Node::Kind::array)
            ++Place(open_.back().place).count;
        document_.Append().kind = kind;
        return true;
    }
    bool Open(Node::Kind kind) {
        Add(kind);
        open_.push_back({document_.size_ - 1, pending_.size()});
        return true;
    }
    bool Close() {
        Place(open_.back().place).container.end = document_.size_;
        open_.pop_back();
        return true;
    }

    Document& document_;
    const ReadLimits& limits_;
    std::vector<Opened> open_;
    /// The members of the objects that are open, each object's after those of the one around it.
    std::vector<Document::Member> pending_;
};

std::string_view KindName(Node::Kind kind) {
    switch (kind) {
    case Node::Kind::null: return "null";
    case Node::Kind::boolean: return "a flag";
    case Node::Kind::integer:
    case Node::Kind::unsignedInteger:
    case Node::Kind::floating: return "a number";
    case Node::Kind::string: return "text";
    case Node::Kind::array: return "a list";
    case Node::Kind::object: return "an object";
    }
    return "a value";
}

double NumberOf(const Node& node) {
    switch (node.kind) {
    case Node::Kind::integer: return static_cast<double>(node.integer);
    case Node::Kind::unsignedInteger: return static_cast<double>(node.unsignedInteger);
    default: return node.floating;
    }
}

size_t Document::Parse(std::string_view text, const ReadLimits& limits) {
    MendedText mended(text, limits.mostStringBytes);
    Builder builder(*this, limits);
    nlohmann::json::sax_parse(MendedIterator(mended), MendedIterator(), &builder);
    return mended.UnreadBytes();
}

Node& Document::Append() {
    if (size_ % kChunk == 0)
        chunks_.push_back(std::make_unique<Node[]>(kChunk));
    return chunks_.back()[size_++ % kChunk];
}

std::optional<uint32_t> Document::Find(uint32_t object, std::string_view key) const {
    const Node& node = At(object);
    const auto first = members_.begin() + node.container.members;
    const auto last = first + node.count;
    const auto after = std::upper_bound(
        first, last, key, [this](std::string_view wanted, const Member& member) { return wanted < KeyOf(member); });
    if (after == first || KeyOf(*(after - 1)) != key)
        return std::nullopt;
    return (after - 1)->value;
}

uint32_t Document::ElementAt(uint32_t array, size_t index) const {
    uint32_t place = array + 1;
    for (size_t i = 0; i < index; ++i)
        place = Next(place);
    return place;
}

uint32_t Document::Next(uint32_t place) const {
    const Node& node = At(place);
    return node.kind == Node::Kind::array || node.kind == Node::Kind::object ? node.container.end : place + 1;
}

bool SameValue(std::string_view one, std::string_view other) {
    // Unordered, so that objects compare by their members whatever their order.
    const nlohmann::json first = nlohmann::json::parse(one, nullptr, false);
    if (first.is_discarded())
        return false;
    const nlohmann::json second = nlohmann::json::parse(other, nullptr, false);
    return !second.is_discarded() && first == second;
}

} // namespace engine::json_text
