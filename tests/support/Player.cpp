#include "support/Player.h"

#include "charms/PowerupTriggerAnimController.h"
#include "engine/canvas/Canvas.h"
#include "engine/physics/BoxCollider.h"
#include "engine/text/Text.h"
#include "framework/CameraGame.h"
#include "input/VirtualCursors.h"
#include "room/ATMScript.h"
#include "room/CameraController.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "slot/SlotMachineScript.h"
#include "ui/DialogueScript.h"
#include "ui/DiegeticMenuController.h"
#include "ui/DiegeticMenuElement.h"
#include "ui/LoadingScreenCallToAction.h"
#include "ui/PromptGuideScript.h"
#include "ui/ScreenMenuScript.h"
#include "ui/StatsScript.h"

namespace {

/// Mouse motion for each degree that the view is off. It falls a little short, so that aiming never overshoots.
constexpr float kMotionPerDegree = 4;
/// The player walks once it faces its target within this many degrees.
constexpr float kFacing = 10;

bool PhaseIs(GamePhase phase) {
    return GameplayMaster::GetGamePhase() == phase;
}

Camera& Eye() {
    return *CameraGame::firstInstance->myCamera;
}

Vec3 CentreOf(const DiegeticMenuElement& element) {
    return element.transform->TransformPoint(element.gameObject->Get<BoxCollider>()->center);
}

Vec2 PixelOf(const RectTransform& piece) {
    const Vec3 centre = piece.transform->TransformPoint(Vec3(piece.LocalRect().Center(), 0));
    const Camera* camera = piece.gameObject->GetInParent<Canvas>()->worldCamera;
    return camera ? camera->WorldToScreenPoint(centre) : centre;
}

/// Degrees to the right and up from where the walking view is turned.
Vec2 BearingOf(Vec3 target) {
    const Vec3 wanted = ToEuler(LookRotation(target - CameraController::GetTargetTransform()->Position()));
    const Vec3 view = CameraController::GetFreeCameraRotation();
    return {DeltaAngle(view.y, wanted.y), -DeltaAngle(view.x, wanted.x)};
}

bool IsPointedAt(const DiegeticMenuElement& element) {
    return element.myController->IsRunning() && element.IsMouseOnMe();
}

bool IsFree() {
    return PhaseIs(GamePhase::preparation) && !DialogueScript::IsEnabled() &&
           !PowerupTriggerAnimController::HasAnimations() && !ATMScript::DebtClearCutsceneIsPlaying();
}

} // namespace

void Player::Keep(std::string_view what, const std::function<bool()>& condition, const std::function<void()>& step,
                  float patienceSeconds) {
    for (const double end = Clock::UnscaledNow() + patienceSeconds; !condition(); step())
        if (Clock::UnscaledNow() > end)
            throw Stuck(fmt::format("Waited in vain for {} (phase {}, frame {})", what, GameplayMaster::GetGamePhase(),
                                    Clock::Frame()));
}

void Player::WaitFor(std::string_view what, const std::function<bool()>& condition, float patienceSeconds) {
    Keep(
        what, condition, [this] { game.Step(); }, patienceSeconds);
}

void Player::StartRun(bool takeTutorial) {
    Keep(
        "the title to pass", [] { return PhaseIs(GamePhase::cutscene); },
        [this] {
            ScreenMenuScript::IsEnabled() ? Choose(0) : game.ClickAt({480, 270});
        });
    Keep(
        "the greeting to end", IsFree, [&] { DialogueScript::IsEnabled() ? ReadDialogue(takeTutorial) : game.Step(); },
        60);
}

void Player::ClickThroughDialogue() {
    DialogueScript::IsEnabled() ? ReadDialogue() : game.Step();
}

void Player::WaitUntilFree() {
    const auto isOver = [] { return IsFree() || PhaseIs(GamePhase::death) || PhaseIs(GamePhase::endingWithoutDeath); };
    Keep(
        "the player to be free", isOver, [this] { ClickThroughDialogue(); }, 90);
}

void Player::ReadDialogue(bool answer) {
    Keep("the dialogue to close", std::not_fn(DialogueScript::IsEnabled), [&] {
        const DialogueScript& box = *DialogueScript::instance;
        if (DialogueScript::IsAskingQuestion())
            ClickOn(*(answer ? box.answerPromptsPlayer_Yes : box.answerPromptsPlayer_No)->rectTransform);
        else
            game.Click();
    });
}

void Player::ClickOn(const RectTransform& piece) {
    game.ClickAt(PixelOf(piece));
}

void Player::Choose(int option) {
    const ScreenMenuScript& menu = *ScreenMenuScript::instance;
    WaitFor("a screen menu", [&] { return ScreenMenuScript::IsEnabled() && menu.holderHider->IsActiveSelf(); });
    game.StepSeconds(0.6f);
    Keep(
        "the option to light up", [&] { return menu.OptionsIndex() == option; },
        [&] {
            game.input.MoveMouseTo(PixelOf(*menu.optionsTextArray.at(option)->rectTransform));
            game.Step();
        });
    game.Click();
}

