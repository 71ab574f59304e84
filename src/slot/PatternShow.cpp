/*
 * Plays the sounds, shakes, texts and pooled effects for the scored patterns, one pattern at a
 * time. Next must come first for each pattern, since it moves the counter that Current reads and
 * sets the flags the other methods branch on. Announce then gives the one-off sounds and shakes,
 * and Play repeats passes of BeginPass and HoldPass, the second of which clears the text and
 * squares the first put up. The counters and pitches live on from pattern to pattern, which makes
 * the show escalate.
 */
#include "slot/PatternShow.h"

#include "framework/AssetMaster.h"
#include "framework/BounceScript.h"
#include "framework/CameraGame.h"
#include "framework/ClassExtensions.h"
#include "framework/FlashScreen.h"
#include "framework/Pool.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Translation.h"
#include "input/Controls.h"
#include "run/GameplayData.h"
#include "slot/FlashScreenSlot.h"
#include "slot/SlotEffects.h"
#include "slot/SlotMachineScript.h"
#include "slot/SlotReels.h"
#include "slot/SlotScreen.h"
#include "slot/SlotTopScreen.h"
#include "slot/SymbolModifiers.h"
#include "slot/SymbolScript.h"

namespace {

using Machine = SlotMachineScript;

constexpr Vec3 kEffectOffset{0, 0.3f, 5};
constexpr int kPatternsBeforeSparks = 11;
constexpr int kPatternsOfAFinale = 16;
constexpr float kFinaleSeconds = 2.3f;

constexpr std::array kJackpotTitles{"SLOT_COMBO_TEXT_JACKPOT", "SLOT_COMBO_TEXT_JACKPOT_SUPER",
                                    "SLOT_COMBO_TEXT_JACKPOT_MEGA", "SLOT_COMBO_TEXT_JACKPOT_ULTRA",
                                    "SLOT_COMBO_TEXT_JACKPOT_ULTIMATE"};

constexpr std::pair<PatternKind, std::string_view> kSpecialShapeSounds[]{
    {PatternKind::triangle, "SoundSpecialPattern_Light"},
    {PatternKind::triangleInverted, "SoundSpecialPattern_Dark"},
    {PatternKind::eye, "SoundSpecialPattern_Mistery"},
};

/// Answers the pitch, and raises it for the next sound.
float Climb(float& pitch) {
    // Starting from 1, the sounds get 1, 1.1, 1.2 and so on, and stay at 1.6 from the seventh.
    return std::exchange(pitch, std::min(pitch + 0.1f, 1.6f));
}

/// So much for each step, none for fewer than none, and never more than `most`.
float Ramp(int steps, float each, float most = std::numeric_limits<float>::max()) {
    return std::min(static_cast<float>(std::max(steps, 0)) * each, most);
}

void FlashYellow(float alpha) {
    FlashScreen::SpawnCamera(Color::yellow, alpha, 2, CameraGame::firstInstance->myCamera, 0.5f);
}

} // namespace

PatternShow::PatternShow(SlotMachineScript& owner, std::span<const PatternInfos> scored, float speed)
    : machine(owner), patterns(scored), overTheGameSpeedMult(speed),
      hasJackpot(std::ranges::any_of(scored, &PatternInfos::IsJackpot)) {}

// Before the first call the counter is 0, and Current would read in front of the span. The
// previous pattern sits two below the counter, hence the test for more than one. The last pattern
// is told by its address, because repeated jackpots can be equal in value.
void PatternShow::Next() {
    ++patternsTriggerCounter;
    const PatternInfos& pattern = Current();
    sensationalLevel = Machine::GetPatternSensationalLevel(pattern.patternKind, pattern.symbolKind);
    is666 = pattern.Is666();
    is999 = pattern.Is999();
    isJackpot = pattern.IsJackpot();
    isRepeatingPattern =
        patternsTriggerCounter > 1 && patterns[patternsTriggerCounter - 2].IsEqualToOtherPattern(pattern);
    // The jackpot is scored last, so only a spin with one has a last pattern.
    isLastPattern = isJackpot && &pattern == &patterns.back();
    // Counted here, before Announce and Play, so both see 1 at the first jackpot.
    if (isJackpot)
        ++jackpotsPerformed;
}

