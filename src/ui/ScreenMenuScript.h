#pragma once

#include "framework/Prelude.h"
#include "ui/Forward.h"

#include <functional>
#include <string>
#include <vector>

/// The one pop-up list of options, for choices that are not things in the room.
class ScreenMenuScript : public Component {
public:
    using OptionEvent = std::function<void()>;
    enum class Positioning { center, centerDownLittle, down, downDown };

    static constexpr float kOptionHeight = 27.5f;

    static bool IsEnabled();
    /// Does nothing while it is open. Going back chooses the cancel option; a negative index means there is none.
    static void Open(bool resetCursor, bool closeOnSelect, int cancelOptionIndex, Positioning positioning,
                     const std::string& title, const std::vector<std::string>& options,
                     std::vector<OptionEvent> optionEvents);
    static void Close(bool initialSetup = false);
    /// Chooses the cancel option, or just closes.
    static void ForceClose_Death();

    // These hold until the next opening.
    static void HideShadow();
    static void HideWhenCameraIsMoving(bool instantHide);
    static void AudioClipsSet(std::string onShowFromHidden, std::string onHover, std::string onSelect,
                              std::string onBack);
    static void AudioClipsReset();

    /// A size of zero stands for the panel's present size.
    void SetPositioning(Positioning positioning, Vec2 imageSize, bool resetCursor);
    void _SelectOption(int index);
    int OptionsCountMax() const { return static_cast<int>(optionsTextArray.size()); }
    int OptionsCount() const { return optionsCount; }
    /// The highlighted option, or -1.
    int OptionsIndex() const { return optionsIndex; }

    static inline Ref<ScreenMenuScript> instance;

    Ref<GameObject> menuHolder, holderHider;
    /// The body, hung from the middle of its upper edge. The panel and the options follow its size.
    Ref<RectTransform> positionShifter;
    Ref<Image> backShadowImage, backImage;
    Ref<Text> titleText;
    std::vector<Ref<Text>> optionsTextArray;

protected:
    void Awake() override;
    void Update() override;

private:
    /// Answers the size of the panel that holds them.
    Vec2 ShowTexts(const std::string& title, const std::vector<std::string>& options);
    /// Answers whether the body shows.
    bool UpdateHiding();
    bool IsWaiting();
    void ReadCursor();
    void ReadButtons();
    void ShowHighlight();

    int optionsCount = -1;
    int optionsIndex = -1, optionsIndexOld = -1;
    int cancelOptionIndex = -1;
    bool closeOnAnyOptionSelect = false;
    bool hideWhenCameraIsMoving = false;
    float inputDelay = 0;
    std::string audio_OnShowFromHidden, audio_OnHover, audio_OnSelect, audio_OnBack;
    std::vector<OptionEvent> optionEventsArray;
};
