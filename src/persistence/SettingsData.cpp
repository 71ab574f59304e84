/*
 * Holds the player's settings as one record, moves it to and from storage through an archive, and
 * pushes it into the screen, graphics, cameras, controls and translation. After a read, the lists
 * and choices are repaired, since the getters take entry 0 of a list without checking its size.
 * Applying can also write back to the record, where the platform or the renderer can't honour a
 * choice. The control maps live in Controls and are only mirrored here as text, so that text has
 * to be refreshed before the record is written.
 */
#include "persistence/SettingsData.h"

#include "engine/core/Record.h"
#include "engine/render/Graphics.h"
#include "engine/system/Screen.h"
#include "framework/CameraGame.h"
#include "framework/Master.h"
#include "framework/PlatformMaster.h"
#include "framework/RenderingMaster.h"
#include "input/Controls.h"

namespace Brivo {

SettingsData SettingsData::inst;

// From the build's constant, since the first record exists before any master does.
bool SettingsData::FullscreenDefault() {
    using enum PlatformKind;
    return Master::PLATFORM_KIND == PC || Master::PLATFORM_KIND == Linux || Master::PLATFORM_KIND == Mac;
}

void SettingsData::Sensitivity::Fields(Archive& field) {
    field("x", x);
    field("y", y);
}

// One function serves both reading and writing. The strings are the names in the stored record, so
// changing one, even the spelling of "initialLanguageSelectionPerfromed", cuts the field off from
// records already stored.
void SettingsData::Fields(Archive& field) {
    field("dyslexicFontEnabled", dyslexicFontEnabled);
    field("colorblindModeEnabled", colorblindModeEnabled);
    field("flashingLightsReducedEnabled", flashingLightsReducedEnabled);
    field("fullscreenEnabled", fullscreenEnabled);
    field("verticalResolution", verticalResolution);
    field("widthAspectRatio", widthAspectRatio);
    field("crtFilter", crtFilter);
    field("chromaticAberrationEnabled", chromaticAberrationEnabled);
    field("bloomEnabled", bloomEnabled);
    field("motionBlurEnabled", motionBlurEnabled);
    field("vsyncEnabled", vsyncEnabled);
    field("screenshakeEnabled", screenshakeEnabled);
    field("qualityLevel", qualityLevel);
    field("tateMode", tateMode);
    field("_fieldOfViews", _fieldOfViews);
    field("volumeMaster", volumeMaster);
    field("volumeMusic", volumeMusic);
    field("volumeSound", volumeSound);
    field("language", language);
    field("initialLanguageSelectionPerfromed", initialLanguageSelectionPerfromed);
    field("keyboardLayout", keyboardLayout);
    field("joystickVibrationEnabledPerPlayer", joystickVibrationEnabledPerPlayer);
    field("cameraSensitivity", cameraSensitivity);
    field("controlsInvertMovementX", controlsInvertMovementX);
    field("controlsInvertMovementY", controlsInvertMovementY);
    field("controlsInvertCameraX", controlsInvertCameraX);
    field("controlsInvertCameraY", controlsInvertCameraY);
    field("controlsInvertScrollingX", controlsInvertScrollingX);
    field("controlsInvertScrollingY", controlsInvertScrollingY);
    field("_virtualCursorSensitivity", _virtualCursorSensitivity);
    field("controlMapsJson", controlMapsJson);
    // Runs last, since the repair compares lists that must all have been read by then.
    if (field.IsReading())
        RepairAfterReading();
}

// A list of any size but one is replaced whole, not trimmed: field of views {70, 80} become the
// default {60}, and so does an empty list.
void SettingsData::RepairAfterReading() {
    const SettingsData defaults;
    const auto ensureOneEntry = [&](auto list) {
        if ((this->*list).size() != 1)
            this->*list = defaults.*list;
    };
    ensureOneEntry(&SettingsData::_fieldOfViews);
    ensureOneEntry(&SettingsData::joystickVibrationEnabledPerPlayer);
    ensureOneEntry(&SettingsData::cameraSensitivity);
    ensureOneEntry(&SettingsData::_virtualCursorSensitivity);

    // When the first inversion list is unusable, none of them is trusted.
    const bool inversionsUsable = controlsInvertMovementX.size() == 1;
    // The flag is taken before the loop because the loop rewrites controlsInvertMovementX first.
    // Two entries there reset all six lists; an empty controlsInvertCameraY alone resets only
    // itself.
    for (auto* inversions : {&controlsInvertMovementX, &controlsInvertMovementY, &controlsInvertCameraX,
                             &controlsInvertCameraY, &controlsInvertScrollingX, &controlsInvertScrollingY})
        if (!inversionsUsable || inversions->size() != 1)
            *inversions = {false};

    if (crtFilter == CrtFilter::_count)
        crtFilter = defaults.crtFilter;
    if (tateMode == TateMode::_count)
        tateMode = defaults.tateMode;
    if (keyboardLayout == KeyboardLayout::count)
        keyboardLayout = defaults.keyboardLayout;
}

void SettingsData::_PrepareForSaving() {
    controlMapsJson = Controls::SaveMapsToJson();
}

// With applyResolution false, a fullscreen difference is found but not acted on here; the other
// settings still take effect.
void SettingsData::Apply(bool applyResolution, bool pushControlsJsonToMap) {
    if (colorblindModeEnabled)
        Log::Warning("Colorblind mode setting is not implemented");
    const bool windowChanges = ReconcileFullscreen();
    Screen::SetVSync(vsyncEnabled);
    // The field keeps its -1, so the platform's default is asked for again at each call.
    Graphics::SetQualityLevel(qualityLevel == -1 ? PlatformMaster::QualityDefaultGet() : qualityLevel);
    // The none check comes first, so Master::instance is only touched when a rotation is set. The
    // reset changes the record itself, and a later save stores it.
    if (tateMode != TateMode::none && !Master::instance->RENDER_TO_TEXTURE) {
        Log::Warning("Settings: The picture can only be rotated while it is rendered to a texture.");
        tateMode = TateMode::none;
    }
    for (CameraGame* camera : CameraGame::list)
        camera->FieldOfViewDefaultUpdate();
    if (applyResolution)
        RenderingMaster::RenderingRefresh(windowChanges);
    if (pushControlsJsonToMap)
        Controls::LoadMapsFromJson(controlMapsJson, true);
    Translation::LanguageSet(language);
}

bool SettingsData::ReconcileFullscreen() {
    if (PlatformMaster::PlatformIsComputer())
        return Screen::IsFullscreen() != fullscreenEnabled;
    Log::Warning(
        "Settings: Fullscreen switching is not supported by the platform. Resetting settings var to current fullscreen state.");
    fullscreenEnabled = Screen::IsFullscreen();
    return false;
}

// The table follows the order of VerticalResolution: _1080p has value 4 and picks 1080. A new
// enumerator needs its height at the same position.
int SettingsData::ResolutionDesiredHeightGet() const {
    const int heights[] = {Screen::NativeHeight(), 360, 480, 720, 1080, 1440, 2160};
    return heights[ToInt(verticalResolution)];
}

int SettingsData::ResolutionDesiredWidthGet() const {
    const Vec2 shapes[] = {
        {Screen::NativeWidth(), Screen::NativeHeight()}, {4, 3}, {3, 4}, {16, 9}, {9, 16}, {3, 2}, {2, 3}};
    const Vec2 shape = shapes[ToInt(widthAspectRatio)];
    // Multiplying in float before dividing keeps the fraction until the final cut: 480 lines at
    // 16:9 give 853.33, so 853. With _extend, 720 lines on a 2560x1440 screen give 1280.
    return static_cast<int>(static_cast<float>(ResolutionDesiredHeightGet()) * shape.x / shape.y);
}

// Steps forward and wraps: keyboard_AZERTY (1) goes to keyboard_DVORAK (2), and keyboard_COLEMAK
// (3) to keyboard_QWERTY (0).
void SettingsData::KeyboardLayourNext() {
    using enum KeyboardLayout;
    keyboardLayout = ToInt(keyboardLayout) >= ToInt(keyboard_COLEMAK)
                         ? keyboard_QWERTY
                         : static_cast<KeyboardLayout>(ToInt(keyboardLayout) + 1);
}

void SettingsData::KeyboardLayourPrevious() {
    constexpr int kCount = ToInt(KeyboardLayout::count);
    // Adding kCount keeps the left side of % from going negative: keyboard_QWERTY gives (0 + 4 -
    // 1) % 4 = 3, keyboard_COLEMAK.
    keyboardLayout = static_cast<KeyboardLayout>((ToInt(keyboardLayout) + kCount - 1) % kCount);
}

void SettingsData::CameraSensitivitySet(int /*playerIndex*/, Vec2 sensitivity) {
    // Clamps each axis by itself: {0.02, 12} is kept as {0.1, 10}.
    const Vec2 kept = glm::clamp(sensitivity, 0.1f, 10.0f);
    cameraSensitivity[0] = {kept.x, kept.y};
}

} // namespace Brivo
