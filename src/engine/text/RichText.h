#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One character or inline sprite of a rich text, with the style its tags give it.
struct Letter {
    /// The code of a letter that is a sprite: the object replacement character.
    static constexpr char32_t kSpriteCode = 0xFFFC;

    char32_t code = 0;
    float size = 0;
    std::optional<Color> color; ///< Empty: the label's own colour.
    float wave = 0;             ///< Amplitude of the wave effect; 0 keeps the letter still.
    bool italic = false;
    bool struck = false;
    std::string sprite;
};

/// Reads UTF-8 markup into letters, `size` high unless a tag says otherwise. Any input is valid.
///
/// Tags: `<color=red>`, `<color=#rrggbb[aa]>`, `<size=14>`, `<size=80%>`, `<i>`, `<s>`, `<wave>`, `<wave a=4>` and
/// `<sprite name="X">`. Tags nest and need not be closed. An unknown or malformed tag stays as plain text.
std::vector<Letter> ParseRichText(std::string_view markup, float size);

} // namespace engine
