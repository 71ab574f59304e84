/*
 * Finds the glyph for an input element: the name of its sprite, the sprite itself, or a tag that
 * puts the sprite into text. The constructor derives the names from the cell tables; Awake then
 * claims the instance, files the sprites by name and builds the tags. The names belong to the
 * instance, while sprites and tags are shared and read by static getters. A lookup that comes too
 * early or finds nothing gives a null sprite or an empty text. Update also lists the state of the
 * actions while debugging is on.
 */
#include "input/PromptsMaster.h"

#include "engine/text/Text.h"
#include "framework/Singleton.h"
#include "input/Controls.h"

namespace {

using PlatformKind = PlatformMaster::PlatformKind;

// A glyph's sprite is named for its sheet and its cell on that sheet.

// clang-format off
constexpr int kKeyboardCells[] = {
    86,                                                               // None
    50, 56, 59, 61, 63, 65, 80, 82, 83, 84, 85, 87, 89,               // A to M
    90, 91, 92, 96, 98, 100, 105, 106, 108, 109, 110, 111, 112,       // N to Z
    40, 41, 42, 43, 44, 45, 46, 47, 48, 49,                           // Zero to Nine
    40, 41, 42, 43, 44, 45, 46, 47, 48, 49,                           // Keypad_0 to Keypad_9
    26, 79, 55, 33, 38, 10, 39,                                       // Keypad_Dot to Keypad_Equals
    0, 1, 18, 117, 10, 6, 64,                                         // Space to Esc
    4, 62, 19, 20, 22, 32, 23, 24, 55, 38, 25, 33, 26, 27,            // ExclamationMark to Slash
    60, 27, 122, 39, 121, 97, 28, 29, 57, 30, 31, 107, 34,            // Colon to BackQuote
    15, 54, 51, 53, 52, 2, 13, 16, 5, 3,                              // Delete to PageDown
    66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 118, 119, 120,    // F1 to F15
    17, 11, 8,                                                        // Numlock to ScrollLock
    9, 9, 12, 12, 14, 14, 104, 104, 104, 104,                         // RightShift to RightWindows
    14, 113, 7, 116, 116, 114,                                        // AltGr to Menu
};
// clang-format on
static_assert(std::ssize(kKeyboardCells) == ToInt(KeyboardElement::Count));

// The position is the element's number: RightButton is 1, so its cell is 3 and its sprite
// prompts_sheet_mouse_3. The two movement axes share a cell.
constexpr int kMouseCells[] = {0, 3, 1, 5, 4, 2, 2};
// Stops the build when an element is added without a cell. It checks the length only, so the order
// must be kept by hand.
static_assert(std::ssize(kMouseCells) == ToInt(MouseElement::Count));

// One column for each platform's glyphs. PS4 and PS5 share a sheet prefix but not cells:
// ButtonDown is prompts_sheet_playstation_28 on one and prompts_sheet_playstation_29 on the other.
struct PadCells {
    int xbox, ps4, ps5, nintendoSwitch;
};

// Rows stand in the order of JoystickElement, because its number is the index. Moving a row or an
// enumerator alone would show wrong buttons.
constexpr PadCells kPadCells[] = {
    {22, 28, 29, 1},  // ButtonDown
    {23, 23, 24, 0},  // ButtonRight
    {27, 33, 34, 17}, // ButtonLeft
    {28, 39, 40, 16}, // ButtonUp
    {29, 54, 55, 24}, // Start
    {30, 52, 53, 23}, // Select
    {31, 66, 67, 22}, // Home
    {4, 50, 51, 18},  // LeftStickButton
    {9, 56, 57, 19},  // RightStickButton
    {10, 46, 47, 7},  // LeftShoulder
    {11, 48, 49, 9},  // RightShoulder
    {3, 8, 9, 8},     // DPadUp
    {7, 14, 15, 12},  // DPadDown
    {8, 16, 17, 13},  // DPadLeft
    {1, 3, 4, 6},     // DPadRight
    {15, 18, 19, 2},  // LeftStickX
    {16, 20, 21, 3},  // LeftStickY
    {18, 42, 43, 4},  // RightStickX
    {20, 44, 45, 5},  // RightStickY
    {17, 58, 59, 14}, // LeftTrigger
    {21, 60, 61, 15}, // RightTrigger
};
static_assert(std::ssize(kPadCells) == ToInt(JoystickElement::Count));

// The getters return references, so their empty answer has to be an object that outlives the call.
const std::string kNone;

/// A table's names: the sheet's prefix and each element's cell, then the generic glyph for Count and Undefined.
template <class Cells, class Column = std::identity>
PromptsMaster::Names SheetNames(std::string_view prefix, const Cells& cells, Column column = {}) {
    PromptsMaster::Names names;
    // The column is either the identity, for tables of plain numbers, or a pointer to a member of
    // PadCells; std::invoke handles both.
    for (const auto& cell : cells)
        names.push_back(fmt::format("{}{}", prefix, std::invoke(column, cell)));
    // For the mouse the cells fill indexes 0 to 6, and these two land on 7 and 8, the numbers of
    // Count and Undefined. That fits only while those two come last in the enumeration, in that
    // order.
    names.insert(names.end(), 2, "prompts_sheet_generic_2");
    return names;
}

template <class Element>
const std::string& Entry(const PromptsMaster::Names& names, Element element) {
    // An enumeration can hold a number outside its list, for example after a cast, so the index is
    // checked at both ends.
    const int index = ToInt(element);
    return index >= 0 && index < std::ssize(names) ? names[index] : kNone;
}

template <class Element>
const std::string& Entry(const std::optional<PromptsMaster::Names>& names, Element element) {
    // The tags do not exist until BuildTags has run; until then the answer is the empty text.
    return names ? Entry(*names, element) : kNone;
}

std::string SpriteTag(const std::string& name) {
    return fmt::format("<sprite name=\"{}\">", name);
}

void BuildTags(std::optional<PromptsMaster::Names>& tags, const PromptsMaster::Names& names) {
    // Tags are built once and then kept. A later instance derives the same names from the same
    // constants, and references handed out earlier stay valid because the list is not rebuilt.
    if (tags)
        return;
    tags.emplace();
    // Keeps the order of the names, so an element's number is the index in both lists.
    std::ranges::transform(names, std::back_inserter(*tags), SpriteTag);
}

} // namespace

