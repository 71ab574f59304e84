#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Texts are UTF-8. These count characters, never bytes; a malformed byte reads as U+FFFD.
namespace Utf8 {

/// Reads the character at `offset`, which must lie inside the text, and moves `offset` past it.
char32_t Next(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

int Length(std::string_view text);
/// Up to `count` characters from character `start`.
std::string_view Substring(std::string_view text, int start, int count);

} // namespace Utf8

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Replaces every occurrence, left to right, without looking into what it put in.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

std::string_view Trim(std::string_view text);

/// These change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

} // namespace engine
