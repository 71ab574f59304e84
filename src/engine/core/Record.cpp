#include "engine/core/Record.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Copying a value recurses, so a hostile file could otherwise overflow the stack: at most this many containers inside
// the outermost one.
constexpr int kDeepestNesting = 32;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

/// As a UTF-8 reader sees it: each malformed sequence, or the start of one that is cut off, is one U+FFFD.
std::string WithMalformedReplaced(std::string_view text) {
    std::string repaired;
    bool whole = true;
    for (size_t offset = 0, length = 0; offset < text.size(); offset += length) {
        length = SequenceLength(text.substr(offset), whole);
        repaired.append(whole ? text.substr(offset, length) : "\xEF\xBF\xBD");
    }
    return repaired;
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

/// A text as a forgiving reader takes it, ready for a strict parser.
struct Mended {
    std::string text;
    size_t unreadBytes = 0; ///< What followed the first object or array, other than white space; left out.
};

/// Copies what stands at the start of the rest of a string, mended, and answers how many bytes of it that took: an
/// escape whole, an escaped surrogate without its other half as U+FFFD, a raw control character escaped.
size_t MendInString(std::string_view rest, std::string& out) {
    if (rest[0] == '\\' && rest.size() > 1 && rest[1] == 'u') {
        const std::optional<unsigned> unit = EscapedUnit(rest);
        if (IsHighSurrogate(unit) && IsLowSurrogate(EscapedUnit(rest.substr(6)))) {
            out += rest.substr(0, 12);
            return 12;
        }
        if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            out += "\\uFFFD";
            return 6;
        }
    }
    if (rest[0] == '\\') {
        out += rest.substr(0, 2);
        return std::min<size_t>(rest.size(), 2);
    }
    if (static_cast<unsigned char>(rest[0]) < 0x20)
        out += fmt::format("\\u{:04x}", static_cast<unsigned>(rest[0]));
    else
        out += rest[0];
    return 1;
}

/// Inside strings, a raw control character stands for itself and an escaped surrogate without its other half for
/// U+FFFD. Whatever follows the object or array that the text begins with is left out. Throws JsonError for nesting
/// deeper than the parser may take, which is found here so that the parser needs no callback: with one, it spends
/// time on every value that grows with the size of the container around it.
Mended Mend(std::string_view text) {
    Mended mended;
    mended.text.reserve(text.size());
    const size_t start = text.find_first_not_of(" \t\r\n");
    const bool container = start != std::string_view::npos && (text[start] == '{' || text[start] == '[');
    int depth = 0;
    for (size_t offset = 0; offset < text.size();) {
        const char c = text[offset];
        mended.text += c;
        ++offset;
        if (c == '"') {
            while (offset < text.size() && text[offset] != '"')
                offset += MendInString(text.substr(offset), mended.text);
            if (offset < text.size())
                mended.text += text[offset++];
            continue;
        }
        depth += c == '{' || c == '[' ? 1 : c == '}' || c == ']' ? -1 : 0;
        if (depth > kDeepestNesting + 1)
            throw JsonError("JSON is nested too deeply");
        if (container && depth == 0 && offset > start) {
            const std::string_view rest = text.substr(offset);
            const size_t content = rest.find_first_not_of(" \t\r\n");
            mended.unreadBytes = content == std::string_view::npos ? 0 : rest.size() - content;
            break;
        }
    }
    return mended;
}

template <class Integer>
bool TransferInteger(Json& node, bool reading, Integer& value) {
    if (!reading) {
        node = value;
        return true;
    }
    const bool fits = node.is_number_unsigned()
                          ? std::in_range<Integer>(node.get<uint64_t>())
                          : node.is_number_integer() && std::in_range<Integer>(node.get<int64_t>());
    if (fits)
        value = node.get<Integer>();
    return fits;
}

} // namespace

std::string Archive::Write(const std::function<void(Archive&)>& fields) {
    Json root = Json::object();
    Archive archive(root, false);
    fields(archive);
    return root.dump(4, ' ', false, Json::error_handler_t::replace);
}

void Archive::Read(std::string_view text, const std::function<void(Archive&)>& fields) {
    // A byte-order mark says no more than that the text is UTF-8.
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    // Mended before the malformed bytes are replaced, which only the strings can hold, so that what is left unread is
    // counted as the file holds it.
    const Mended mended = Mend(text);
    if (mended.unreadBytes > 0)
        Log::Warning("A stored text goes on after its end; {} bytes there were left unread", mended.unreadBytes);
    Json root;
    try {
        root = Json::parse(WithMalformedReplaced(mended.text));
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
    if (!root.is_object())
        throw JsonError("JSON is not an object");
    Archive archive(root, true);
    fields(archive);
}

std::optional<Archive> Archive::Member(std::string_view key) {
    const std::string name(key);
    if (reading_ && !node_->contains(name))
        return std::nullopt;
    return Archive((*node_)[name], reading_);
}

Archive Archive::Element(size_t index) {
    return {(*node_)[index], reading_};
}

bool Archive::BeginObject() {
    if (!reading_)
        *node_ = Json::object();
    return node_->is_object();
}

bool Archive::BeginArray(size_t& size) {
    if (!reading_)
        *node_ = Json::array_t(size);
    size = node_->size();
    return node_->is_array();
}

bool Archive::Transfer(bool& value) {
    if (!reading_)
        *node_ = value;
    else if (node_->is_boolean())
        value = node_->get<bool>();
    return node_->is_boolean();
}

bool Archive::Transfer(uint8_t& value) {
    return TransferInteger(*node_, reading_, value);
}

bool Archive::Transfer(int& value) {
    return TransferInteger(*node_, reading_, value);
}

bool Archive::Transfer(int64_t& value) {
    return TransferInteger(*node_, reading_, value);
}

bool Archive::Transfer(float& value) {
    if (!reading_) {
        // By way of its shortest text, so that 0.1f is stored as 0.1 and not as 0.10000000149011612.
        *node_ = std::isfinite(value) ? Json::parse(fmt::format("{}", value)).get<double>() : value;
        return true;
    }
    const bool fits = node_->is_number() && std::abs(node_->get<double>()) <= std::numeric_limits<float>::max();
    if (fits)
        value = node_->get<float>();
    return fits;
}

bool Archive::Transfer(double& value) {
    if (!reading_)
        *node_ = value;
    else if (node_->is_number())
        value = node_->get<double>();
    return node_->is_number();
}

bool Archive::Transfer(std::string& value) {
    if (!reading_)
        *node_ = value;
    else if (node_->is_string())
        value = node_->get<std::string>();
    return node_->is_string();
}

} // namespace engine
