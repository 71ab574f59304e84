#include "support/Player.h"

#include "charms/PowerupTriggerAnimController.h"
#include "debug/ConsolePrompt.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Model.h"
#include "engine/render/Outline.h"
#include "engine/render/SurfaceRay.h"
#include "engine/text/Text.h"
#include "framework/CameraGame.h"
#include "framework/Level.h"
#include "phone/PhoneScript.h"
#include "phone/ToyPhoneUIScript.h"
#include "room/ATMScript.h"
#include "room/CameraController.h"
#include "room/MagazineUiScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "slot/SlotMachineScript.h"
#include "ui/DialogueScript.h"
#include "ui/DiegeticMenuController.h"
#include "ui/DiegeticMenuElement.h"
#include "ui/LoadingScreenCallToAction.h"
#include "ui/MainMenuScript.h"
#include "ui/ScreenMenuScript.h"
#include "ui/StatsScript.h"

namespace {

/// In degrees a second.
constexpr float kTurningSpeed = 720;
/// In degrees: near enough to walk by what is seen, and near enough to click.
constexpr float kFacing = 15, kOnTarget = 1;
/// How far in front of a thing the player would stand, if it never came within reach before.
constexpr float kStandOff = 3;

bool PhaseIs(GamePhase phase) {
    return GameplayMaster::GetGamePhase() == phase;
}

/// One that the player has opened, and must close again.
bool AScreenIsOpen() {
    return ScreenMenuScript::IsEnabled() || MainMenuScript::IsEnabled() || MagazineUiScript::IsEnabled() ||
           PhoneScript::IsOn() || ToyPhoneUIScript::IsEnabled() || PhaseIs(GamePhase::terminal);
}

bool IsUndisturbed() {
    return !AScreenIsOpen() && !DialogueScript::IsEnabled() && !PowerupTriggerAnimController::HasAnimations() &&
           !ATMScript::DebtClearCutsceneIsPlaying() && !ConsolePrompt::ConsoleIsEnabled();
}

bool WaitsForAClick() {
    return Level::CurrentSceneIndex() != Level::SceneIndex::Game || PhaseIs(GamePhase::intro) ||
           DialogueScript::IsEnabled() || StatsScript::IsEnabled();
}

/// Whether the eye sees the element's drawn shape at that point, rather than something else before or behind it.
bool ShowsShape(const DiegeticMenuElement& element, Vec3 point) {
    const Camera& camera = *CameraGame::firstInstance->myCamera;
    const Vec3 eye = camera.transform->Position();
    const auto surface = RaycastDrawn(camera, {eye, Normalized(point - eye)}, 100);
    if (!surface)
        return false;
    for (const GameObject* part = surface->renderer->gameObject; part; part = part->Parent())
        if (part == element.myOutline->gameObject)
            return true;
    return false;
}

/// The point of the drawn shape that the eye sees nearest the middle of what is drawn. A shape can be hollow there, as
/// a horse shoe is, and seen from the side the hollow shows what stands behind it.
std::optional<Vec3> SeenPartOf(const DiegeticMenuElement& element, const Bounds& drawn) {
    constexpr int kSteps = 6;
    const Vec3 eye = CameraGame::firstInstance->myCamera->transform->Position();
    const Vec3 ahead = Normalized(drawn.Center() - eye);
    const Vec3 sideways = glm::cross(Vec3(0, 1, 0), ahead);
    const Vec3 across = glm::length(sideways) > 0.01f ? Normalized(sideways) : Vec3(1, 0, 0);
    const Vec3 up = glm::cross(ahead, across);
    const float step = glm::length(drawn.Size()) * 0.5f / kSteps;
    std::vector<Vec2> offsets;
    for (int x = -kSteps; x <= kSteps; ++x)
        for (int y = -kSteps; y <= kSteps; ++y)
            offsets.emplace_back(x, y);
    std::ranges::stable_sort(offsets, {}, [](Vec2 offset) { return glm::length(offset); });
    for (const Vec2& offset : offsets) {
        const Vec3 point = drawn.Center() + (across * offset.x + up * offset.y) * step;
        if (ShowsShape(element, point))
            return point;
    }
    return std::nullopt;
}

/// Where a person aims at an element: the middle of its box where the element is seen there, else the seen part of
/// what is drawn of it nearest that, since only what is drawn lights.
Vec3 CentreOf(const DiegeticMenuElement& element) {
    const Vec3 boxCentre = element.transform->TransformPoint(element.gameObject->Get<BoxCollider>()->center);
    if (!element.myOutline || !CameraGame::firstInstance || ShowsShape(element, boxCentre))
        return boxCentre;
    const Bounds drawn = ModelBounds(element.myOutline->gameObject);
    if (drawn.IsEmpty())
        return boxCentre;
    return SeenPartOf(element, drawn).value_or(drawn.Center());
}

Vec2 PixelOf(const DiegeticMenuElement& element) {
    if (element.screenArea)
        return ::PixelOf(*element.screenArea);
    return CameraGame::firstInstance->myCamera->WorldToScreenPoint(CentreOf(element));
}

Vec3 Eye() {
    return CameraController::GetTargetTransform()->Position();
}

/// Degrees to the right and up from where the walking view is turned.
Vec2 BearingOf(Vec3 target) {
    const Vec3 wanted = ToEuler(LookRotation(target - Eye()));
    const Vec3 view = CameraController::GetFreeCameraRotation();
    return {DeltaAngle(view.y, wanted.y), -DeltaAngle(view.x, wanted.x)};
}

constexpr Vec3 kLevel{1, 0, 1};

/// The way, right and forward, to a spot on the floor.
Vec2 WayTo(Vec3 spot) {
    const Quat facing = FromEuler({0, CameraController::GetFreeCameraRotation().y, 0});
    const Vec3 way = glm::inverse(facing) * (spot * kLevel - Eye() * kLevel);
    return Normalized(Vec2(way.x, way.z));
}

/// A spot between the target and the middle of the room, where the floor is clear.
Vec3 SpotBefore(Vec3 target) {
    return target * kLevel - Normalized(target * kLevel) * kStandOff;
}

} // namespace

