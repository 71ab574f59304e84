#pragma once

#include "framework/Prelude.h"
#include "ui/Forward.h"

#include <span>
#include <string>
#include <vector>

class DiegeticMenuController;
class DiegeticMenuElement;

/// The pause menu with its pages of settings. The menu drawer opens it.
class MainMenuScript : public Component {
public:
    enum class MenuIndex { undefined = -1, mainMenu, settings, settingsVideoAndAudio, settingsOthers };

    static constexpr int INDEX_RESUME = 1;
    static constexpr float INPUT_DELAY_RESET = 0.5f;
    static constexpr int kMostRows = 7;
    static constexpr float kHeadHeight = 84, kRowHeight = 48, kFootHeight = 20;

    static bool IsEnabled() { return instance && instance->_isEnabled; }
    static void Open();
    /// Saves the settings if any changed.
    static void Close();
    /// Closes it by way of the game master, so that the drawer and the camera follow.
    static void BackInput();
    static void ForceClose_Death() { BackInput(); }

    /// Performs a row of the page shown.
    void Select(int selectionIndex) { Select_Desktop(menuIndex, selectionIndex); }
    void Select_Desktop(MenuIndex page, int selectionIndex);
    /// Rebuilds the page shown.
    void OptionsUpdateText_Desktop();
    bool CanMenuPerform(bool includeDelay) const;
    MenuIndex Page() const { return menuIndex; }

    static inline Ref<MainMenuScript> instance;

    Event<> onDyslexiaSettingChange;

    Ref<DiegeticMenuController> menuController;
    /// One for each row, on the row's object.
    std::vector<Ref<DiegeticMenuElement>> menuElements;
    std::vector<Ref<Text>> optionTexts;
    Ref<Text> titleText;
    /// The panel. It is as high as its head and the rows in use.
    Ref<RectTransform> shifterTransform;
    /// The panel's box, which would otherwise stand empty behind a question.
    Ref<GameObject> frame;
    Vec2 shifterHiddenPos{0}, shifterVisiblePos{0};
    Ref<Image> backgroundImage;

protected:
    void Awake() override;
    void Update() override;
    int ExecutionOrder() const override;

private:
    struct Row;
    struct PageLayout;

    static const PageLayout* LayoutOf(MenuIndex page);

    void SaveChangedSettings();
    void TurnTo(MenuIndex page, int hoveredRow);
    void LayOutRows(std::span<const Row> rows);
    void ReadInput();
    void Slide();
    void ShowTexts(bool shown);
    void HighlightHoveredRow();
    void LeftRightNavigationUpdate();
    bool LeftRightNavigationHasBeenPressed() const { return leftNavigationPress || rightNavigationPress; }

    static void AskToRestart();
    static void AskToResetData();
    static void AskToQuit();
    static void ResetTutorial();
    static void RestartYes();
    static void RestartNo();
    static void DataResetYes_SpawnSecondQuestion();
    static void DataResetYes();
    static void DataResetNo();
    static void QuitYes();
    static void QuitNo();
    Routine AskToResetDataAgain();

    bool _isEnabled = false;
    bool saveSettingsOnClose = false;
    MenuIndex menuIndex = MenuIndex::undefined;
    float inputDelay = 0;
    float leftRightAxisPrevious = 0;
    bool rightNavigationPress = false, leftNavigationPress = false;
    int desiredNavigationIndex = -1;
    RoutineHandle dataResetQuestion;
};