// Uses nothing but the constant tables, so the names are complete before any sprite is loaded.
PromptsMaster::PromptsMaster()
    : promptSpriteNames_Keyboard(SheetNames("prompts_sheet_keyboard_", kKeyboardCells)),
      promptSpriteNames_Mouse(SheetNames("prompts_sheet_mouse_", kMouseCells)),
      promptSpriteNames_Joystick_Xbox(SheetNames("prompts_sheet_xbox_", kPadCells, &PadCells::xbox)),
      promptSpriteNames_Joystick_PS4(SheetNames("prompts_sheet_playstation_", kPadCells, &PadCells::ps4)),
      promptSpriteNames_Joystick_PS5(SheetNames("prompts_sheet_playstation_", kPadCells, &PadCells::ps5)),
      promptSpriteNames_Joystick_NintendoSwitch(
          SheetNames("prompts_sheet_nintendo_switch_", kPadCells, &PadCells::nintendoSwitch)) {}

// The names live in the instance, so there are none to give while no instance is claimed.
const std::string& PromptsMaster::GetSpriteName_Keyboard(KeyboardElement element) {
    return instance ? Entry(instance->promptSpriteNames_Keyboard, element) : kNone;
}

const std::string& PromptsMaster::GetSpriteName_Mouse(MouseElement element) {
    return instance ? Entry(instance->promptSpriteNames_Mouse, element) : kNone;
}

const std::string& PromptsMaster::GetSpriteName_Joystick(JoystickElement element) {
    return GetSpriteName_Joystick(element, PlatformMaster::PlatformKindGet());
}

const std::string& PromptsMaster::GetSpriteName_Joystick(JoystickElement element, PlatformKind platform) {
    if (!instance)
        return kNone;
    switch (platform) {
    case PlatformKind::PS4: return Entry(instance->promptSpriteNames_Joystick_PS4, element);
    case PlatformKind::PS5: return Entry(instance->promptSpriteNames_Joystick_PS5, element);
    case PlatformKind::NintendoSwitch: return Entry(instance->promptSpriteNames_Joystick_NintendoSwitch, element);
    // Any platform without a column of its own gets the Xbox glyphs.
    default: return Entry(instance->promptSpriteNames_Joystick_Xbox, element);
    }
}

SpritePtr PromptsMaster::GetSprite_Keyboard(KeyboardElement element) {
    // A lookup with find leaves the shared map alone when the name is missing, where the index
    // operator would insert an empty entry.
    const auto found = inputSpritesDict.find(GetSpriteName_Keyboard(element));
    return found != inputSpritesDict.end() ? found->second : nullptr;
}

SpritePtr PromptsMaster::GetSprite_Mouse(MouseElement element) {
    const auto found = inputSpritesDict.find(GetSpriteName_Mouse(element));
    return found != inputSpritesDict.end() ? found->second : nullptr;
}

SpritePtr PromptsMaster::GetSprite_Joystick(JoystickElement element) {
    return GetSprite_Joystick(element, PlatformMaster::PlatformKindGet());
}

// The platform only decides the name; the sprites of all platforms sit in the one map.
SpritePtr PromptsMaster::GetSprite_Joystick(JoystickElement element, PlatformKind platform) {
    const auto found = inputSpritesDict.find(GetSpriteName_Joystick(element, platform));
    return found != inputSpritesDict.end() ? found->second : nullptr;
}

