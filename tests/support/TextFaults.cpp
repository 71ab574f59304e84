/*
 * Parses a label's markup into letters, checks each one's sprite or font, then searches the
 * collected characters for tags that were left as plain text.
 */
#include "support/TextFaults.h"

#include "engine/core/StringUtil.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <fmt/core.h>

#include <regex>

using namespace engine;

std::vector<std::string> TagsIn(std::string_view text) {
    // A letter must follow "<" at once, so "a < b" is no tag.
    static const std::regex tag(R"(\[[A-Za-z0-9_/%]+\]|</?[a-z][^<>]*>)");
    return {std::cregex_token_iterator(text.data(), text.data() + text.size(), tag), {}};
}

std::vector<std::string> TextFaults(std::string_view markup) {
    std::vector<std::string> faults;
    std::string seen;
    for (const Letter& letter : ParseRichText(markup, 1)) {
        Utf8::Append(seen, letter.code);
        if (!letter.sprite.empty() && !Sprite::Exists(letter.sprite))
            faults.push_back("has no sprite " + letter.sprite);
        // Codes below the space, such as a line break, need no glyph.
        if (letter.sprite.empty() && letter.code >= U' ' && !Font::Sans()->HasCharacter(letter.code))
            faults.push_back(fmt::format("has no font for U+{:04X}", static_cast<uint32_t>(letter.code)));
    }
    if (Contains(seen, "No string found"))
        faults.emplace_back("lacks a translation");
    // Tags that the parser understood are no longer in `seen`.
    for (const std::string& tag : TagsIn(seen))
        faults.push_back("shows the tag " + tag);
    return faults;
}
