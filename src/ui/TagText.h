#pragma once

#include "engine/core/StringUtil.h"

#include <fmt/core.h>

#include <span>
#include <string>
#include <string_view>

namespace Strings {

enum class SanitizationSubKind;

/// A tag and what it stands for. The value is worked out only for a text that holds the tag.
struct Tag {
    std::string_view name;
    std::string (*value)();
};

/// Replaces the tags one after the other, so that a later one also reaches what an earlier one put in.
inline void Expand(std::string& text, std::span<const Tag> tags) {
    for (const Tag& tag : tags)
        if (engine::Contains(text, tag.name))
            engine::ReplaceAll(text, tag.name, tag.value());
}

inline void Expand(std::string& text, std::initializer_list<Tag> tags) {
    Expand(text, std::span(tags));
}

/// The value of a tag that always reads the same.
template <const char* Text>
std::string Fixed() {
    return Text;
}

template <class Number>
std::string Digits(const Number& number) {
    return fmt::format("{}", number);
}

inline std::string Colored(std::string_view color, std::string_view text) {
    return fmt::format("<color={}>{}</color>", color, text);
}

/// The translated key in a colour.
std::string Keyword(std::string_view color, std::string_view key);

/// The tickets that each round left before the deadline pays.
std::string TicketsPerRound();

// Groups of tags that several kinds of text share.
void ExpandCurrencies(std::string& text);
void ExpandMultipliers(std::string& text);

/// The tags of charm and ability texts.
void ExpandKeywords(std::string& text, SanitizationSubKind subKind);

} // namespace Strings
