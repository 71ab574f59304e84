/*
 * Shows the figures of a run on a full panel when it ends. Open switches the holder on and starts
 * Show, a routine that fades the panel in, waits, offers the prompt to continue, and closes after
 * the player confirms. The text is built in one piece by UpdateTextString, which reads myShowKind
 * and promptTime, so both have to be set before it is called.
 */
#include "ui/StatsScript.h"

#include "framework/ClassExtensions.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Translation.h"
#include "input/Controls.h"
#include "run/GameplayData.h"
#include "ui/Habits.h"
#include "ui/Strings.h"

namespace {

// Surviving is decided by the kind alone; the victory condition only chooses between the two death
// titles.
const char* TitleKey(StatsScript::ShowKind kind) {
    if (kind == StatsScript::ShowKind::endAlive)
        return "END_GAME_STATS_TITLE_ALIVE";
    return GameplayData::IsInVictoryDeathCondition() ? "END_GAME_STATS_TITLE_DEATH_WIN" : "END_GAME_STATS_TITLE_DEATH";
}

template <class Value>
std::string Line(std::string_view key, const Value& value) {
    return fmt::format("{} {}\n", Translation::Get(key), value);
}

std::string Earnings(const BigInt& amount, const char* sprite) {
    return ClassExtensions::ToStringSmart(amount) + " " + sprite;
}

// Minutes do not roll over into hours: 125 seconds give 02' 05" and 3725 seconds give 62' 05".
std::string Figures() {
    const auto seconds = GameplayData::Stats_PlayTime_GetSeconds();
    return Line("END_GAME_STATS_TIME_PLAYED", fmt::format("{:02}' {:02}\"", seconds / 60, seconds % 60)) +
           Line("END_GAME_STATS_DEADLINES_COMPLETED", GameplayData::Stats_DeadlinesCompleted_Get()) +
           Line("END_GAME_STATS_SPINS_DONE", GameplayData::SpinsDoneInARun_Get()) +
           Line("END_GAME_STATS_COINS_EARNED",
                Earnings(GameplayData::Stats_CoinsEarned_Get(), Strings::TEXT_SPRITE_COIN_SYMBOL_ORANGE_64)) +
           Line("END_GAME_STATS_TICKETS_EARNED",
                Earnings(GameplayData::Stats_TicketsEarned_Get(), Strings::TEXT_SPRITE_DURIZO_TICKET)) +
           Line("END_GAME_STATS_CHARMS_BOUGHT", GameplayData::Stats_CharmsBought_Get());
}

std::string ContinuePrompt() {
    return Controls::MapGetLastPrompt_TextSprite(0, InputAction::menuSelect, false, 0) + " " +
           Translation::Get("UI_PROMPT_CONTINUE");
}

} // namespace

void StatsScript::Awake() {
    instance = this;
    statsHolder->SetActive(false);
}

void StatsScript::Start() {
    Controls::onLastInputKindChangedAny.Add(this, &StatsScript::OnPromptChange);
}

void StatsScript::Open(ShowKind showKind) {
    if (IsEnabled())
        return;
    // The holder and the kind come before the routine, because Show builds the title from the kind
    // and FadeIn takes its colours from it.
    instance->statsHolder->SetActive(true);
    instance->myShowKind = showKind;
    Habits::Vibrate();
    instance->StartRoutine(instance->Show());
}

void StatsScript::Close() {
    if (instance)
        instance->statsHolder->SetActive(false);
}

void StatsScript::UpdateTextString() {
    if (IsEnabled())
        statsText->text =
            fmt::format("<color=orange><size=48>{}</size></color>\n\n{}\n{}", Translation::Get(TitleKey(myShowKind)),
                        Figures(), promptTime ? ContinuePrompt() : "\n");
}

Routine StatsScript::Show() {
    // Still true from an earlier showing, this would bring up the prompt during the fade.
    promptTime = false;
    UpdateTextString();
    co_await FadeIn();
    co_await Seconds(2);

    promptTime = true;
    UpdateTextString();
    Sound::Play("SoundMenuPopUp");
    Habits::Vibrate(Habits::kLightVibration);
    co_await Until([] { return Habits::Pressed(InputAction::menuSelect); });

    Sound::Play("SoundMenuSelect");
    Habits::Vibrate();
    // Only the text vanishes here; the backdrop stays for the last 1.5 seconds. FadeIn restores
    // the alpha at the next showing.
    statsText->color.a = 0;
    co_await Seconds(1.5f);
    Close();
}

Routine StatsScript::FadeIn() {
    const bool alive = myShowKind == ShowKind::endAlive;
    float scale = 1.25f;
    for (float shown = 0; shown < 1;) {
        // A tick of 0.05 adds 0.5, so the fade takes two frames. The scale goes from 1.25 to 1.125
        // and then to 1, which the last step reaches exactly because shown is clamped to 1. The
        // text lags behind the backdrop: at 0.5 its alpha is 0.25.
        shown = Clamp01(shown + Tick::Time() * 10);
        scale = Lerp(scale, 1.0f, shown);
        backdrop->color = (alive ? Color::white : Color::black).WithAlpha(shown);
        statsText->color = (alive ? Color::black : Color::white).WithAlpha(shown * shown);
        statsText->transform->SetLocalScale(Vec3(scale));
        co_await NextFrame();
    }
}
