#pragma once

#include "framework/Prelude.h"

#include <string>

namespace engine {
class Text;
}

/// The line of lights above the reels. A text that is too long for it scrolls.
class SlotTopScreen : public Component {
public:
    static constexpr int TopScreenMaxChars = 11;

    /// Setting the text that is there already changes nothing.
    void SetTopScreenText(std::string text, bool blink = false);

    void TopTextSet_Spin();
    void TopTextSet_RoundsOverMaxRounds();
    /// The chance of a 666, or a call to spin while there is none yet.
    void TopTextSet_666Or999_ChancesShow();
    /// Unforced, it is cheap enough for every frame.
    void TopTextSet_BetCost(bool forceUpdate);
    void TopTextSet_BetMultiplier_DEPRECATED();
    void AutoSpinTopTextSet(bool autoSpin);

    /// The frame's step, called by the machine.
    void TopTextUpdate();

    /// Raised when a scrolling text has gone round once. The first is then cleared.
    Event<> onTopText_LoopsAround_Temp;
    Event<> onTopText_LoopsAround_Permanent;

    Ref<Text> ledTextTop;
    Color topTextColor_Orange{1, 0.5f, 0, 1};
    Color topTextColor_White{1, 1, 1, 1};

private:
    static constexpr float TOP_SCREEN_UPDATE_INTERVAL = 0.25f;
    static constexpr float BET_COST_UPDATE_INTERVAL = 0.5f;
    static constexpr std::string_view separator = " ~ ";

    void Blink();
    void Scroll();

    std::string topScreenString;
    std::string topScreenStringDouble;
    int length = 0;
    /// Whether a short text has changed since it was put on the label.
    bool stale = true;

    bool flashWhite = false;
    float flashTimer = 0;
    int topScreenStringOffset = 0;
    float topScreenOffsetTimer = 0;
    /// The cost last taken for the bet text; it follows a change at most every BET_COST_UPDATE_INTERVAL.
    BigInt betCostOld = -1;
    float betCostUpdateTimer = 0;
};