void PatternShow::Announce() {
    // The sounds go first because they may raise scoredSoundPitch, from which the shake is worked
    // out: the first ordinary pattern of a jackpot spin shakes at 1.1 * 1.1 = 1.21.
    PlayScoreSounds();
    Controls::VibrationSet_PreferMax(0, Controls::VIBRATION_SLOT_SCORE);
    if (isJackpot)
        CelebrateJackpot();
    else if (hasJackpot)
        ShakeTowardJackpot();
    AnnounceSpecialShape();
}

void PatternShow::PlayScoreSounds() {
    Sound::Stop("SoundSlotMachineJackpot");
    // Jackpots, 666 and 999 leave scoredSoundPitch alone. The third jackpot sounds at 1 + 2 * 0.1
    // = 1.2, and this pitch has no cap.
    if (isJackpot)
        machine.PlaySound("SoundSlotMachineJackpot", 1, 1 + Ramp(jackpotsPerformed - 1, 0.1f));
    else if (is666)
        machine.PlaySound("SoundSlotMachineScored666");
    else if (is999)
        machine.PlaySound("SoundSlotMachineScored999");
    else
        machine.PlaySound(hasJackpot ? "SoundSlotMachineScoredWithJackpot" : "SoundSlotMachineScored", 1,
                          Climb(scoredSoundPitch));

    // Played on top of the score sound. A pattern that differs from the one before it sets the
    // pitch back to 1.
    if (isRepeatingPattern)
        machine.PlaySound("SoundSlotMachineAgainScore", 1, Climb(againSoundPitch));
    else
        againSoundPitch = 1;
}

void PatternShow::CelebrateJackpot() const {
    // Builds on the pitch that the ordinary patterns reached: after three of them, 1.3 * 1.3 + 2.5
    // = 4.19.
    CameraGame::Shake(scoredSoundPitch * scoredSoundPitch + 2.5f);
    CameraGame::ChromaticAberrationIntensitySet(2);
    machine.bounceScript->SetBounceScale(Machine::BOUNCE_MEDIUM + Ramp(jackpotsPerformed, 0.005f));
    FlashYellow(0.5f);
    Controls::VibrationSet_PreferMax(0, 1);
    // The first jackpot gives intensity 0, the second and third give 1, and later ones stay at 2,
    // the top of the range that JackpotGlowShow takes.
    machine.effects->JackpotGlowShow(std::min(jackpotsPerformed / 2, 2));
    machine.effects->JackpotVibrate();
}

void PatternShow::ShakeTowardJackpot() const {
    CameraGame::Shake(scoredSoundPitch * scoredSoundPitch);
    CameraGame::ChromaticAberrationIntensitySet(0.5f);
    machine.bounceScript->SetBounceScale(Machine::BOUNCE_SMALL);
    Controls::VibrationSet_PreferMax(0, scoredSoundPitch * 0.5f);
}

void PatternShow::AnnounceSpecialShape() const {
    // A kind added to the table also needs a sprite in SlotEffects::SpecialPatternSprite, or
    // ShowSpecialPatternImage logs an error instead of showing it.
    for (const auto& [kind, sound] : kSpecialShapeSounds) {
        if (kind == Current().patternKind) {
            machine.PlaySound(sound);
            machine.effects->ShowSpecialPatternImage(kind);
        }
    }
}

void PatternShow::CoverScreen() const {
    FlashScreenSlot::Flash(Color::white, 10, 0);
    FlashScreenSlot::SetTexture(AssetMaster::GetTexture2D(is666 ? "TextureSlotMachineFire" : "TextureSlotMachine999"),
                                {0, -1});
    Controls::VibrationSet_PreferMax(0,
                                     is666 ? Controls::VIBRATION_SLOT_SCORE_666 : Controls::VIBRATION_SLOT_SCORE_999);
}