DiegeticMenuElement* Player::ElementWith(GuideType prompt) {
    for (DiegeticMenuElement* element : DiegeticMenuController::ActiveMenu()->elements)
        if (element && element->promptGuideType == prompt)
            return element;
    throw Stuck(fmt::format("The active menu has no element for {}", prompt));
}

void Player::WalkUpTo(DiegeticMenuElement& element) {
    bool walking = false;
    const auto hasArrived = [&] {
        return !walking && IsPointedAt(element) && CameraController::IsCameraNearPositionAndAngle(0.5f) &&
               glm::length(BearingOf(CentreOf(element))) < 1;
    };
    Keep(fmt::format("a way to {}", element.gameObject->name), hasArrived, [&] {
        const Vec2 bearing = BearingOf(CentreOf(element));
        const bool wantsToWalk = glm::length(bearing) < kFacing && !IsPointedAt(element) &&
                                 CameraController::GetEulersDifferenceMagnitude() < kFacing;
        if (std::exchange(walking, wantsToWalk) != wantsToWalk)
            walking ? game.input.KeyDown(Key::W) : game.input.KeyUp(Key::W);
        game.input.MoveMouseBy(bearing * kMotionPerDegree);
        game.Step();
    });
}

void Player::PointAt(DiegeticMenuElement* element) {
    if (!VirtualCursors::CursorDesiredVisibilityGet(0))
        return WalkUpTo(*element);
    const auto point = [&] {
        game.input.MoveMouseTo(element->screenArea ? PixelOf(*element->screenArea)
                                                   : Vec2(Eye().WorldToScreenPoint(CentreOf(*element))));
        game.Step();
    };
    point();
    Keep(
        fmt::format("the cursor to find {}", element->gameObject->name), [&] { return IsPointedAt(*element); }, point);
}

void Player::Use(DiegeticMenuElement* element) {
    PointAt(element);
    game.Click();
}

void Player::PlaceBet(Bet bet) {
    Keep("the bet menu", ScreenMenuScript::IsEnabled, [this] {
        WaitUntilFree();
        Use(GuideType::slot_Play);
    });
    Choose(bet == Bet::half && GameplayData::GetHypotehticalMaxSpinsBuyable() >= 2 ? 1 : 0);
    WaitFor("the machine to start", [] { return SlotMachineScript::StateGet() == SlotMachineScript::State::idle; });
}

void Player::Spin() {
    Keep("the reels to turn", SlotMachineScript::IsSpinning, [this] { Use(GuideType::slot_Spin); });
    Keep(
        "the spin to end", std::not_fn(SlotMachineScript::IsSpinning), [this] { ClickThroughDialogue(); }, 600);
}

void Player::PlayRound(Bet bet) {
    PlaceBet(bet);
    while (PhaseIs(GamePhase::gambling)) {
        Spin();
        // A charm may still add spins after the last one.
        const auto isSettled = [] { return !PhaseIs(GamePhase::gambling) || GameplayData::SpinsLeftGet() > 0; };
        Keep("the round to end", isSettled, [this] { ClickThroughDialogue(); });
    }
    WaitUntilFree();
}

void Player::CollectInterest() {
    Keep(
        "the interest", [] { return GameplayData::InterestEarnedGet() <= 0; },
        [this] { Use(GuideType::atm_GetRevenue); });
}

bool Player::Deposit() {
    if (GameplayData::CoinsGet() < GameplayData::NextDepositAmmountGet(false))
        return false;
    const BigInt before = GameplayData::DepositGet();
    Keep(
        "the deposit to be taken", [&] { return GameplayData::DepositGet() != before; },
        [this] {
            WaitUntilFree();
            PointAt(ElementWith(GuideType::atm_insertCoin));
            WaitFor("the prompt to stop flashing", std::not_fn(PromptGuideScript::PreventDepositDuringFlashing));
            game.Click();
            game.Step(2);
        });
    return true;
}

void Player::PayDebt() {
    const BigInt debtIndex = GameplayData::DebtIndexGet();
    const auto isPaid = [&] {
        return GameplayData::DebtMissingGet() == 0 || GameplayData::DebtIndexGet() != debtIndex;
    };
    while (!isPaid())
        if (!Deposit())
            return;
    Keep(
        "the next debt", [&] { return GameplayData::DebtIndexGet() != debtIndex; }, [this] { ClickThroughDialogue(); });
    WaitUntilFree();
}

void Player::WaitForNextRun() {
    const Ref<GameplayMaster> endingRun = GameplayMaster::instance;
    Keep(
        "the next run", [&] { return !endingRun && GameplayMaster::instance; },
        [this] {
            if (LoadingScreenCallToAction::IsEnabled())
                ClickOn(*LoadingScreenCallToAction::instance->textSkip->rectTransform);
            else if (StatsScript::IsEnabled() || DialogueScript::IsEnabled() || !GameplayMaster::instance)
                game.Click();
            else
                game.Step();
        },
        90);
    game.Step();
}
