#pragma once

#include "framework/Prelude.h"
#include "framework/Translation.h"

#include <string>
#include <vector>

namespace engine {
class Archive;
}

namespace Brivo {

enum class VerticalResolution { _native, _360p, _480p, _720p, _1080p, _1440p, _4k };
enum class WidthAspectRatio { _extend, _4_3, _3_4, _16_9, _9_16, _3_2, _2_3 };

/// The player's settings. Whoever changes a field then saves and applies them through Data.
class SettingsData {
public:
    using VerticalResolution = Brivo::VerticalResolution;
    using WidthAspectRatio = Brivo::WidthAspectRatio;
    enum class CrtFilter { none, border, scanlines, full, _count };
    enum class TateMode { none, horizontalLeft, horizontalRight, upsideDown, _count };
    enum class KeyboardLayout { keyboard_QWERTY, keyboard_AZERTY, keyboard_DVORAK, keyboard_COLEMAK, count };

    static SettingsData inst;

    static bool FullscreenDefault();

    /// Pushes the record into the running game.
    void Apply(bool applyResolution, bool pushControlsJsonToMap);
    void _PrepareForSaving();
    void Fields(Archive& field);

    int ResolutionDesiredHeightGet() const;
    int ResolutionDesiredWidthGet() const;

    KeyboardLayout KeyboardLayoutGet() const { return keyboardLayout; }
    void KeyboardLayoutSet(KeyboardLayout layout) { keyboardLayout = layout; }
    void KeyboardLayourNext();
    void KeyboardLayourPrevious();

    // The file has a list for each of these, but only ever player 0's entry: every index answers for that player.
    float FovGet(int /*playerIndex*/) const { return _fieldOfViews[0]; }
    bool JoystickVibrationEnabledGet(int /*playerIndex*/) const { return joystickVibrationEnabledPerPlayer[0]; }
    void JoystickVibrationEnabledSet(int /*playerIndex*/, bool on) { joystickVibrationEnabledPerPlayer[0] = on; }
    Vec2 CameraSensitivityGet(int /*playerIndex*/) const { return {cameraSensitivity[0].x, cameraSensitivity[0].y}; }
    /// Each axis is kept between 0.1 and 10.
    void CameraSensitivitySet(int playerIndex, Vec2 sensitivity);
    bool ControlsInvertCameraXGet(int /*playerIndex*/) const { return controlsInvertCameraX[0]; }
    bool ControlsInvertCameraYGet(int /*playerIndex*/) const { return controlsInvertCameraY[0]; }
    bool ControlsInvertScrollingYGet(int /*playerIndex*/) const { return controlsInvertScrollingY[0]; }
    float VirtualCursorSensitivityGet(int /*playerIndex*/) const { return _virtualCursorSensitivity[0]; }

    struct Sensitivity {
        void Fields(Archive& field);

        float x = 1, y = 1;
    };

    bool dyslexicFontEnabled = false;
    bool colorblindModeEnabled = false;
    bool flashingLightsReducedEnabled = false;
    bool fullscreenEnabled = FullscreenDefault();
    VerticalResolution verticalResolution = VerticalResolution::_native;
    WidthAspectRatio widthAspectRatio = WidthAspectRatio::_16_9;
    CrtFilter crtFilter = CrtFilter::none;
    bool chromaticAberrationEnabled = true;
    bool bloomEnabled = true;
    bool motionBlurEnabled = false;
    bool vsyncEnabled = true;
    bool screenshakeEnabled = true;
    /// The renderer's quality level; -1 leaves it to the platform.
    int qualityLevel = -1;
    TateMode tateMode = TateMode::none;
    std::vector<float> _fieldOfViews{60};
    float volumeMaster = 1;
    float volumeMusic = 0.5f;
    float volumeSound = 0.5f;
    Translation::Language language = Translation::Language::English;
    bool initialLanguageSelectionPerfromed = false;
    KeyboardLayout keyboardLayout = KeyboardLayout::keyboard_QWERTY;
    std::vector<bool> joystickVibrationEnabledPerPlayer{true};
    std::vector<Sensitivity> cameraSensitivity{Sensitivity{1, 1}};
    std::vector<bool> controlsInvertMovementX{false}, controlsInvertMovementY{false};
    std::vector<bool> controlsInvertCameraX{false}, controlsInvertCameraY{false};
    std::vector<bool> controlsInvertScrollingX{false}, controlsInvertScrollingY{false};
    std::vector<float> _virtualCursorSensitivity{1};
    std::string controlMapsJson;

private:
    void RepairAfterReading();
    /// Answers whether the window has to change.
    bool ReconcileFullscreen();
};

} // namespace Brivo
