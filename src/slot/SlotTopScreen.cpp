/*
 * Chooses and animates the text on the line of lights. The TopTextSet methods compose a text and
 * hand it to SetTopScreenText, which stores it and restarts its display. TopTextUpdate then brings
 * it to the label: a short text is written only when it is stale, while a long one is cut anew at
 * each scroll step.
 */
#include "slot/SlotTopScreen.h"

#include "engine/core/StringUtil.h"
#include "engine/text/Text.h"
#include "framework/ClassExtensions.h"
#include "framework/Decimals.h"
#include "framework/Tick.h"
#include "framework/Translation.h"
#include "framework/Util.h"
#include "run/GameplayData.h"
#include "slot/SlotMachineScript.h"
#include "ui/Strings.h"

namespace {

constexpr int kSpinsOfAFullBet = 7;

std::string WithIcons(std::string_view text) {
    return Strings::Sanitize(Strings::SantizationKind::ui, text);
}

} // namespace

void SlotTopScreen::SetTopScreenText(std::string text, bool blink) {
    // Callers may repeat a text at will, and a scroll under way keeps its place. The blink flag is
    // not looked at either, so it changes only together with the text.
    if (text == topScreenString)
        return;
    topScreenString = std::move(text);
    // Doubled, the text can be read past its end: the last offset is length + 2, and the window of
    // 11 from there still lies inside the second copy.
    topScreenStringDouble = fmt::format("{0}{1}{0}", topScreenString, separator);
    // Counted in characters, not bytes, since a sign such as € takes three bytes in UTF-8.
    length = Utf8::Length(topScreenString);
    topScreenStringOffset = 0;
    flashWhite = blink;
    stale = true;
}

void SlotTopScreen::TopTextSet_Spin() {
    SetTopScreenText(Translation::Get("SLOT_TOP_SCREEN_SPIN"));
}

void SlotTopScreen::TopTextSet_RoundsOverMaxRounds() {
    // The round being played counts too: with 0 played of 3 it reads 1/3.
    SetTopScreenText(fmt::format("{} {}/{}", Translation::Get("SLOT_TOP_SCREEN_ROUND"),
                                 GameplayData::RoundsOfDeadline_PlayedGet() + 1,
                                 GameplayData::RoundsOfDeadline_TotalGet()));
}

void SlotTopScreen::TopTextSet_666Or999_ChancesShow() {
    if (GameplayData::DebtIndexGet() >= GameplayData::SixSixSix_GetMinimumDebtIndex())
        SetTopScreenText("666 #" + WithOneDecimal(GameplayData::SixSixSix_ChanceGet_AsPercentage(true)) + "%");
    else if (SlotMachineScript::IsSpinningBeforeCoinsReward())
        SetTopScreenText("...");
    else
        TopTextSet_Spin();
}

void SlotTopScreen::TopTextSet_BetCost(bool forceUpdate) {
    const BigInt cost = GameplayData::SpinCostGet_Single() * kSpinsOfAFullBet;
    std::string text = fmt::format("{} {}€", Translation::Get("SLOT_TOP_SCREEN_BET_COST_MAX"), ToStringSmart(cost));
    if (!forceUpdate && ((cost == betCostOld && text == topScreenString) || ledTextTop->text == text))
        return;
    SetTopScreenText(std::move(text));

    betCostUpdateTimer -= Tick::Time();
    if (!forceUpdate && betCostUpdateTimer > 0)
        return;
    betCostOld = cost;
    betCostUpdateTimer = BET_COST_UPDATE_INTERVAL;
}

void SlotTopScreen::TopTextSet_BetMultiplier_DEPRECATED() {
    SetTopScreenText("X" + ToStringSmart(GameplayData::AllSymbolsMultiplierGet(true) *
                                         GameplayData::AllPatternsMultiplierGet(true)));
}

void SlotTopScreen::AutoSpinTopTextSet(bool autoSpin) {
    SetTopScreenText(Translation::Get(autoSpin ? "SLOT_TOP_SCREEN_AUTO_MODE" : "SLOT_TOP_SCREEN_MANUAL_MODE"));
}

void SlotTopScreen::TopTextUpdate() {
    // Blinking comes first, as it may change the text and mark it stale, and the label then gets
    // it in the same frame.
    if (flashWhite)
        Blink();
    else
        ledTextTop->color = topTextColor_Orange;

    if (length > TopScreenMaxChars) {
        Scroll();
        return;
    }
    // A spent timer lets the next long text appear at once instead of after an interval.
    topScreenOffsetTimer = 0;
    if (std::exchange(stale, false))
        ledTextTop->text = WithIcons(topScreenString);
}

void SlotTopScreen::Blink() {
    // One cycle takes half a second, a quarter for each colour.
    flashTimer = Repeat(flashTimer + 2 * Tick::Time(), 1);
    const bool white = Util::AngleSin(flashTimer * 360) > 0;
    ledTextTop->color = white ? topTextColor_White : topTextColor_Orange;

    // The two signs stand for the orange coin and the white one.
    const std::string_view wrongSign = white ? "€" : "$";
    // One sign replaces one sign, so length stays right without a recount.
    if (Contains(topScreenString, wrongSign)) {
        ReplaceAll(topScreenString, wrongSign, white ? "$" : "€");
        stale = true;
    }
}

void SlotTopScreen::Scroll() {
    topScreenOffsetTimer -= Tick::Time();
    if (topScreenOffsetTimer > 0)
        return;
    topScreenOffsetTimer = TOP_SCREEN_UPDATE_INTERVAL;
    ledTextTop->text = WithIcons(Utf8::Substring(topScreenStringDouble, topScreenStringOffset, TopScreenMaxChars));

    // A text of 12 characters takes 12 + 3 steps, or about 3.75 seconds, to come round.
    if (++topScreenStringOffset < length + static_cast<int>(separator.size()))
        return;
    topScreenStringOffset = 0;
    onTopText_LoopsAround_Temp.Raise();
    onTopText_LoopsAround_Permanent.Raise();
    onTopText_LoopsAround_Temp.Clear();
}
