/*
 * Reads and writes UTF-8 one character at a time and adds byte-level helpers for replacing,
 * splitting, trimming and changing case. Next is the single decoder: Decode, Length and Substring
 * advance through it, so they agree on what counts as one character even in malformed text.
 * Substring and Trim return views into the caller's text, which must outlive them.
 */
#include "engine/core/StringUtil.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

size_t OffsetAfter(std::string_view text, size_t offset, int characters) {
    for (; characters > 0 && offset < text.size(); --characters)
        Utf8::Next(text, offset);
    return offset;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result)
        if (c >= fromA && c < fromA + 26)
            c = static_cast<char>(c - fromA + toA);
    return result;
}

} // namespace

char32_t Utf8::Next(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // One leading 1 bit marks a stray continuation byte, and more than four is no lead byte. Only
    // this byte is consumed, so a caller's loop still moves on.
    if (length == 1 || length > 4)
        return kReplacement;

    // The shift binds before the mask. For the lead 0xE2 the length is 3, 0x7F >> 3 is 0x0F, and
    // 0x02 remains as the top bits.
    char32_t character = lead & 0x7F >> length;
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, so it is read afresh as the next
        // lead.
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80)
            return kReplacement;
        character = character << 6 | (text[offset++] & 0x3F);
    }
    return character <= 0x10FFFF ? character : kReplacement;
}

void Utf8::Append(std::string& text, char32_t character) {
    // Counts the bytes after the lead. U+20AC passes two of the tests, so it becomes E2 82 AC.
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    constexpr char32_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLeads[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string characters;
    for (size_t offset = 0; offset < text.size();)
        characters += Next(text, offset);
    return characters;
}

std::string Utf8::Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters)
        Append(text, character);
    return text;
}

int Utf8::Length(std::string_view text) {
    int length = 0;
    for (size_t offset = 0; offset < text.size(); ++length)
        Next(text, offset);
    return length;
}

std::string_view Utf8::Substring(std::string_view text, int start, int count) {
    // OffsetAfter stops at the end of the text, so substr never gets an offset that would throw. A
    // negative start or count acts as 0.
    const size_t first = OffsetAfter(text, 0, start);
    return text.substr(first, OffsetAfter(text, first, count) - first);
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position, so the loop below would never end.
    if (from.empty())
        return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // The <= lets a closing separator yield a last empty piece: "a," gives "a" and "", and an
    // empty text gives one empty piece.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

} // namespace engine
