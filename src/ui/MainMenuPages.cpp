/*
 * Defines the main menu's pages as tables of rows, acts on the row chosen, and lays the current
 * page out on the shared menu elements. Select_Desktop looks the row up, runs it, and ends by
 * drawing whatever page menuIndex then names, so turning a page is only a matter of changing
 * menuIndex. Row numbers count hidden rows as well, and link targets and hovered rows rely on
 * that. Captions are functions, called at each layout, so they follow the settings and the
 * language.
 */
#include "debug/ConsolePrompt.h"
#include "framework/Master.h"
#include "framework/Sound.h"
#include "framework/Translation.h"
#include "input/Controls.h"
#include "persistence/Data.h"
#include "room/MagazineUiScript.h"
#include "ui/DiegeticMenuController.h"
#include "ui/DiegeticMenuElement.h"
#include "ui/Habits.h"
#include "ui/MainMenuScript.h"
#include "ui/Strings.h"

/// A row either does something when chosen, or holds a setting, which left and right adjust too.
struct MainMenuScript::Row {
    std::function<std::string()> text;
    // Must be set on a row without adjust, because Select_Desktop calls it unchecked.
    std::function<void()> perform = {};
    // Takes -1 or 1. When set, perform is not used.
    void (*adjust)(int step) = nullptr;
    /// Null for a row that makes its own.
    const char* sound = "SoundMenuSelect";
    // A hidden row keeps its number but takes no space and is left out of the links between rows.
    bool hidden = false;
};

struct MainMenuScript::PageLayout {
    const char* titleKey;
    std::vector<Row> rows;
};

namespace {

Data::SettingsData& Settings() {
    return Data::settings();
}

// Keeps the pointer, not a copy, so the key has to be a string literal or live as long.
auto Caption(const char* key) {
    return [key] { return Translation::Get(key); };
}

/// For the captions whose translations carry tags.
auto TaggedCaption(const char* key) {
    return [key] { return Strings::UiText(key); };
}

auto SwitchCaption(bool (*isOn)(), const char* onKey, const char* offKey) {
    return [=] { return Translation::Get(isOn() ? onKey : offKey); };
}

auto PercentCaption(float (*share)(), const char* key) {
    return [=] { return fmt::format("{}{}%", Translation::Get(key), RoundToInt(share() * 100)); };
}

/// Moves a share by a tenth, and round from either end of its range to the other.
float StepTenths(float share, int step, int lowest, int highest) {
    // Whole tenths keep float errors from piling up. With a range of 0 to 10, 1.0 stepped up makes
    // 11 and wraps to 0; with 1 to 20, 0.1 stepped down makes 0 and wraps to 2.0.
    const int tenths = RoundToInt(share * 10) + step;
    return static_cast<float>(tenths > highest ? lowest : tenths < lowest ? highest : tenths) / 10;
}

std::string StorePageCaption() {
    const auto state = Master::instance->GAME_PUBLIC_STATE;
    // An unknown state is only reported; the caption falls back to the wishlist text.
    if (!IsMember(state)) {
        const auto error = fmt::format(
            "MainMenuScript.OptionsUpdateText_Desktop(): Unhandled option for game public state: {}", state);
        Log::Error(error);
        ConsolePrompt::LogError(error);
    }
    return Translation::Get(Habits::IsReleased() ? "MENU_OPTION_BUY_FROM_DEMO" : "MENU_OPTION_WISHLIST");
}

std::string KeyboardLayoutCaption() {
    constexpr const char* keys[] = {"MENU_OPTION_KEYBOARD_LAYOUT_QWERTY", "MENU_OPTION_KEYBOARD_LAYOUT_AZERTY",
                                    "MENU_OPTION_KEYBOARD_LAYOUT_DVORAK", "MENU_OPTION_KEYBOARD_LAYOUT_COLEMAK"};
    const auto layout = Settings().keyboardLayout;
    // The keys are picked by the layout's enum value, so they must stand in its order. A value
    // outside them is logged and gives an empty caption.
    if (ToInt(layout) >= 0 && ToInt(layout) < std::ssize(keys))
        return Strings::UiText(keys[ToInt(layout)]);
    Log::Warning("MainMenuScript.OptionsUpdateText_Desktop(): keyboard layout not handled! layout: {}", layout);
    return "";
}

bool IsFullscreen() {
    return Settings().fullscreenEnabled;
}

void FlipFullscreen(int) {
    Settings().fullscreenEnabled = !IsFullscreen();
    Settings().Apply(true, false);
}

float Volume() {
    return Settings().volumeSound;
}

void StepVolume(int step) {
    // Both volumes take the value stepped from the sound volume: sound 0.5 and music 0.2 become
    // 0.6 each on a step up.
    Settings().volumeMusic = Settings().volumeSound = StepTenths(Volume(), step, 0, 10);
}

bool HasTextEffects() {
    return !Settings().dyslexicFontEnabled;
}

void FlipTextEffects(int) {
    // The two are opposites, so storing the present state of the effects flips them: effects on
    // makes the font setting true, which turns effects off.
    Settings().dyslexicFontEnabled = HasTextEffects();
    // Raised after the new value is stored, so that listeners can read it.
    MainMenuScript::instance->onDyslexiaSettingChange.Raise();
}

bool HasScreenShake() {
    return Settings().screenshakeEnabled;
}

void FlipScreenShake(int) {
    Settings().screenshakeEnabled = !HasScreenShake();
}

bool HasVibration() {
    return Settings().JoystickVibrationEnabledGet(0);
}

void FlipVibration(int) {
    Settings().JoystickVibrationEnabledSet(0, !HasVibration());
    // Reads the setting after the flip, so a full pulse confirms switching on and nothing follows
    // switching off.
    if (HasVibration())
        Habits::Vibrate(1);
}

float Sensitivity() {
    return Settings().CameraSensitivityGet(0).x;
}

void StepSensitivity(int step) {
    Settings().CameraSensitivitySet(0, Vec2(StepTenths(Sensitivity(), step, 1, 20)));
}

void StepLanguage(int step) {
    step < 0 ? Translation::LanguageSetPrevious() : Translation::LanguageSetNext();
}

void StepKeyboardLayout(int step) {
    step < 0 ? Controls::KeyboardLayoutPrevious() : Controls::KeyboardLayoutNext();
}

} // namespace

