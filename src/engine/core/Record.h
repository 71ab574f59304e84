#pragma once

#include "engine/core/Enum.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Archive;

/// A struct with one list of its stored fields, which drives both writing and reading:
///
///     void Fields(Archive& field) {
///         field("seed", seed);
///         field("symbolsData", symbolsData);
///     }
template <class T>
concept Record = requires(T& record, Archive& archive) {
    record.Fields(archive);
};

/// A text that gives no record; the message says why, in words that follow "it is damaged: ".
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a text may hold at most; a text beyond any of these is unreadable, and so is one whose record, written
/// again as it was read, would be. They keep what a read can cost in time and memory within a few times what the
/// largest save that a game writes costs.
struct ReadLimits {
    /// The bytes of the text.
    size_t mostBytes = 64 * 1024 * 1024;
    /// Values of any kind, containers and the outermost object included.
    size_t mostValues = 1 << 20;
    /// Members of any one object.
    size_t mostMembers = 1 << 16;
    /// Bytes in all strings and keys together, as the reader takes them in.
    size_t mostStringBytes = 4 << 20;
    /// Memory that the lists and strings read into the record take.
    size_t mostRecordBytes = 16 << 20;
};

/// What the writer makes of a record.
struct WrittenSize {
    size_t bytes = 0;
    size_t values = 0;
    /// Of its strings and keys, escaped, without their quotes.
    size_t stringBytes = 0;
};

/// Throws JsonError where a text of that size would hold more than the limits let a read take.
void RefuseBeyond(const WrittenSize& size, const ReadLimits& limits);

/// One place in a JSON document that is being written or read. A field is a bool, uint8_t, int, int64_t, float, double,
/// string, enumeration (stored as its number), record, or a vector or optional of these.
///
/// In reading, a member that the record knows must hold its field's kind of value: a flag for a bool, a number for
/// the numbers and enumerations, text for a string, an object for a record and a list for a vector, whose elements
/// follow the same rule. Null stands for a float or double that was not finite and for an empty optional, as they are
/// written, and keeps the field as it is. Anything else of another kind makes the text unreadable, and the message
/// names the member by its path, as `gameplayData.coins_ByteArray[3]`. A field keeps the value it has when its member
/// is absent, and also when its number is out of range, not whole where a whole number belongs, or no member of its
/// enumeration; an element of a vector that is so takes the value that was at its place, or its type's default. A
/// whole number written with a fraction, as 6.0, is taken as that whole number.
/// Members that the record does not know are ignored, though they count against the limits, and a text whose object
/// holds none of the record's members is unreadable.
///
/// The reader takes what a damaged or hand-edited file may hold, and throws JsonError where the text, after white
/// space, is no object, its object is cut short or malformed (a number beyond what a double holds, as 1e400, among
/// them), a value lies inside more than 32 containers (the outermost object counted, so that the 32nd may be no more
/// than an empty container), or it goes beyond a limit:
/// - A UTF-8 byte-order mark at the start is skipped.
/// - What follows the end of the object, other than white space, is left unread, with a warning that counts its
///   bytes as they stand in the text and names the text's source.
/// - Each malformed UTF-8 sequence in a string, or the start of one that is cut off, reads as one U+FFFD.
/// - In a string, an escaped half of a surrogate pair without its other half reads as U+FFFD, and a raw control
///   character, such as a tab or a line break, as itself.
/// - Of a key that stands twice in one object, the last one counts.
class Archive {
public:
    template <class T>
    void operator()(std::string_view key, T& value) {
        if (std::optional<Archive> member = Member(key))
            member->Transfer(value);
    }

    bool IsReading() const { return mode_ == Mode::reading; }

    static std::string Write(const std::function<void(Archive&)>& fields);
    static WrittenSize Measure(const std::function<void(Archive&)>& fields);
    /// `source` names the text in warnings, as a file's path. Answers how many bytes after the object were left unread.
    static size_t Read(std::string_view text, const std::function<void(Archive&)>& fields,
                       const ReadLimits& limits = {}, std::string_view source = {});

    // The state of a read and of a measure, known only where the archive is defined.
    struct Reading;
    struct Written;

private:
    enum class Mode : uint8_t { writing, reading, measuring };

