/*
 * Turns markup into a flat list of letters, each carrying the whole style in force where it
 * stands. The parser copies the text between tags and hands each tag to ApplyTag, which pushes or
 * pops a value or adds a sprite. A refused tag goes back into the plain text. Each property has
 * its own stack, so tags of different kinds may overlap without nesting.
 */
#include "engine/text/RichText.h"

#include "engine/core/StringUtil.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace engine {
namespace {

// Counts the closing bracket too, so a tag holds at most 127 bytes. It also bounds the search
// after a stray '<'.
constexpr size_t kLongestTag = 128;
// Applies to the number as written: for a percentage it limits the percent, not the size that
// results.
constexpr float kLargestNumber = 10000;
constexpr float kDefaultWave = 3;

struct NamedColor {
    std::string_view name;
    std::string_view hex;
};

// The dark primaries are lifted a little, since most text stands on near-black.
constexpr NamedColor kNamedColors[] = {
    {"black", "000000"}, {"blue", "5080ff"},   {"green", "40e040"}, {"grey", "a0a0a0"},   {"orange", "ff8c1a"},
    {"red", "ff3c32"},   {"purple", "b868ff"}, {"white", "ffffff"}, {"yellow", "ffe632"},
};

// Three or four digits give one per channel, six or eight give two, and alpha is 1 when left out.
// "f80" becomes 15/15, 8/15 and 0/15.
std::optional<Color> ParseHex(std::string_view digits) {
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    if (!shortForm && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    const size_t width = shortForm ? 1 : 2;
    float channels[] = {1, 1, 1, 1};
    for (size_t i = 0; i * width < digits.size(); ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // Comparing the end pointer refuses a half-read pair such as "1g".
        if (std::from_chars(first, first + width, value, 16).ptr != first + width)
            return std::nullopt;
        channels[i] = static_cast<float>(value) / (shortForm ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> ParseColor(std::string_view value) {
    if (value.starts_with('#'))
        return ParseHex(value.substr(1));
    // The match is exact, so "Red" is no colour and its tag stays text.
    const auto* named = std::ranges::find(kNamedColors, value, &NamedColor::name);
    return named != std::end(kNamedColors) ? ParseHex(named->hex) : std::nullopt;
}

std::optional<float> ParseNumber(std::string_view digits) {
    float value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end must be reached, or "4px" would pass as 4. The range is tested in the positive and
    // then negated so that "nan", which from_chars accepts, fails too.
    if (error != std::errc() || end != digits.data() + digits.size() || !(value >= 0 && value <= kLargestNumber))
        return std::nullopt;
    return value;
}

/// What follows `prefix` in a tag, without its quotes; nothing when the tag starts otherwise.
std::optional<std::string_view> Argument(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix))
        return std::nullopt;
    tag.remove_prefix(prefix.size());
    // The length check keeps a lone quote from serving as both the opening and the closing one.
    if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"')
        return tag.substr(1, tag.size() - 2);
    return tag;
}

/// One property of the style: opening a tag pushes a value, closing it brings back the one before.
template <typename T>
class StyleStack {
public:
    explicit StyleStack(T base) : values_{base} {}

    T Top() const { return values_.back(); }

    // An empty value leaves the stack alone and returns false, which makes the tag plain text.
    template <typename Value>
    bool Open(const std::optional<Value>& value) {
        if (value)
            values_.emplace_back(value.value());
        return value.has_value();
    }

    // The base value stays, so Top has something to return. A surplus closing tag still counts as
    // handled and vanishes from the text.
    bool Close() {
        if (values_.size() > 1)
            values_.pop_back();
        return true;
    }

private:
    std::vector<T> values_;
};

class Parser {
public:
    explicit Parser(float size) : baseSize_(size), sizes_(size) {}

    std::vector<Letter> Parse(std::string_view markup) {
        size_t plainStart = 0;
        for (size_t open = markup.find('<'); open != std::string_view::npos; open = markup.find('<', open + 1)) {
            const std::string_view rest = markup.substr(open + 1, kLongestTag);
            // Stops at either bracket: in "a < b <i>" the first '<' meets another before any '>',
            // so it stays text and the search moves on to the second.
            const size_t length = rest.find_first_of("<>");
            if (length == std::string_view::npos || rest[length] != '>')
                continue;
            // Must come before ApplyTag, since letters take the style that is on top when they are
            // added.
            AddPlain(markup.substr(plainStart, open - plainStart));
            // Skips the tag and its two brackets, or restarts at the '<' when the tag is refused.
            // In "ab<i>c" open is 2 and length 1, so plain text resumes at 5.
            plainStart = ApplyTag(rest.substr(0, length)) ? open + length + 2 : open;
        }
        AddPlain(markup.substr(plainStart));
        return std::move(letters_);
    }

private:
    // The reference holds until the next Add, which may move the vector's contents.
    Letter& Add(char32_t code) {
        return letters_.emplace_back(
            Letter{code, sizes_.Top(), colors_.Top(), waves_.Top(), italics_.Top(), strikes_.Top(), {}});
    }

    void AddPlain(std::string_view text) {
        // Other control characters are dropped, so a CR LF pair leaves one line feed. A literal
        // sprite code is dropped too, as it would name no sprite.
        for (const char32_t code : Utf8::Decode(text)) {
            if (code == U'\t')
                Add(U' ');
            else if (code == U'\n' || (code >= U' ' && code != Letter::kSpriteCode))
                Add(code);
        }
    }

    std::optional<float> ParseSize(std::string_view value) const {
        if (!value.ends_with('%'))
            return ParseNumber(value);
        const auto percent = ParseNumber(value.substr(0, value.size() - 1));
        // Relative to the base size, not to the enclosing tag: with a base of 20, 50% inside 50%
        // is still 10.
        return percent ? std::optional(baseSize_ * *percent / 100) : std::nullopt;
    }

    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with('/'))
            return CloseTag(tag.substr(1));
        if (const auto value = Argument(tag, "color="))
            return colors_.Open(ParseColor(*value));
        if (const auto value = Argument(tag, "size="))
            return sizes_.Open(ParseSize(*value));
        if (const auto value = Argument(tag, "wave a="))
            return waves_.Open(ParseNumber(*value));
        // An empty name falls through to the checks below, matches none and stays text.
        if (const auto name = Argument(tag, "sprite name="); name && !name->empty()) {
            Add(Letter::kSpriteCode).sprite = *name;
            return true;
        }
        if (tag == "wave")
            return waves_.Open(std::optional(kDefaultWave));
        if (tag == "i")
            return italics_.Open(std::optional(true));
        return tag == "s" && strikes_.Open(std::optional(true));
    }

    bool CloseTag(std::string_view name) {
        return (name == "color" && colors_.Close()) || (name == "size" && sizes_.Close()) ||
               (name == "wave" && waves_.Close()) || (name == "i" && italics_.Close()) ||
               (name == "s" && strikes_.Close());
    }

    float baseSize_;
    StyleStack<float> sizes_;
    StyleStack<std::optional<Color>> colors_{std::nullopt};
    StyleStack<float> waves_{0};
    StyleStack<bool> italics_{false};
    StyleStack<bool> strikes_{false};
    std::vector<Letter> letters_;
};

} // namespace

std::vector<Letter> ParseRichText(std::string_view markup, float size) {
    return Parser(size).Parse(markup);
}

} // namespace engine