const MainMenuScript::PageLayout* MainMenuScript::LayoutOf(MenuIndex page) {
    using enum MenuIndex;
    const auto link = [](const char* key, MenuIndex to, int row = 0, const char* sound = "SoundMenuSelect") {
        return Row{.text = Caption(key), .perform = [=] { instance->TurnTo(to, row); }, .sound = sound};
    };
    // The row given is the one that led here: Settings is row 3 of the main page, counting the
    // hidden store row.
    const auto back = [link](MenuIndex to, int row) { return link("MENU_OPTION_BACK", to, row, "SoundMenuBack"); };

    // Built once, on the first call. A page's position must equal its MenuIndex value, as the
    // lookup is by index.
    static const PageLayout pages[] = {
        {"MENU_TITLE_MAIN",
         {
             {.text = StorePageCaption, .perform = MagazineUiScript::AdLinkOpen, .hidden = true},
             {.text = Caption("MENU_OPTION_RESUME"), .perform = BackInput, .sound = nullptr},
             {.text = TaggedCaption("MENU_OPTION_RESTART"), .perform = AskToRestart},
             link("MENU_OPTION_SETTINGS", settings),
             {.text = Caption("MENU_OPTION_RESET_TUTORIAL"), .perform = ResetTutorial},
             {.text = Caption("MENU_OPTION_QUIT"), .perform = AskToQuit, .hidden = true},
         }},
        {"MENU_TITLE_SETTINGS",
         {
             link("MENU_OPTION_SETTINGS_VIDEO_AND_AUDIO", settingsVideoAndAudio),
             link("MENU_OPTION_SETTINGS_OTHERS", settingsOthers),
             {.text = Caption("MENU_OPTION_SETTINGS_OTHERS_DELETE_DATA"), .perform = AskToResetData},
             back(mainMenu, 3),
         }},
        {"MENU_TITLE_SETTINGS_VIDEO_AND_AUDIO",
         {
             {.text = SwitchCaption(IsFullscreen, "MENU_OPTION_SETTINGS_VIDEO_FULLSCREEN_ON",
                                    "MENU_OPTION_SETTINGS_VIDEO_FULLSCREEN_OFF"),
              .adjust = FlipFullscreen,
              .hidden = true},
             {.text = PercentCaption(Volume, "MENU_OPTION_SETTINGS_SOUND_VOLUME"), .adjust = StepVolume},
             back(settings, 0),
         }},
        {"MENU_TITLE_SETTINGS_OTHERS",
         {
             {.text = SwitchCaption(HasTextEffects, "MENU_OPTION_SETTINGS_ACCESSIBILITY_TEXT_EFFECTS_ON",
                                    "MENU_OPTION_SETTINGS_ACCESSIBILITY_TEXT_EFFECTS_OFF"),
              .adjust = FlipTextEffects,
              .hidden = true},
             {.text = SwitchCaption(HasScreenShake, "MENU_OPTION_SETTINGS_VIDEO_SCREENSHAKE_ON",
                                    "MENU_OPTION_SETTINGS_VIDEO_SCREENSHAKE_OFF"),
              .adjust = FlipScreenShake},
             {.text = SwitchCaption(HasVibration, "MENU_OPTION_SETTINGS_CONTROLS_CONTROLLER_VIBRATION_ON",
                                    "MENU_OPTION_SETTINGS_CONTROLS_CONTROLLER_VIBRATION_OFF"),
              .adjust = FlipVibration},
             {.text = PercentCaption(Sensitivity, "MENU_OPTION_SETTINGS_CONTROLS_CAMERA_SENSITIVITY_ANY"),
              .adjust = StepSensitivity},
             {.text = TaggedCaption("MENU_OPTION_SETTINGS_REGION_LANGUAGE"), .adjust = StepLanguage, .hidden = true},
             {.text = KeyboardLayoutCaption, .adjust = StepKeyboardLayout, .hidden = true},
             back(settings, 1),
         }},
    };
    return ToInt(page) >= 0 && ToInt(page) < std::ssize(pages) ? &pages[ToInt(page)] : nullptr;
}