bool Player::IsFree() {
    // For a frame after the camera has been sent anywhere, the charms and the toy phone are out of the walking menu.
    const bool hasLeftSeat =
        CameraController::SlotMachineLook_Get() == CameraController::SlotMachineLookingSides::undefined;
    return PhaseIs(GamePhase::preparation) && hasLeftSeat && IsUndisturbed();
}

bool Player::IsReadyToSpin() {
    return SlotMachineScript::StateGet() == SlotMachineScript::State::idle && GameplayData::SpinsLeftGet() > 0 &&
           PhaseIs(GamePhase::gambling) && IsUndisturbed() && CameraController::SlotMachineLookingFrontOrUndefined();
}

bool Player::RunIsOver() {
    return !GameplayMaster::instance || PhaseIs(GamePhase::death) || PhaseIs(GamePhase::endingWithoutDeath);
}

void Player::Keep(std::string_view what, const Condition& condition, const std::function<void()>& step,
                  float patienceSeconds) {
    for (const double end = Clock::UnscaledNow() + patienceSeconds; !condition(); step())
        if (Clock::UnscaledNow() > end)
            throw Stuck(fmt::format("Waited in vain for {}, in the phase {}", what, GameplayMaster::GetGamePhase()));
}

void Player::Pursue(std::string_view what, const Condition& condition, const std::function<void()>& step,
                    float patienceSeconds) {
    const auto isSettled = [&] { return RunIsOver() || condition(); };
    Keep(what, isSettled, step, patienceSeconds);
}

void Player::WaitFor(std::string_view what, const Condition& condition, float patienceSeconds) {
    const auto wait = [this] { game.Step(); };
    Keep(what, condition, wait, patienceSeconds);
}

void Player::Answer(bool yes) {
    const DialogueScript& box = *DialogueScript::instance;
    ClickOn(*(yes ? box.answerPromptsPlayer_Yes : box.answerPromptsPlayer_No)->rectTransform);
}

void Player::Attend() {
    if (LoadingScreenCallToAction::IsEnabled())
        ClickOn(*LoadingScreenCallToAction::instance->textSkip->rectTransform);
    else if (DialogueScript::IsAskingQuestion())
        Answer(false);
    else if (PhaseIs(GamePhase::intro) && ScreenMenuScript::IsEnabled())
        Choose(0);
    else if (WaitsForAClick())
        hands->ClickAnywhere();
    else
        game.Step();
}

void Player::BackOut() {
    if (ConsolePrompt::ConsoleIsEnabled())
        game.Press(ConsolePrompt::enableDisableKey);
    else if (AScreenIsOpen() && !WaitsForAClick())
        hands->Back();
    else if (!CameraController::SlotMachineLookingFrontOrUndefined() && !WaitsForAClick())
        hands->LookAhead();
    else
        Attend();
}

