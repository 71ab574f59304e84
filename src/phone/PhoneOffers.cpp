/*
 * Decides what a caller says and offers. The first pickup of a deadline settles the kind of call
 * and then draws offers from that category's pool; a reroll draws again in the same category, and
 * a later pickup shows the stored offers. Category and offers live in the run's data, where the
 * speech style, the voice and the cards read them, so the category must be settled before the
 * rest.
 */
#include "phone/PhoneUiScript.h"

#include "engine/text/TextAnimator.h"
#include "framework/CameraGame.h"
#include "framework/FlashScreen.h"
#include "framework/Sound.h"
#include "framework/Translation.h"
#include "framework/Util.h"
#include "input/Controls.h"
#include "phone/AbilityScript.h"
#include "phone/CallStyle.h"
#include "phone/PhoneAbilityUiScript.h"
#include "run/GameplayData.h"
#include "ui/Strings.h"

namespace {

constexpr int kQuestions = 5;
constexpr int kGreetingsAgain = 3;
constexpr int kAttempts = 999;
/// The last attempts take whatever can be had.
constexpr int kAttemptsWithoutRarity = 10;

const CallStyle* StyleOfThisCall() {
    const CallStyle* style = CallStyle::Of(GameplayData::Instance()->_phone_lastAbilityCategory);
    if (!style)
        Log::Error("PhoneUiScript: Undefined category for abilities.");
    return style;
}

/// Always as many as could be shown, so that a charm bought later can uncover the last.
std::vector<AbilityIdentifier> DrawOffers(AbilityCategory category) {
    // An empty pool yields one undefined entry, which DealCards turns into null, and nothing below
    // has to choose from an empty list.
    const std::vector<AbilityScript*>& pool = AbilityScript::AbilitiesOf(category);
    if (pool.empty())
        return {AbilityIdentifier::undefined};

    std::vector<AbilityIdentifier> offers;
    for (int attempts = kAttempts; offers.size() < GameplayData::kMostPhoneOffers; --attempts) {
        // With no attempts left, the pool's first ability closes the list whatever the checks
        // below would say of it, so the loop ends even when a small pool cannot fill every place.
        if (attempts == 0) {
            offers.push_back(pool.front()->IdentifierGet());
            break;
        }
        const AbilityScript* drawn = Util::Choose(pool);
        // A draw is refused if it is a duplicate, cannot be picked, or loses its rarity roll.
        // Attempts count down from 999, so the 989 draws from 999 to 11 respect rarity, and the
        // ten from 10 to 1 skip that roll but keep the other two checks.
        const bool thrownBack = std::ranges::count(offers, drawn->IdentifierGet()) > 0 || !drawn->CanBePicked() ||
                                (attempts > kAttemptsWithoutRarity && drawn->RarityRerollEvaluate());
        if (!thrownBack)
            offers.push_back(drawn->IdentifierGet());
    }
    return offers;
}

void DealCards(const std::vector<AbilityIdentifier>& offers) {
    for (PhoneAbilityUiScript* card : PhoneAbilityUiScript::allAbilities)
        card->gameObject->SetActive(false);
    const int cards = std::min(GameplayData::PhoneAbilitiesNumber_Get(), GameplayData::kMostPhoneOffers);
    for (int i = 0; i < cards; ++i) {
        // The list can be longer or shorter than the number of cards: with 3 cards and 2 offers,
        // card 2 gets null.
        const bool offered = i < std::ssize(offers) && offers[i] != AbilityIdentifier::undefined;
        PhoneAbilityUiScript::SetAbility(i, offered ? AbilityScript::AbilityGet(offers[i]) : nullptr);
    }
}

void HolyTransformation() {
    Sound::Play("SoundPhoneHolyTransformation");
    FlashScreen::SpawnCamera(Color::white, 1, 2, CameraGame::firstInstance->myCamera, 0.5f);
    CameraGame::Shake(2);
    CameraGame::ChromaticAberrationIntensitySet(1);
    Controls::VibrationSet_PreferMax(0, Controls::VIBRATION_MENU_SELECT_STRONG);
}

} // namespace

void PhoneUiScript::DefinePhoneStuff(bool refreshRequestedThis) {
    GameplayData& run = *GameplayData::Instance();
    const bool isFirstPickup = !run._phone_pickedUpOnceLastDeadline;
    const bool newOffers = isFirstPickup || refreshRequestedThis;
    if (isFirstPickup)
        ChooseKindOfCall();
    if (newOffers)
        run._phone_AbilitiesToPick = DrawOffers(run._phone_lastAbilityCategory);

    const CallStyle* style = StyleOfThisCall();
    if (!style)
        return;
    const int line = Random::Range(0, newOffers ? kQuestions : kGreetingsAgain);
    const char* stem = newOffers ? "PHONE_QUESTION_" : "PHONE_PICKING_BACK_UP_";
    speech->ShowText(Translation::Get(fmt::format("{}{}_{}", stem, style->word, line)));
    speech->label->color = style->speechColor;
    DialogueSound(false);

    DealCards(run._phone_AbilitiesToPick);
    SecondaryButtonsRefresh();
    run._phone_pickedUpOnceLastDeadline = true;
}

void PhoneUiScript::ChooseKindOfCall() {
    GameplayData& run = *GameplayData::Instance();
    // Reading the booking also clears it, so one booking makes one special call. At the minimum
    // 666 debt index the call is special even without a booking.
    const bool booked = std::exchange(run._phone_bookSpecialCall, false);
    if (!booked && GameplayData::DebtIndexGet() != GameplayData::SixSixSix_GetMinimumDebtIndex()) {
        run._phone_lastAbilityCategory = AbilityCategory::normal;
        return;
    }

    run._phone_SpecialCalls_Counter = SaturatingAdd(run._phone_SpecialCalls_Counter, 1);
    const bool holy = GameplayData::NineNineNine_IsTime();
    run._phone_lastAbilityCategory = holy ? AbilityCategory::holy : AbilityCategory::evil;
    // The exchange is reached only on a holy call, so an evil one leaves the transformation still
    // to come. ClosingDialogueEvaluate reads the flag after the hang-up.
    if (holy && !std::exchange(run._phoneAlreadyTransformed, true)) {
        closeDialogueFlag_JustTransformedTo999 = true;
        HolyTransformation();
    }
}

void PhoneUiScript::SecondaryButtonsRefresh() {
    constexpr auto kMenus = Strings::SantizationKind::menus;
    rerollButtonText->text = Strings::Sanitize(kMenus, Translation::Get("PHONE_REROLL_PROMPT"));
    backButtonText->text = Strings::Sanitize(kMenus, Translation::Get("PHONE_BACK_PROMPT"));
}

void PhoneUiScript::DialogueSound(bool useReplyVersion) {
    if (const CallStyle* style = StyleOfThisCall())
        Sound::Play(useReplyVersion ? style->replyVoice : style->voice, 1, Random::Range(0.9f, 1.1f));
}
