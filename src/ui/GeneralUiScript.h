#pragma once

#include "framework/Prelude.h"
#include "ui/CounterBox.h"
#include "ui/Forward.h"

/// The room's overlay: the fade, the title screen with its run menu, and the coin and ticket counters.
class GeneralUiScript : public Component {
public:
    static bool IsEnabled();
    static void ForceEnabled();

    static void CoinsTextForceUpdate();
    /// The coin counter jumps to its new value instead of counting.
    static void CoinsTextInstantUpdate();
    static void TicketsTextForceUpdate();
    static void CoinUiForceShow(float time);
    static void TicketsForceShow(float time);

    bool HasFadedIn() const { return fadedIn; }
    bool IsShowingTitleScreen() const { return titleScreenShowing; }
    /// Runs the title screen, unless the player has just died or asked for a new run, and fades the room in.
    void FadeIntro();
    void TranslateText();

    static inline Ref<GeneralUiScript> instance;
    /// Outlives the restart that it causes.
    static inline bool requestedNewSessionReset = false;

    Ref<GameObject> holder;
    Ref<Image> fadeImage;
    Ref<GameObject> developerLetterHolder;
    Ref<Text> developerLetterText, developerLetterPrompt;
    Ref<RectTransform> titleScreenRectTransform;
    Ref<Text> textTitleStart, textGameVersion;
    CounterBox coins{{10, -10}, {20, -13}};
    CounterBox tickets{{-10, -10}, {-18, -13}};

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Routine IntroAndTitleScreen();
    Routine DeveloperLetter();
    Routine TitleScreen();
    Routine RunMenu();
    Routine FadeTo(float alpha, float speed);
    void ShowTitleScreen(bool shown);
    static void IntroMenuContinue();
    static void IntroMenuNewGame();

    void CountCoins();
    void CountTickets();
    void SlideCounters();

    bool fadedIn = false;
    bool titleScreenShowing = false;
    std::string coinsLine;
    int spinsLeftOld = 0;
};
