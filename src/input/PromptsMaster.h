#pragma once

#include "engine/render/Sprite.h"
#include "framework/PlatformMaster.h"
#include "framework/Prelude.h"
#include "input/InputAction.h"

#include <map>
#include <optional>

namespace engine {
class Text;
}

/// The glyph of every input element: its sprite's name, the sprite, and the rich-text tag that shows it in a line.
/// An element outside its table has none. Gamepad glyphs are those of the build's platform unless another is named.
class PromptsMaster : public Component {
public:
    using PlatformKind = PlatformMaster::PlatformKind;
    using Names = std::vector<std::string>;

    static inline Ref<PromptsMaster> instance;

    static const std::string& GetSpriteName_Keyboard(KeyboardElement element);
    static const std::string& GetSpriteName_Mouse(MouseElement element);
    static const std::string& GetSpriteName_Joystick(JoystickElement element);
    static const std::string& GetSpriteName_Joystick(JoystickElement element, PlatformKind platform);

    static SpritePtr GetSprite_Keyboard(KeyboardElement element);
    static SpritePtr GetSprite_Mouse(MouseElement element);
    static SpritePtr GetSprite_Joystick(JoystickElement element);
    static SpritePtr GetSprite_Joystick(JoystickElement element, PlatformKind platform);

    static const std::string& GetSpriteString_Keyboard(KeyboardElement element);
    static const std::string& GetSpriteString_Mouse(MouseElement element);
    static const std::string& GetSpriteString_Joystick(JoystickElement element);
    static const std::string& GetSpriteString_Joystick(JoystickElement element, PlatformKind platform);

    /// Makes the tags of every table that has none yet. The first instance's names make them for the whole run.
    void InitTMPSpriteStrings() const;

    /// Switches the developer's overlay that lists which actions are held.
    void DebugEnableSet(bool value, bool forceSet = false);
    bool DebugEnableGet() const { return debugEnabled; }

    // The name of each element's sprite, by its number: one table a device, and one a family of pads.
    Names promptSpriteNames_Keyboard;
    Names promptSpriteNames_Mouse;
    Names promptSpriteNames_Joystick_Xbox;
    Names promptSpriteNames_Joystick_PS4;
    Names promptSpriteNames_Joystick_PS5;
    Names promptSpriteNames_Joystick_NintendoSwitch;
    /// The glyph sprites, known by their names.
    std::vector<SpritePtr> inputSprites;
    Ref<Text> _debugActionStatesText;

    PromptsMaster();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline std::map<std::string, SpritePtr, std::less<>> inputSpritesDict;
    static inline std::optional<Names> promptsSpriteTMPStrings_Keyboard;
    static inline std::optional<Names> promptsSpriteTMPStrings_Mouse;
    static inline std::optional<Names> promptsSpriteTMPStrings_Joystick_Xbox;
    static inline std::optional<Names> promptsSpriteTMPStrings_Joystick_PS4;
    static inline std::optional<Names> promptsSpriteTMPStrings_Joystick_PS5;
    static inline std::optional<Names> promptsSpriteTMPStrings_Joystick_NintendoSwitch;

    bool debugEnabled = false;
    Names actionNames;
    /// The names this instance put in the map, which it takes out again when it goes.
    Names addedSpriteNames;
};