// The passes count down to 0. An ordinary pattern with two modifiers starts at 2: the first pass
// shows the score, the next takes one modifier and adds a pass for the other, and the third takes
// that one. A jackpot, 666 or 999 starts at 3, so its score shows twice before the bonuses, or
// three times if there are none.
Routine PatternShow::Play(const SymbolModifiers& modifiers) {
    std::vector<SymbolModifier> _modifiersToAnimate_Temp = modifiers.Applied();
    const int totalModifiers_PerType = static_cast<int>(_modifiersToAnimate_Temp.size());
    repeatAnimationTimes = 1;
    if (!_modifiersToAnimate_Temp.empty())
        repeatAnimationTimes = ANIMATION_REPEAT_TIMES_MODIFIER;
    if (is666)
        repeatAnimationTimes = ANIMATION_REPEAT_TIMES_666;
    else if (is999)
        repeatAnimationTimes = ANIMATION_REPEAT_TIMES_999;
    else if (isJackpot)
        repeatAnimationTimes = ANIMATION_REPEAT_TIMES_JACKPOT;
    animationMultiplier = AnimationMultiplier();

    while (repeatAnimationTimes > 0) {
        std::string text = ScoreText();
        // The bonuses take the last passes, one kind of modifier each.
        if (!_modifiersToAnimate_Temp.empty() && repeatAnimationTimes == 1) {
            const int n = static_cast<int>(_modifiersToAnimate_Temp.size());
            const SymbolModifier modifier = _modifiersToAnimate_Temp.front();
            _modifiersToAnimate_Temp.erase(_modifiersToAnimate_Temp.begin());
            // A pass is added only while modifiers remain, so a count of 1 after this point marks
            // the very last pass, which the finale test for HoldPass relies on.
            if (!_modifiersToAnimate_Temp.empty())
                ++repeatAnimationTimes;
            text = modifiers.BonusText(modifier);
            // With three modifiers the pitches are 1, 1.1 and 1.2.
            machine.PlaySound("SoundSlotMachineModifierScore", 1,
                              1 + 0.1f * static_cast<float>(totalModifiers_PerType - n));
            Controls::VibrationSet_PreferMax(0, Controls::VIBRATION_SLOT_SCORE);
        }
        BeginPass(std::move(text));
        co_await HoldPass(isLastPattern && patternsTriggerCounter >= kPatternsOfAFinale && repeatAnimationTimes == 1);
        --repeatAnimationTimes;
    }
}

void PatternShow::Finish() const {
    if (hasJackpot)
        machine.effects->JackpotGlowShrink();
}

/// Each further jackpot is savoured longer, while a long chain of lesser patterns hurries.
float PatternShow::AnimationMultiplier() const {
    // At speed 1 the first jackpot runs at 1 / 1.15, and the tenth and later ones at 1 / 2.45,
    // without the chain's speed-up. Other patterns keep the base speed up to the tenth; the 20th
    // adds 1, the 40th reaches the cap of 3, and from the 101st up to 2 more are added.
    if (isJackpot)
        return overTheGameSpeedMult / (Ramp(jackpotsPerformed, 0.15f, 1.45f) + 1);
    return overTheGameSpeedMult + Ramp(patternsTriggerCounter - 10, 0.1f, 3) +
           Ramp(patternsTriggerCounter - 100, 0.1f, 2);
}

std::string PatternShow::Amount() const {
    if (is666)
        return "-" + ToStringSmart(GameplayData::RoundEarnedCoinsGet());
    return "+" + ToStringSmart(is999 ? GameplayData::RoundEarnedCoinsGet() : Current().coins);
}

std::string PatternShow::ScoreText() const {
    if (isJackpot)
        return JackpotTitle() + "\n" + Amount();
    // Tested before the repeat, so a repeated 666 or 999 shows its amount alone.
    if (is666 || is999)
        return Amount();
    if (isRepeatingPattern)
        return Translation::Get("SLOT_COMBO_TEXT_AGAIN") + "\n" + Amount();
    return Amount();
}

std::string PatternShow::JackpotTitle() const {
    constexpr int titles = kJackpotTitles.size();
    if (jackpotsPerformed <= titles)
        return Translation::Get(kJackpotTitles[jackpotsPerformed - 1]);
    // The sixth jackpot is the second to carry the last title, so 6 - 5 + 1 gives X2.
    return fmt::format("{} X{}", Translation::Get(kJackpotTitles.back()), jackpotsPerformed - titles + 1);
}