    explicit Archive(nlohmann::ordered_json& node) : node_(&node), mode_(Mode::writing) {}
    Archive(Reading& reading, uint32_t at) : reading_(&reading), at_(at), mode_(Mode::reading) {}
    explicit Archive(Written& measured) : measured_(&measured), mode_(Mode::measuring) {}
    Archive Child(const Archive* parent, std::string_view key, size_t index, uint32_t at) const;

    std::optional<Archive> Member(std::string_view key);
    Archive Element(size_t index);
    bool BeginObject();
    /// Writing, makes an array of that size; reading, finds the size and counts what elements of that size take.
    bool BeginArray(size_t& size, size_t elementBytes);
    /// Reading: whether the value is null, as an empty optional is written.
    bool IsNull() const;
    [[noreturn]] void Refuse(std::string_view wanted) const;
    std::string Path() const;

    // Each answers whether the value was taken.
    bool Transfer(bool& value);
    bool Transfer(uint8_t& value);
    bool Transfer(int& value);
    bool Transfer(int64_t& value);
    bool Transfer(float& value);
    bool Transfer(double& value);
    template <class Integer>
    bool TransferWhole(Integer& value);
    /// Reading a float or a double: the number there, or none for null, which stands for one that was not finite.
    std::optional<double> ReadFractional() const;

    bool Transfer(std::string& value);

    template <NamedEnum E>
    bool Transfer(E& value) {
        int number = ToInt(value);
        if (!Transfer(number) || !IsMember(static_cast<E>(number)))
            return false;
        value = static_cast<E>(number);
        return true;
    }

    template <Record R>
    bool Transfer(R& record) {
        if (!BeginObject())
            return false;
        record.Fields(*this);
        return true;
    }

    template <class T>
    bool Transfer(std::optional<T>& value) {
        if (mode_ != Mode::reading)
            return value ? Transfer(*value) : Transfer(std::nullopt);
        if (IsNull())
            return false;
        T read{};
        if (!Transfer(read))
            return false;
        value = std::move(read);
        return true;
    }
    bool Transfer(std::nullopt_t);

    template <class T>
    bool Transfer(std::vector<T>& values) {
        size_t size = values.size();
        if (!BeginArray(size, sizeof(T)))
            return false;
        if (mode_ != Mode::reading) {
            for (size_t i = 0; i < size; ++i)
                Element(i).Transfer(values[i]);
            return true;
        }
        std::vector<T> read(size);
        for (size_t i = 0; i < size; ++i)
            if (!Element(i).Transfer(read[i]) && i < values.size())
                read[i] = values[i];
        values = std::move(read);
        return true;
    }

    bool Transfer(std::vector<bool>::reference bit) {
        bool value = bit;
        const bool taken = Transfer(value);
        bit = value;
        return taken;
    }

    nlohmann::ordered_json* node_ = nullptr;
    Reading* reading_ = nullptr;
    Written* measured_ = nullptr;
    /// Reading: the value's place in the document, and of the element that was asked for last.
    uint32_t at_ = 0;
    uint32_t elementAt_ = 0;
    size_t elementIndex_ = 0;
    /// Where the value stands, for messages and for the indentation that a writer gives it.
    const Archive* parent_ = nullptr;
    std::string_view key_;
    size_t index_ = 0;
    int depth_ = 0;
    Mode mode_;
};

/// Indented JSON with the fields in the order listed.
template <Record R>
std::string RecordToJson(R& record) {
    return Archive::Write([&record](Archive& archive) { record.Fields(archive); });
}

/// What `RecordToJson` would make of the record, found without making it.
template <Record R>
WrittenSize RecordWrittenSize(R& record) {
    return Archive::Measure([&record](Archive& archive) { record.Fields(archive); });
}

/// Overwrites the fields that the text holds, and answers how many bytes after its object were left unread. Throws
/// JsonError.
template <Record R>
size_t RecordFromJson(std::string_view text, R& record, const ReadLimits& limits = {}, std::string_view source = {}) {
    return Archive::Read(
        text, [&record](Archive& archive) { record.Fields(archive); }, limits, source);
}

} // namespace engine