void Player::StartRun(bool takeTutorial) {
    const auto listen = [&] { DialogueScript::IsEnabled() ? ReadDialogue(takeTutorial) : Attend(); };
    Keep("the run to start", IsFree, listen, 120);
}

void Player::WaitUntilFree() {
    const auto attend = [this] { Attend(); };
    Pursue("the player to be free", IsFree, attend, 90);
}

void Player::ReadDialogue(bool answer) {
    Keep("the dialogue to close", std::not_fn(DialogueScript::IsEnabled),
         [&] { DialogueScript::IsAskingQuestion() ? Answer(answer) : hands->ClickAnywhere(); });
}

void Player::WaitForNextRun() {
    const Ref<GameplayMaster> endingRun = GameplayMaster::instance;
    const auto hasBegun = [&] { return !endingRun && GameplayMaster::instance; };
    const auto attend = [this] { Attend(); };
    Keep("the next run", hasBegun, attend, 90);
    game.Step();
}

void Player::ClickOn(const RectTransform& piece) {
    hands->ClickAt(PixelOf(piece));
}

void Player::Choose(int option) {
    const ScreenMenuScript& menu = *ScreenMenuScript::instance;
    WaitFor("a screen menu", [&] { return ScreenMenuScript::IsEnabled() && menu.holderHider->IsActiveSelf(); });
    // A menu takes no input in its first moments.
    game.StepSeconds(0.6f);
    if (ScreenMenuScript::IsEnabled())
        ClickOn(*menu.optionsTextArray.at(option)->rectTransform);
}

DiegeticMenuElement* Player::ElementWith(GuideType prompt) {
    for (DiegeticMenuElement* element : DiegeticMenuController::ActiveMenu()->elements)
        if (element && element->promptGuideType == prompt)
            return element;
    throw Stuck(fmt::format("The active menu has no element for {}", prompt));
}

bool Player::StepToward(const DiegeticMenuElement& element) {
    const Vec3 target = CentreOf(element);
    const Vec2 bearing = BearingOf(target);
    const float offTarget = glm::length(bearing) + CameraController::GetEulersDifferenceMagnitude();
    if (element.IsMouseOnMe() && offTarget < kOnTarget && CameraController::IsCameraNearPositionAndAngle(0.5f))
        return true;

    const float mostTurn = kTurningSpeed / game.options.frameRate;
    const bool walks = !element.IsMouseOnMe() && offTarget < kFacing;
    hands->Steer(glm::clamp(bearing, -mostTurn, mostTurn), walks ? WayTowards(target) : Vec2(0));
    return false;
}

// The straight way can run into a fixture, as the way from the store's corner to the far shelf runs into the slot
// machine. A person who stops there steps back towards the middle of the room and tries again.
Vec2 Player::WayTowards(Vec3 target) {
    constexpr float kDetourSeconds = 1, kStoppedSeconds = 0.5f;
    const Vec3 eye = Eye();
    framesStopped = glm::distance(eye, std::exchange(lastEye, eye)) < 0.001f ? framesStopped + 1 : 0;
    if (framesStopped > kStoppedSeconds * game.options.frameRate) {
        framesStopped = 0;
        framesOfDetour = CeilToInt(kDetourSeconds * game.options.frameRate);
    }
    if (framesOfDetour > 0) {
        --framesOfDetour;
        return WayTo(Vec3(0));
    }
    return WayTo(SpotBefore(target));
}

bool Player::MoveCursorTo(const DiegeticMenuElement& element) {
    hands->HoverAt(PixelOf(element));
    if (hands->CanHover())
        return element.IsMouseOnMe();
    return element.myController->IsRunning() && CameraController::IsCameraNearPositionAndAngle(0.5f);
}

bool Player::PointAt(DiegeticMenuElement* element) {
    const Ref<DiegeticMenuElement> target = element;
    bool isThere = false;
    const auto step = [&] {
        if (!target->myController->IsRunning()) {
            hands->Rest();
            Attend();
        } else {
            isThere = target->myController->isMainMenu ? StepToward(*target) : MoveCursorTo(*target);
        }
    };
    const auto isSettled = [&] {
        return isThere || !target || !target->myController->IsCurrentMenu() || !target->myController->Contains(target);
    };
    Pursue(fmt::format("a way to {}", element->gameObject->name), isSettled, step, 60);
    hands->Rest();
    return isThere;
}

void Player::Use(DiegeticMenuElement* element) {
    if (!PointAt(element))
        game.Step();
    else if (element->myController->isMainMenu)
        hands->Interact();
    else if (hands->CanHover())
        game.Click();
    else
        hands->ClickAt(PixelOf(*element));
}
