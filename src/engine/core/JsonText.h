#pragma once

#include "engine/core/Record.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The stored text as the record reader takes it: parsed once, with no order of keys kept, into values of 16 bytes
/// each that lie in the order of the text, so that a container's elements follow it.
namespace engine::json_text {

struct Node {
    enum class Kind : uint8_t { null, boolean, integer, unsignedInteger, floating, string, array, object };

    struct Container {
        /// The place after the container's last value.
        uint32_t end;
        /// An object's first member in the document's sorted list of members.
        uint32_t members;
    };

    Kind kind = Kind::null;
    /// The elements or members of a container, or the bytes of a string.
    uint32_t count = 0;
    union {
        bool flag;
        int64_t integer;
        uint64_t unsignedInteger;
        double floating;
        /// A string's place among the document's texts.
        uint64_t textAt;
        Container container;
    };
};
static_assert(sizeof(Node) == 16);

/// "a flag", "text" and so on, as a message names what a value holds.
std::string_view KindName(Node::Kind kind);

inline bool IsNumber(Node::Kind kind) {
    return kind == Node::Kind::integer || kind == Node::Kind::unsignedInteger || kind == Node::Kind::floating;
}

double NumberOf(const Node& node);

/// Whether two texts hold the same value, whatever their white space, line ends, escapes and order of members; false
/// where either is not strict JSON or goes on after its value. Members of one name count by the last, as for the
/// reader.
bool SameValue(std::string_view one, std::string_view other);

class Document {
public:
    /// Reads the text, the outermost value at place 0, and answers how many bytes after it, other than white space,
    /// were left unread. Throws JsonError.
    size_t Parse(std::string_view text, const ReadLimits& limits);

    const Node& At(uint32_t place) const { return chunks_[place / kChunk][place % kChunk]; }
    /// The place of an object's member of that name, the last of them where there are several.
    std::optional<uint32_t> Find(uint32_t object, std::string_view key) const;
    uint32_t ElementAt(uint32_t array, size_t index) const;
    /// The place of the value after this one in the same container.
    uint32_t Next(uint32_t place) const;
    std::string_view TextOf(const Node& node) const { return std::string_view(texts_).substr(node.textAt, node.count); }

    struct Member {
        uint32_t keyAt;
        uint32_t keyLength;
        uint32_t value;
    };

private:
    friend class Builder;
    /// Values are kept in chunks, so that growing never moves or copies them.
    static constexpr size_t kChunk = 4096;

    Node& Append();
    std::string_view KeyOf(const Member& member) const {
        return std::string_view(texts_).substr(member.keyAt, member.keyLength);
    }

    std::vector<std::unique_ptr<Node[]>> chunks_;
    uint32_t size_ = 0;
    std::vector<Member> members_;
    std::string texts_;
};

} // namespace engine::json_text