// Needs no instance, unlike the sprite names, since the tags are shared.
const std::string& PromptsMaster::GetSpriteString_Keyboard(KeyboardElement element) {
    return Entry(promptsSpriteTMPStrings_Keyboard, element);
}

const std::string& PromptsMaster::GetSpriteString_Mouse(MouseElement element) {
    return Entry(promptsSpriteTMPStrings_Mouse, element);
}

const std::string& PromptsMaster::GetSpriteString_Joystick(JoystickElement element) {
    return GetSpriteString_Joystick(element, PlatformMaster::PlatformKindGet());
}

const std::string& PromptsMaster::GetSpriteString_Joystick(JoystickElement element, PlatformKind platform) {
    // The same choice as in GetSpriteName_Joystick. Change both together, or an element's sprite
    // and its tag would come from different platforms.
    switch (platform) {
    case PlatformKind::PS4: return Entry(promptsSpriteTMPStrings_Joystick_PS4, element);
    case PlatformKind::PS5: return Entry(promptsSpriteTMPStrings_Joystick_PS5, element);
    case PlatformKind::NintendoSwitch: return Entry(promptsSpriteTMPStrings_Joystick_NintendoSwitch, element);
    default: return Entry(promptsSpriteTMPStrings_Joystick_Xbox, element);
    }
}

// Builds the tags of every platform, not just the current one, because callers may ask for any. It
// can be const as it fills shared tables, not members of the instance.
void PromptsMaster::InitTMPSpriteStrings() const {
    BuildTags(promptsSpriteTMPStrings_Keyboard, promptSpriteNames_Keyboard);
    BuildTags(promptsSpriteTMPStrings_Mouse, promptSpriteNames_Mouse);
    BuildTags(promptsSpriteTMPStrings_Joystick_Xbox, promptSpriteNames_Joystick_Xbox);
    BuildTags(promptsSpriteTMPStrings_Joystick_PS4, promptSpriteNames_Joystick_PS4);
    BuildTags(promptsSpriteTMPStrings_Joystick_PS5, promptSpriteNames_Joystick_PS5);
    BuildTags(promptsSpriteTMPStrings_Joystick_NintendoSwitch, promptSpriteNames_Joystick_NintendoSwitch);
}

void PromptsMaster::DebugEnableSet(bool value, bool /*forceSet*/) {
    if (value == debugEnabled)
        return;
    debugEnabled = value;
    _debugActionStatesText->gameObject->SetActive(value);
    // The names are made on the first switch to on and kept for later ones.
    if (value && actionNames.empty()) {
        // Runs through _COUNT and _UNDEFINED as well, giving 30 names. Starting at 0 without gaps
        // makes each index the action's number, which Update relies on.
        for (int action = 0; action <= ToInt(InputAction::_UNDEFINED); ++action)
            actionNames.emplace_back(EnumName(static_cast<InputAction>(action)));
    }
}

void PromptsMaster::Awake() {
    // An instance that fails to claim the place stops here. It records no sprite names, so its
    // OnDestroy removes nothing.
    if (!ClaimInstance(instance, this))
        return;
    for (const SpritePtr& sprite : inputSprites) {
        // The first sprite with a name wins and a later one is only reported. Just the names that
        // were really inserted are noted, so OnDestroy can't take out an entry this instance did
        // not add.
        if (inputSpritesDict.try_emplace(sprite->name, sprite).second)
            addedSpriteNames.push_back(sprite->name);
        else
            Log::Error("PromptsMaster: Awake() - There are duplicate sprites in the inputSprites array! Duplicate: {}",
                       sprite->name);
    }
    InitTMPSpriteStrings();
    DebugEnableSet(false, false);
}

// The tags stay, as they are only text and hold no sprite.
void PromptsMaster::OnDestroy() {
    // The map is shared by every instance the program makes, and a game that ends takes its sprites with it, so
    // the next instance starts from the map as this one found it and sees no sprite of a game that is gone.
    for (const std::string& name : addedSpriteNames)
        inputSpritesDict.erase(name);
    addedSpriteNames.clear();
}

void PromptsMaster::Update() {
    if (!debugEnabled)
        return;
    std::string lines = "Action States:\n";
    for (int value = 0; value < std::ssize(actionNames); ++value) {
        const auto action = static_cast<InputAction>(value);
        // The map is looked up first, so an action without one shows as 0 and its button is not
        // queried. Only the player at index 0 is shown.
        const bool held = Controls::MapFind_InUse(0, action) && Controls::ActionButton_HoldGet(0, action, true);
        // The d format prints the flag as 1 or 0.
        lines += fmt::format("{}: {:d}\n", actionNames[value], held);
    }
    // The text is replaced as a whole on each update, so lines do not pile up.
    _debugActionStatesText->text = lines;
}
