/*
 * Writes the coin and ticket rewards into the screen's texts, twice a second or whenever
 * UpdateValues is called. The static instance, set in Awake, lets other code ask for a refresh
 * without holding the object.
 */
#include "ui/DeadlineBonusScreen.h"

#include "engine/text/Text.h"
#include "framework/PlatformMaster.h"
#include "framework/Tick.h"
#include "framework/Translation.h"
#include "room/ATMScript.h"
#include "run/GameplayData.h"
#include "ui/Strings.h"

namespace {

constexpr float kRefreshTime = 0.5f;

} // namespace

void DeadlineBonusScreen::UpdateValues() {
    // The static call may come before Awake has set the instance.
    if (!instance)
        return;
    const BigInt coins = GameplayData::DeadlineReward_CoinsGet(GameplayData::DebtIndexGet());
    instance->bodyText_Coins->text = coins.ToString() + Strings::TEXT_SPRITE_COIN_SYMBOL_ORANGE_64;

    const auto tickets = GameplayData::DeadlineReward_DurizoTickets(GameplayData::RoundsLeftToDeadline());
    const auto extras = GameplayData::DeadlineReward_DurizoTickets_Extras();
    // Extras appear only when positive: 4 tickets and 2 extras read "4+2" before the icon, 4 and
    // none just "4".
    instance->bodyText_Tickets->text = fmt::format("{}{}{}", tickets, extras > 0 ? fmt::format("+{}", extras) : "",
                                                   Strings::TEXT_SPRITE_DURIZO_TICKET);
}

void DeadlineBonusScreen::TitleTranslate() {
    titleText->text = Translation::Get("DEADLINE_REWARD_SCREEN_TITLE");
}

void DeadlineBonusScreen::Awake() {
    instance = this;
}

void DeadlineBonusScreen::Start() {
    if (!PlatformMaster::initialized)
        return;
    Translation::OnLanguageChanged.Add(this, &DeadlineBonusScreen::TitleTranslate);
    // The event reports only later language changes, so the first title is set by hand.
    TitleTranslate();
}

void DeadlineBonusScreen::Update() {
    // The timer stands still during the cutscene, so the old figures stay up.
    if (!PlatformMaster::initialized || ATMScript::DebtClearCutsceneIsPlaying())
        return;
    updateValuesTimer -= Tick::Time();
    if (updateValuesTimer > 0)
        return;
    updateValuesTimer = kRefreshTime;
    UpdateValues();
}
