#pragma once

#include "engine/render/Sprite.h"
#include "framework/PlatformMaster.h"
#include "framework/Prelude.h"
#include "input/InputAction.h"

namespace engine {
class Text;
}

/// The glyph of every input element: its sprite's name, the sprite, and the rich-text tag that shows it in a line.
/// An element outside its table has none. Gamepad glyphs are those of the build's platform unless another is named.
class PromptsMaster : public Component {
public:
    using PlatformKind = PlatformMaster::PlatformKind;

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

    /// Switches the developer's overlay that lists which actions are held.
    void DebugEnableSet(bool value, bool forceSet = false);
    bool DebugEnableGet() const { return debugEnabled; }

    Ref<Text> _debugActionStatesText;

protected:
    void Awake() override;
    void Update() override;

private:
    bool debugEnabled = false;
};