void MainMenuScript::TurnTo(MenuIndex page, int hoveredRow) {
    menuIndex = page;
    desiredNavigationIndex = hoveredRow;
}

void MainMenuScript::Select_Desktop(MenuIndex page, int selectionIndex) {
    if (!CanMenuPerform(true))
        return;
    // A right click or a left press steps a setting down. On a row that performs an action, either
    // does nothing, and so does a right press.
    const bool decrease = Controls::MouseButton_PressedGet(0, MouseElement::RightButton) || leftNavigationPress;
    // Cleared before the row runs, since TurnTo may set it for the layout below.
    desiredNavigationIndex = -1;

    const PageLayout* layout = LayoutOf(page);
    if (layout && selectionIndex >= 0 && selectionIndex < std::ssize(layout->rows)) {
        const Row& row = layout->rows[selectionIndex];
        if (row.adjust) {
            Sound::Play(row.sound);
            row.adjust(decrease ? -1 : 1);
            saveSettingsOnClose = true;
        } else if (!decrease && !rightNavigationPress) {
            if (row.sound)
                Sound::Play(row.sound);
            row.perform();
        }
    }
    OptionsUpdateText_Desktop();
}

void MainMenuScript::OptionsUpdateText_Desktop() {
    const PageLayout* layout = LayoutOf(menuIndex);
    if (!layout) {
        Log::Error("MainMenuScript.OptionsUpdateText(): Cannot define menu options range. Menu index not handled: {}",
                   menuIndex);
        Log::Error("MainMenuScript.OptionsUpdateText(): Cannot translate TITLE. Menu index not handled: {}", menuIndex);
        Log::Error("MainMenuScript.OptionsUpdateText(): Cannot translate OPTION. Menu index not handled: {}",
                   menuIndex);
        // No rows hides every element, while the title keeps its last text.
        return LayOutRows({});
    }
    titleText->text = Translation::Get(layout->titleKey);
    LayOutRows(layout->rows);
}

// The rows on show close ranks, and are linked to each other so that keys step over the hidden ones.
void MainMenuScript::LayOutRows(std::span<const Row> rows) {
    std::vector<Ref<DiegeticMenuElement>>& shown = menuController->elements;
    shown.clear();
    float top = kHeadHeight;
    DiegeticMenuElement* desired = nullptr;
    // Goes over every element, not just the page's rows, so those left from a longer page are
    // switched off.
    for (int i = 0; i < kMostRows; ++i) {
        DiegeticMenuElement* element = menuElements[i];
        if (i < std::ssize(rows))
            optionTexts[i]->text = rows[i].text();
        element->gameObject->SetActive(i < std::ssize(rows) && !rows[i].hidden);
        if (!element->gameObject->IsActiveSelf())
            continue;

        // Read before the element is added, while the last entry is still the shown row above.
        element->up = shown.empty() ? nullptr : shown.back();
        element->down = nullptr;
        if (element->up)
            element->up->down = element;
        menuController->AddElement(element);
        // On the main page, rows 0 and 5 are hidden, so row 1 sits at the head height and row 3
        // two row heights below it.
        element->screenArea->SetAnchoredPosition({0, -top});
        top += kRowHeight;
        // Takes the first shown row at or after the wanted one: asking for row 0 of the main page
        // hovers row 1.
        if (!desired && desiredNavigationIndex >= 0 && i >= desiredNavigationIndex)
            desired = element;
    }
    shifterTransform->SetSizeDelta({shifterTransform->SizeDelta().x, top + kFootHeight});
    // While a cursor is visible the wanted row is not forced, so the hover is not pulled away from
    // the pointer.
    if (desired && !Habits::CursorIsVisible())
        menuController->HoveredElementSet(desired);
}
