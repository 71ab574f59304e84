/*
 * Answers how the bindings of an action are shown to a player: as names, sprites or text tags, for
 * a given kind of device or for the one used last. The name and prompt getters are thin: each
 * passes a table of three functions to one of the templates above them. Those templates all read
 * through ShowAll, which fetches the bound elements and converts them one by one. Nothing is
 * cached, so a changed binding shows on the next call. A missing player, map or index leads to an
 * empty result, not a failure.
 */
#include "input/Controls.h"
#include "input/PromptsMaster.h"

namespace Brivo {
namespace {

using MapArg = Controls::MapArg;
using Glyph = Controls::Glyph;
using Glyphs = Controls::Glyphs;
using Texts = Controls::Texts;

// An action is looked up among the player's maps, while a map pointer is used as it is and the
// player plays no part. Either way the result can be null, so callers test it.
const InputActionMap* Resolve(PlayerExt* player, MapArg map) {
    const auto* action = std::get_if<InputAction>(&map);
    return action ? Controls::MapFind_InUse(player, *action) : std::get<const InputActionMap*>(map);
}

/// One way of showing an element, for each kind of device.
template <class Shown>
struct Look {
    // Plain function pointers let the tables below be constants, and their parameter types pick
    // the right overload where a function has several.
    Shown (*keyboard)(KeyboardElement);
    Shown (*mouse)(MouseElement);
    Shown (*joystick)(JoystickElement);
};

constexpr Look<std::string> kNames{Controls::KeyboardElementName, Controls::MouseElementName,
                                   Controls::JoystickElementName};
// The joystick getter also has an overload that takes a platform. The pointer type selects the one
// without, so prompts follow the platform the game runs on.
constexpr Look<Glyph> kSprites{PromptsMaster::GetSprite_Keyboard, PromptsMaster::GetSprite_Mouse,
                               PromptsMaster::GetSprite_Joystick};
constexpr Look<const std::string&> kTags{PromptsMaster::GetSpriteString_Keyboard, PromptsMaster::GetSpriteString_Mouse,
                                         PromptsMaster::GetSpriteString_Joystick};

/// Everything that is bound on one kind of device, in order.
template <class Shown>
auto ShowAll(const Look<Shown>& look, InputKind kind, PlayerArg player, MapArg map) {
    // The tag getters return references, which a vector can't hold, so the elements are stored as
    // copies. There is one entry for each binding, even where no sprite is found, so positions
    // match the order of the bindings.
    std::vector<std::remove_cvref_t<Shown>> shown;
    const auto out = std::back_inserter(shown);
    // The getters return a temporary list, which lives until the transform is done. A kind of
    // Noone matches no branch and gives an empty list.
    if (kind == InputKind::Keyboard)
        std::ranges::transform(Controls::MapGetKeyboardInputs(player, map), out, look.keyboard);
    else if (kind == InputKind::Mouse)
        std::ranges::transform(Controls::MapGetMouseInputs(player, map), out, look.mouse);
    else if (kind == InputKind::Joystick)
        std::ranges::transform(Controls::MapGetJoystickInputs(player, map), out, look.joystick);
    return shown;
}

template <class Shown>
std::remove_cvref_t<Shown> ShowOne(const Look<Shown>& look, InputKind kind, PlayerArg player, MapArg map, int index) {
    const auto all = ShowAll(look, kind, player, map);
    // With two bindings, indexes 0 and 1 give an entry, while -1 and 2 give a default value: a
    // null sprite or an empty text.
    return index >= 0 && index < std::ssize(all) ? all[index] : std::remove_cvref_t<Shown>{};
}

/// The kind that the player used last; nothing, after an error about `what`, before any was.
std::optional<InputKind> LastKind(const PlayerExt* player, std::string_view what) {
    // No error is logged here, since an index that names nobody was already reported when the
    // argument was made.
    if (!player)
        return std::nullopt;
    if (player->lastInputKindUsed == InputKind::Noone)
        Log::Error("Can't get last {}. The last input kind is noone", what);
    else if (!IsMember(player->lastInputKindUsed))
        Log::Error(
            "Can't get last {}. The last input kind is apparently invalid. We reached the default state of the switch",
            what);
    else
        return player->lastInputKindUsed;
    return std::nullopt;
}

/// The kind whose bindings stand in where `kind` has none: keyboard and mouse for each other, nothing for a gamepad.
InputKind Partner(InputKind kind) {
    // A gamepad is its own partner, so a fallback from it reads the same bindings again and
    // changes nothing.
    return kind == InputKind::Keyboard ? InputKind::Mouse : kind == InputKind::Mouse ? InputKind::Keyboard : kind;
}

template <class Shown, class List>
void ShowAllOfLast(const Look<Shown>& look, std::string_view what, PlayerArg player, MapArg map, bool fallback,
                   List& out) {
    // Without a usable kind the function returns before touching `out`, which keeps what the
    // caller had in it. Otherwise the old content is replaced.
    const std::optional<InputKind> kind = LastKind(player, what);
    if (!kind)
        return;
    out = ShowAll(look, *kind, player, map);
    // The partner is read only when the list is wholly empty, so the result never mixes keys with
    // mouse elements.
    if (out.empty() && fallback)
        out = ShowAll(look, Partner(*kind), player, map);
}

/// `favored` is tried first on a desk, whichever of keyboard and mouse was used last.
template <class Shown>
auto ShowOneOfLast(const Look<Shown>& look, std::string_view what, PlayerArg player, MapArg map, bool fallback,
                   int index, std::optional<InputKind> favored = std::nullopt) {
    // Serves both as the result when there is nothing to show and as the mark that tells a failed
    // first try from a good one.
    std::remove_cvref_t<Shown> none{};
    const std::optional<InputKind> last = LastKind(player, what);
    if (!last)
        return none;
    // With the mouse favored and the keyboard used last, the mouse is tried; after a gamepad was
    // used, the favor is ignored.
    const InputKind kind = favored && last != InputKind::Joystick ? *favored : *last;
    const auto shown = ShowOne(look, kind, player, map, index);
    // The fallback is judged for this one index, unlike in ShowAllOfLast. With one key and two
    // mouse elements bound, index 1 finds no key and shows the second mouse element. A bound
    // element whose sprite is not found falls back too.
    return shown == none && fallback ? ShowOne(look, Partner(kind), player, map, index) : shown;
}

} // namespace

// Returns a copy, so the caller's list stays as it is when the map is remapped later.
std::vector<KeyboardElement> Controls::MapGetKeyboardInputs(PlayerArg player, MapArg map) {
    const InputActionMap* found = Resolve(player, map);
    return found ? found->ElementKeyboard_Get() : std::vector<KeyboardElement>();
}

std::vector<MouseElement> Controls::MapGetMouseInputs(PlayerArg player, MapArg map) {
    const InputActionMap* found = Resolve(player, map);
    return found ? found->ElementMouse_Get() : std::vector<MouseElement>();
}

std::vector<JoystickElement> Controls::MapGetJoystickInputs(PlayerArg player, MapArg map) {
    const InputActionMap* found = Resolve(player, map);
    return found ? found->ElementJoystick_Get() : std::vector<JoystickElement>();
}

Texts Controls::MapGetKeyboardInputs_Names(PlayerArg player, MapArg map) {
    return ShowAll(kNames, InputKind::Keyboard, player, map);
}

Texts Controls::MapGetMouseInputs_Names(PlayerArg player, MapArg map) {
    return ShowAll(kNames, InputKind::Mouse, player, map);
}

Texts Controls::MapGetJoystickInputs_Names(PlayerArg player, MapArg map) {
    return ShowAll(kNames, InputKind::Joystick, player, map);
}

// With the keyboard used last and only a mouse button bound, the fallback returns the name of that
// button; without it the list is empty.
Texts Controls::MapGetLastInputs_Names(PlayerArg player, MapArg map, bool keyboardMouseFallback) {
    Texts names;
    ShowAllOfLast(kNames, "inputs names", player, map, keyboardMouseFallback, names);
    return names;
}

// Whatever the caller's list held is replaced, also by an empty list when nothing is bound.
void Controls::MapGetKeyboardPrompts_Sprites(PlayerArg player, MapArg map, Glyphs& spritesOut) {
    spritesOut = ShowAll(kSprites, InputKind::Keyboard, player, map);
}

void Controls::MapGetMousePrompts_Sprites(PlayerArg player, MapArg map, Glyphs& spritesOut) {
    spritesOut = ShowAll(kSprites, InputKind::Mouse, player, map);
}

void Controls::MapGetJoystickPrompts_Sprites(PlayerArg player, MapArg map, Glyphs& spritesOut) {
    spritesOut = ShowAll(kSprites, InputKind::Joystick, player, map);
}

// The list is left unchanged when the player is null or has not used a device yet, so clear it
// first if old sprites must not stay.
void Controls::MapGetLastPrompts_Sprites(PlayerArg player, MapArg map, Glyphs& spritesOut, bool keyboardMouseFallback) {
    ShowAllOfLast(kSprites, "prompts sprites", player, map, keyboardMouseFallback, spritesOut);
}

void Controls::MapGetKeyboardPrompts_TextSprites(PlayerArg player, MapArg map, Texts& textSpritesOut) {
    textSpritesOut = ShowAll(kTags, InputKind::Keyboard, player, map);
}

void Controls::MapGetMousePrompts_TextSprites(PlayerArg player, MapArg map, Texts& textSpritesOut) {
    textSpritesOut = ShowAll(kTags, InputKind::Mouse, player, map);
}

void Controls::MapGetJoystickPrompts_TextSprites(PlayerArg player, MapArg map, Texts& textSpritesOut) {
    textSpritesOut = ShowAll(kTags, InputKind::Joystick, player, map);
}

// A player given by index is resolved once, when the argument is made, so a wrong index is logged
// once even though the fallback may read the bindings twice.
void Controls::MapGetLastPrompts_TextSprites(PlayerArg player, MapArg map, Texts& textSpritesOut,
                                             bool keyboardMouseFallback) {
    ShowAllOfLast(kTags, "prompts text sprites", player, map, keyboardMouseFallback, textSpritesOut);
}

Glyph Controls::MapGetKeyboardPrompt_Sprite(PlayerArg player, MapArg map, int index) {
    return ShowOne(kSprites, InputKind::Keyboard, player, map, index);
}

Glyph Controls::MapGetMousePrompt_Sprite(PlayerArg player, MapArg map, int index) {
    return ShowOne(kSprites, InputKind::Mouse, player, map, index);
}

Glyph Controls::MapGetJoystickPrompt_Sprite(PlayerArg player, MapArg map, int index) {
    return ShowOne(kSprites, InputKind::Joystick, player, map, index);
}

// Null can mean that nothing is bound at the index, that no device was used yet, or that the
// sprite is not found.
Glyph Controls::MapGetLastPrompt_Sprite(PlayerArg player, MapArg map, bool keyboardMouseFallback, int index) {
    return ShowOneOfLast(kSprites, "prompt sprite", player, map, keyboardMouseFallback, index);
}

std::string Controls::MapGetKeyboardPrompt_TextSprite(PlayerArg player, MapArg map, int index) {
    return ShowOne(kTags, InputKind::Keyboard, player, map, index);
}

std::string Controls::MapGetMousePrompt_TextSprite(PlayerArg player, MapArg map, int index) {
    return ShowOne(kTags, InputKind::Mouse, player, map, index);
}

std::string Controls::MapGetJoystickPrompt_TextSprite(PlayerArg player, MapArg map, int index) {
    return ShowOne(kTags, InputKind::Joystick, player, map, index);
}

std::string Controls::MapGetLastPrompt_TextSprite(PlayerArg player, MapArg map, bool keyboardMouseFallback, int index) {
    return ShowOneOfLast(kTags, "prompt text sprite", player, map, keyboardMouseFallback, index);
}

// The fallback is fixed to on, because the favored mouse may have no binding: an action bound only
// to a key still shows that key.
std::string Controls::MapGetLastPrompt_TextSprite_FavorMouseOverKeyboard(PlayerArg player, MapArg map, int index) {
    return ShowOneOfLast(kTags, "prompt text sprite", player, map, true, index, InputKind::Mouse);
}

// The mirror case: a player who last moved the mouse still sees the key, if there is one at this
// index.
std::string Controls::MapGetLastPrompt_TextSprite_FavorKeyboardOverMouse(PlayerArg player, MapArg map, int index) {
    return ShowOneOfLast(kTags, "prompt text sprite", player, map, true, index, InputKind::Keyboard);
}

} // namespace Brivo
