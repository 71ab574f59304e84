/*
 * Runs menus whose options are objects in the room, with one stack shared by all menus deciding
 * which of them acts. Opening pushes a menu and going back erases it, so the one beneath takes
 * over once its input delay has run out. In a running frame Update reads the input, settles the
 * hovered element by direct action, pointer or stick, and may select it; the cursor image, going
 * back and OnRunning follow in that order. The elements read the hovered and pointed element from
 * here in their own Update to show their effects.
 */
#include "ui/DiegeticMenuController.h"

#include "debug/ConsolePrompt.h"
#include "engine/touch/Touch.h"
#include "framework/CameraGame.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Util.h"
#include "input/Controls.h"
#include "input/VirtualCursors.h"
#include "mobile/SendToAndroid.h"
#include "room/AimCrossScript.h"
#include "ui/DiegeticMenuElement.h"
#include "ui/Habits.h"

#include <limits>

using namespace Habits;

struct DiegeticMenuController::Input {
    Vec2Int step{0};
    bool select = false, interact = false, rightClick = false, touch = false, back = false;

    // Touch is left out because it qualifies a press and is not one by itself: Point asks for it
    // beside a press, and Navigate without a hovered element turns such a press down.
    bool Any() const { return select || interact || rightClick; }
};

namespace {

DiegeticMenuController* FirstWith(bool DiegeticMenuController::*flag) {
    for (DiegeticMenuController* menu : DiegeticMenuController::all)
        if (menu && menu->*flag)
            return menu;
    return nullptr;
}

bool PlayerPoints() {
    return DiegeticMenuElement::CursorPoints() || AimCrossScript::IsEnabled();
}

/// 1 or -1 in the frame in which the stick passes the threshold, else 0.
int StepOf(float now, float before) {
    // The difference of two bools gives the sign. Were the threshold 0.5, going from 0.4 to 0.6
    // would give 1 and staying at 0.6 would give 0, so a held stick moves one step.
    return (now > kStickThreshold && before <= kStickThreshold) -
           (now < -kStickThreshold && before >= -kStickThreshold);
}

} // namespace

DiegeticMenuController* DiegeticMenuController::ActiveMenu() {
    return stack.empty() ? nullptr : stack.back().Get();
}

DiegeticMenuController* DiegeticMenuController::MainMenu() {
    return FirstWith(&DiegeticMenuController::isMainMenu);
}

DiegeticMenuController* DiegeticMenuController::SlotMenu() {
    return FirstWith(&DiegeticMenuController::isSlotMenu);
}

DiegeticMenuController* DiegeticMenuController::MainMenuMenu() {
    return FirstWith(&DiegeticMenuController::isMainMenuMenu);
}

int DiegeticMenuController::ExecutionOrder() const {
    return kMenuControllerOrder;
}

void DiegeticMenuController::Awake() {
    all.push_back(this);
    // An element without a controller disables itself in its Start unless it is marked to get one
    // later, so those already listed are told here.
    for (DiegeticMenuElement* element : elements)
        element->SetMyController(this);
    if (isMainMenu) {
        // The stack is static and outlives any one menu, so it is emptied to put the main menu at
        // its bottom.
        stack.clear();
        OpenMe();
    }
    SendToAndroid::Instance().SendToAndroidWithItemInfo(SendToAndroid::MenuScene);
}

void DiegeticMenuController::OnDestroy() {
    std::erase(all, this);
    std::erase(stack, this);
}

void DiegeticMenuController::OpenMe() {
    if (std::find(stack.begin(), stack.end(), this) != stack.end())
        Log::Error("Circular menu selection is not supported yet. Menu is already in the stack: {}", gameObject->name);
    // Pushed before OnOpen is raised, so its listeners already find this menu active.
    stack.push_back(this);
    _hoveredElement = PickAStartingElement();
    OnOpen.Raise();
    if (firstElement && !Contains(firstElement))
        Log::Error("DiegeticMenuController: First element is not in the list of elements. Menu: {}", gameObject->name);
}

void DiegeticMenuController::Back() {
    if (!IsCurrentMenu() || isMainMenu || stack.size() <= 1)
        return;
    // Erased before the callbacks run, so that they see the menu beneath as the active one.
    stack.erase(std::find(stack.begin(), stack.end(), this));
    if (!soundOnBack.empty() && !Sound::IsPlaying(soundOnBack))
        Sound::Play(soundOnBack);
    onBack.Raise();
    // Walks a copy, since a callback may add or remove elements, which would invalidate iterators
    // into the list itself.
    for (DiegeticMenuElement* element : std::vector(elements))
        if (element)
            element->onBackCallback.Raise();
}

