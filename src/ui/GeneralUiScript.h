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
    static constexpr float COINS_SCREEN_KEEP_TIME = 3, TICKETS_SCREEN_KEEP_TIME = 3;
    // Seconds between the counters' steps.
    static constexpr float COINS_UPDATE_TIMER_RESET = 0.05f, COINS_UPDATE_TIMER_RESET_LONG = 0.1f;
    static constexpr float TICKETS_UPDATE_TIMER_RESET = 0.05f;
    static inline const Vec2 COINS_HOLDER_DEFAULT_POSITION{10, -10}, COINS_TEXT_OFFSET{20, -13};
    static inline const Vec2 TICKETS_HOLDER_DEFAULT_POSITION{-10, -10}, TICKETS_TEXT_OFFSET{-18, -13};

    CounterBox coins{COINS_HOLDER_DEFAULT_POSITION, COINS_TEXT_OFFSET, COINS_SCREEN_KEEP_TIME};
    CounterBox tickets{TICKETS_HOLDER_DEFAULT_POSITION, TICKETS_TEXT_OFFSET, TICKETS_SCREEN_KEEP_TIME};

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
    /// The coin line without the spins left, which is added afresh, so that a change of spins alone never doubles it.
    std::string coinsLine;
    int spinsLeftOld = 0;
};