void PatternShow::BeginPass(std::string text) const {
    for (const Cell& cell : Current().positions) {
        if (SymbolScript* symbol = SymbolScript::GetSymbolScript_ByScoringPosition(cell))
            symbol->PlayAnimation(animationMultiplier);
        else
            Log::Error(
                "We have a null symbol script! We cannot play its animation. SlotMachine position is x: {}, y: {}",
                cell.x, cell.y);
        machine.reels->ScoreSquareEnableSet(cell, true);
    }
    const float scale = isJackpot ? 1 + Ramp(jackpotsPerformed - 1, 0.05f, 0.25f) : 1;
    machine.screen->ScoreTextShow(std::move(text), Current().GetScoringPosition_World(), scale);
    // The top screen keeps the pattern's own amount even while the main text shows a modifier's
    // bonus.
    machine.topScreen->SetTopScreenText(Amount() + " €", true);
    for (const Cell& cell : Current().positions)
        SpawnEffects(machine.reels->CellPosition(cell) + kEffectOffset);
    if (patternsTriggerCounter > kPatternsBeforeSparks)
        SetOffSparks();
}

void PatternShow::SpawnEffects(Vec3 position) const {
    if (sensationalLevel == SensationalLevel::noone)
        return;
    if (sensationalLevel < SensationalLevel::noone || sensationalLevel >= SensationalLevel::Count) {
        Log::Error("SlotMachineScript.SpinCoroutine() - Sensational level not implemented yet! Sensational level: {}",
                   sensationalLevel);
        return;
    }
    const auto spawn = [this, position](const EffectRow& row) {
        // The rows have four names, so the levels wrap round from one row to the next: level 6
        // takes (6 - 1) % 4 = 1, the second name.
        Spawn::FromPool(row[(ToInt(sensationalLevel) - 1) % row.size()], position, Pool::instance->transform);
    };
    if (sensationalLevel <= SensationalLevel::lowJackpot) {
        spawn(kLowEffects);
    } else if (sensationalLevel <= SensationalLevel::mediumJackpot) {
        spawn(kMediumEffects);
    } else {
        spawn(kHighEffects);
        if (hasJackpot)
            spawn(kMediumEffects);
    }
}

void PatternShow::SetOffSparks() const {
    // Whole division: patterns 12 to 20 give 0, which lights no new sparks but still sets the
    // bounce, and the 21st gives 1.
    const int fury = (patternsTriggerCounter - kPatternsBeforeSparks) / 10;
    machine.effects->AllArroundSparksSet(
        std::min(fury, static_cast<int>(machine.effects->allArroundSparks.size()) - 1));
    machine.bounceScript->SetBounceScale(Machine::BOUNCE_REALLY_SMALL + Ramp(fury, Machine::BOUNCE_MINIMUM));
}

Routine PatternShow::HoldPass(bool playLastPatternAnticipationSound) const {
    // A higher multiplier shortens the pass, but the finale lasts at least 2.3 seconds however
    // fast the chain runs.
    float timer = SymbolScript::SCORE_ANIMATION_TIME / animationMultiplier;
    if (playLastPatternAnticipationSound)
        timer = std::max(timer, kFinaleSeconds);
    bool lastPatternAnticipationSoundPlayed = false;
    while (timer > 0) {
        timer -= Tick::Time();
        if (playLastPatternAnticipationSound && !std::exchange(lastPatternAnticipationSoundPlayed, true))
            machine.PlaySound("SoundSlotMachineLongStreakEndAnticipation");
        // From the second jackpot on, scale and frequency are set again in each frame of the pass.
        // The frequency goes back to normal once the time is up.
        if (jackpotsPerformed >= 2) {
            machine.bounceScript->SetBounceScale(
                Ramp(jackpotsPerformed, Machine::BOUNCE_REALLY_SMALL, Machine::BOUNCE_HIGH));
            machine.bounceScript->SetBouncesPerSecond(8);
        }
        co_await NextFrame();
    }

    machine.bounceScript->ResetBounceFrequency();
    if (playLastPatternAnticipationSound) {
        FlashYellow(1);
        machine.bounceScript->SetBounceScale(Machine::BOUNCE_HIGH);
        CameraGame::Shake(2);
        machine.PlaySound("SoundSlotMachineApplause");
        machine.effects->confettiHolder->SetActive(true);
    }
    // Removes the text and squares that BeginPass put up, so the next pass starts from a clear
    // screen.
    machine.screen->ScoreTextDestroy();
    machine.reels->ScoreSquareEnableSetAll(false);
}