void DiegeticMenuController::HoveredElementSet(DiegeticMenuElement* element) {
    _hoveredElement = element;
    if (element)
        element->RefreshHovering(true);
}

DiegeticMenuElement* DiegeticMenuController::PickAStartingElement() const {
    if (PlayerPoints())
        return nullptr;
    // With neither a first element nor any listed one this yields the null firstElement, and
    // front() is not called on an empty list.
    return firstElement || elements.empty() ? firstElement : elements.front();
}

bool DiegeticMenuController::Contains(const DiegeticMenuElement* element) const {
    return std::find(elements.begin(), elements.end(), element) != elements.end();
}

void DiegeticMenuController::AddElement(DiegeticMenuElement* element) {
    if (!Contains(element))
        elements.push_back(element);
    element->SetMyController(this);
}

void DiegeticMenuController::RemoveElement(const DiegeticMenuElement* element) {
    std::erase(elements, element);
}

// Fills the list without setting the elements' controller; Awake and AddElement do that.
void DiegeticMenuController::GetElements() {
    const auto children = gameObject->GetAllInChildren<DiegeticMenuElement>();
    elements.assign(children.begin(), children.end());
}

// Reasons are kept once each and not counted: setting the same one twice is undone by a single
// removal.
void DiegeticMenuController::NavigationDisable_SetReason(std::string_view reason) {
    if (std::ranges::find(_navigationDisabledReasons, reason) == _navigationDisabledReasons.end())
        _navigationDisabledReasons.emplace_back(reason);
}

void DiegeticMenuController::NavigationDisable_RemoveReason(std::string_view reason) {
    std::erase(_navigationDisabledReasons, reason);
}

bool DiegeticMenuController::IsBlocked() const {
    // OnCanRun is asked last, so it is not called for a menu that is covered or disabled by a
    // reason. Left unset, it does not block.
    return !IsCurrentMenu() || !_navigationDisabledReasons.empty() || (OnCanRun && !OnCanRun());
}

void DiegeticMenuController::Update() {
    // A blocked menu has its delay refilled each frame, so the full INPUT_DELAY must pass after
    // the block ends. Without it the press that closed one menu could also act in the next. A
    // delay given by SetDelay during a block is overwritten here.
    runningDelay = IsBlocked() ? INPUT_DELAY : runningDelay - Tick::Time();
    _isRunning = runningDelay <= 0;
    pointedElement = _isRunning ? DiegeticMenuElement::UnderCursor() : nullptr;
    if (!_isRunning)
        return;

    const Input input = ReadInput();
    if (!elements.empty()) {
        DiegeticMenuElement* direct = FindDirectElement();
        if (direct)
            _hoveredElement = direct;
        // Pointing takes precedence over stick and buttons. Both paths get the direct element as a
        // bool, since it is already stored as the hovered one.
        if (PlayerPoints())
            Point(input, direct);
        else if (allowButtonsNavigation)
            Navigate(input, direct);
    }
    UpdateCursorImage();
    // If a selection above has opened another menu, this one is no longer on top and Back returns
    // without effect.
    if (input.back && goBackWithButton)
        Back();
    OnRunning.Raise();
}

DiegeticMenuController::Input DiegeticMenuController::ReadInput() {
    const Vec2 axes = MenuAxes();
    // Stores the new axes while fetching the old ones. This runs only in running frames, so a
    // stick pushed over during the delay still counts as a step in the first frame after it.
    const Vec2 before = std::exchange(axisRawPrevious, axes);
    return {
        .step = {StepOf(axes.x, before.x), StepOf(axes.y, before.y)},
        .select = Pressed(InputAction::menuSelect),
        .interact = allowInteractAction && Pressed(InputAction::interact),
        .rightClick = rightMouseCanSelect && Controls::MouseButton_PressedGet(0, MouseElement::RightButton),
        .touch = Touch::ButtonDown("ClickBtn"),
        .back = Pressed(InputAction::menuBack),
    };
}

DiegeticMenuElement* DiegeticMenuController::FindDirectElement() const {
    // With the console open, key presses do not fire direct actions.
    if (ConsolePrompt::ConsoleIsEnabled())
        return nullptr;
    for (DiegeticMenuElement* element : elements)
        if (element && element->directAction != InputAction::_UNDEFINED && Pressed(element->directAction))
            return element;
    return nullptr;
}

