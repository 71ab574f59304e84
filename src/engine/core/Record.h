#pragma once

#include "engine/core/Enum.h"

#include <nlohmann/json_fwd.hpp>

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

/// A text is not JSON, or not a JSON object.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One place in a JSON document that is being written or read. A field is a bool, uint8_t, int, int64_t, float, double,
/// string, enumeration (stored as its number), record, or a vector or optional of these. In reading, a field keeps the
/// value it has when its member is absent, of the wrong type, out of range or no member of its enumeration; an element
/// of a vector that is so takes the value that was at its place, or its type's default, and costs the others nothing.
///
/// The reader takes what a damaged or hand-edited file may hold, and throws JsonError only where the text, after
/// white space, is no object, or its object is cut short, malformed or nested more than 32 deep:
/// - A UTF-8 byte-order mark at the start is skipped.
/// - What follows the end of the object, other than white space, is left unread, with a warning that counts its
///   bytes as they stand in the text.
/// - Each malformed UTF-8 sequence, or the start of one that is cut off, reads as one U+FFFD.
/// - In a string, an escaped half of a surrogate pair without its other half reads as U+FFFD, and a raw control
///   character, such as a tab or a line break, as itself.
class Archive {
public:
    template <class T>
    void operator()(std::string_view key, T& value) {
        if (std::optional<Archive> member = Member(key))
            member->Transfer(value);
    }

    bool IsReading() const { return reading_; }

    static std::string Write(const std::function<void(Archive&)>& fields);
    static void Read(std::string_view text, const std::function<void(Archive&)>& fields);

private:
    Archive(nlohmann::ordered_json& node, bool reading) : node_(&node), reading_(reading) {}

    std::optional<Archive> Member(std::string_view key);
    Archive Element(size_t index);
    bool BeginObject();
    /// Writing, makes an array of that size; reading, finds the size.
    bool BeginArray(size_t& size);

    // Each answers whether the value was taken.
    bool Transfer(bool& value);
    bool Transfer(uint8_t& value);
    bool Transfer(int& value);
    bool Transfer(int64_t& value);
    bool Transfer(float& value);
    bool Transfer(double& value);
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
        if (!reading_)
            return !value || Transfer(*value);
        T read{};
        if (!Transfer(read))
            return false;
        value = std::move(read);
        return true;
    }

    template <class T>
    bool Transfer(std::vector<T>& values) {
        size_t size = values.size();
        if (!BeginArray(size))
            return false;
        if (!reading_) {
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

    nlohmann::ordered_json* node_;
    bool reading_;
};

/// Indented JSON with the fields in the order listed.
template <Record R>
std::string RecordToJson(R& record) {
    return Archive::Write([&record](Archive& archive) { record.Fields(archive); });
}

/// Overwrites the fields that the text holds. Throws JsonError.
template <Record R>
void RecordFromJson(std::string_view text, R& record) {
    Archive::Read(text, [&record](Archive& archive) { record.Fields(archive); });
}

} // namespace engine