void DiegeticMenuController::Point(const Input& input, bool direct) {
    // The ray finds elements by their controller and not by the list, so one that is not listed is
    // dropped here.
    if (!direct)
        _hoveredElement = Contains(pointedElement) ? pointedElement : nullptr;
    // A select press counts only together with a touch, while interact and right click count
    // alone. A select button pressed by itself therefore does nothing while the player points.
    if (!(direct || input.interact || input.rightClick || (input.touch && input.Any())))
        return;
    if (_hoveredElement)
        SelectHovered();
    else if (goBackIfClickNothing)
        Back();
}

void DiegeticMenuController::Navigate(const Input& input, bool direct) {
    if (!_hoveredElement) {
        // The first step or press only brings a starting element under hover; selecting it takes
        // another press.
        if (input.step != Vec2Int(0) || (input.Any() && !input.touch && !input.rightClick))
            _hoveredElement = PickAStartingElement();
        return;
    }
    // Each call starts from the element hovered at that moment, so a diagonal step chains: up and
    // right goes to the upper neighbour, then to that one's right. A missing or inactive neighbour
    // leaves the hover where it is.
    const auto move = [this](bool asked, Ref<DiegeticMenuElement> DiegeticMenuElement::*link) {
        DiegeticMenuElement* neighbour = _hoveredElement.Get()->*link;
        if (asked && neighbour && neighbour->gameObject->IsActiveInHierarchy())
            _hoveredElement = neighbour;
    };
    if (!direct) {
        move(input.step.y > 0, &DiegeticMenuElement::up);
        move(input.step.y < 0, &DiegeticMenuElement::down);
        move(input.step.x < 0, &DiegeticMenuElement::left);
        move(input.step.x > 0, &DiegeticMenuElement::right);
    }
    if (direct || input.Any())
        SelectHovered();
}

// Needs a hovered element. The element may veto its own selection, but onSelect is raised either
// way.
void DiegeticMenuController::SelectHovered() {
    _hoveredElement->Select(this);
    onSelect.Raise();
}

void DiegeticMenuController::UpdateCursorImage() const {
    if (_hoveredElement && !_hoveredElement->cursorAnim.empty()) {
        if (VirtualCursors::CursorNameGet(0) != _hoveredElement->cursorAnim)
            VirtualCursors::CursorSet(0, _hoveredElement->cursorAnim);
    } else if (VirtualCursors::CursorGet(0) != VirtualCursors::CursorGetDeafault(0)) {
        VirtualCursors::CursorSetDefault(0);
    }
}

void DiegeticMenuController::RecalculateNavigationBetweenMyElements_XZ(float yAngOffset) {
    for (DiegeticMenuElement* element : elements) {
        if (!element)
            continue;
        const auto neighbour = [&](float angle) {
            // Angles to the right straddle zero, so they are compared between -180 and 180.
            const bool use180Max = angle == 0;
            // A narrow cone is tried first and a wide one only if it is empty. With no offset, an
            // element at 60 degrees is missed by the 45 around right but found by the 80. If both
            // fail the link becomes null, replacing what was there.
            DiegeticMenuElement* near = _FindClosestElementInDir(*element, yAngOffset + angle, 45, use180Max);
            return near ? near : _FindClosestElementInDir(*element, yAngOffset + angle, 80, use180Max);
        };
        element->up = neighbour(90);
        element->down = neighbour(270);
        element->left = neighbour(180);
        element->right = neighbour(0);
    }
}

// Measures on the screen and not in the room, so the links hold for the camera's view at the time
// of the call. Needs CameraGame's first instance.
DiegeticMenuElement* DiegeticMenuController::_FindClosestElementInDir(const DiegeticMenuElement& currentElement,
                                                                      float preferredAngle, float angDifMax,
                                                                      bool use180Max) const {
    const Camera& camera = *CameraGame::firstInstance->myCamera;
    const Vec2 origin = camera.WorldToViewportPoint(currentElement.transform->Position());
    DiegeticMenuElement* closest = nullptr;
    float shortest = std::numeric_limits<float>::max();
    for (DiegeticMenuElement* other : elements) {
        if (!other || other == &currentElement)
            continue;
        const Vec2 way = Vec2(camera.WorldToViewportPoint(other->transform->Position())) - origin;
        float angle = Repeat(Util::AxisToAngle2D(way.x, way.y), 360);
        // An element at 350 degrees becomes -10, which is 10 away from right at 0 instead of 350.
        if (use180Max && angle > 180)
            angle -= 360;
        // Within the cone distance decides, not how well the angle fits; at equal distance the one
        // listed first stays.
        if (std::abs(preferredAngle - angle) <= angDifMax && glm::length(way) < shortest) {
            shortest = glm::length(way);
            closest = other;
        }
    }
    return closest;
}
