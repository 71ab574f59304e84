#include "scenes/TouchPanel.h"

#include "debug/ConsolePrompt.h"
#include "framework/CameraUiGlobal.h"
#include "framework/Tick.h"
#include "input/Controls.h"
#include "input/VirtualCursors.h"
#include "mobile/MobileTouchPanel.h"
#include "scenes/Widgets.h"
#include "ui/DialogueScript.h"

using namespace Widgets;

namespace {

constexpr int kSortingOrder = 500;
constexpr Color kControlTint = Color::white.WithAlpha(0.8f);
constexpr float kCornerButtonSize = 56;
constexpr float kMargin = 14;

constexpr float kDegreesPerDragUnit = 0.25f;
constexpr float kDegreesPerMousePixel = 0.12f;

/// The camera takes its axes as a distance after the mouse was last used, and as a speed after any other device. A
/// mouse or a finger always gives a distance, so this undoes whichever the camera is about to assume.
float AxisUnitsPerDegree() {
    const PlayerExt* player = Controls::GetPlayerByIndex(0);
    const bool takenAsDistance = player && player->lastInputKindUsed == InputKind::Mouse;
    const float degreesPerUnit = takenAsDistance ? 0.5f : 180 * Tick::Time();
    return degreesPerUnit > 0 ? 1 / degreesPerUnit : 0;
}

/// A question can come up while the walking controls are open, and is answered with the cursor.
bool MayCaptureMouse() {
    const bool pointing =
        VirtualCursors::CursorDesiredVisibilityGet(0) && DialogueScript::instance && DialogueScript::IsEnabled();
    return !pointing && !ConsolePrompt::ConsoleIsEnabled();
}

CanvasGroup* ClosedGroup(GameObject* parent, std::string name) {
    auto* group = Holder(parent, std::move(name))->gameObject->Add<CanvasGroup>();
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
    return group;
}

TouchButton* RoundButton(GameObject* parent, const std::string& name, const Box& box, std::string_view sprite) {
    // Pressing shrinks it about its pivot, which must therefore be its centre.
    GameObject* place = Holder(parent, name + "Place", box)->gameObject;
    return Picture(place, name, Fill(), sprite, kControlTint)->gameObject->Add<TouchButton>(name);
}

void BuildLookPad(GameObject* group) {
    const Box rightHalf{.anchorMin = kBottom, .anchorMax = kTopRight};
    auto* pad = Holder(group, "LookPad", rightHalf)->gameObject->Add<TouchPad>();
    pad->fingerSpeed = kDegreesPerDragUnit;
    pad->mouseSpeed = kDegreesPerMousePixel;
    pad->gain = AxisUnitsPerDegree;
    pad->mayCaptureMouse = MayCaptureMouse;
}

void BuildStick(GameObject* group) {
    // A thumb finds it without looking, so it reaches well beyond its picture.
    GameObject* area = Holder(group, "Stick", At(115, 115, 230, 230).From(kBottomLeft).Pivot(kCenter))->gameObject;
    Picture(area, "Base", At(0, 0, 140, 140), "TouchStickBase", Color::white.WithAlpha(0.55f));
    area->Add<TouchStick>()->knob =
        Picture(area, "Knob", At(0, 0, 64, 64), "TouchStickKnob", kControlTint)->rectTransform;
}

void BuildWalkingControls(MobileTouchPanel& panel) {
    GameObject* group = panel.normalCanvasGroup->gameObject;
    BuildLookPad(group);
    BuildStick(group);
    panel.clickBtn = RoundButton(group, "ClickBtn", At(-55, 65, 104, 104).From(kBottomRight), "TouchClick");
    panel.clickBtn->visible = panel.clickBtn->activated = false;

    panel.ad = Panel(group, "Ad", At(-55, 174, 104, 28).From(kBottomRight))->gameObject;
    Translated(Label(panel.ad, "Caption", Fill(8, 4), kSmallSize, kYellow), "TOUCH_PANEL_ADVERT");
    panel.ad->SetActive(false);
}

void BuildTitleButtons(MobileTouchPanel& panel) {
    GameObject* group = panel.titlePanel->gameObject;
    const auto corner = [](float x, Vec2 side) { return At(x, 36, 160, 44).From(side).Pivot(kCenter); };
    panel.privacyPolicyBtn = TextButton(group, "PrivacyPolicy", corner(94, kBottomLeft), "TOUCH_PANEL_PRIVACY_POLICY");
    panel.moreFunBtn = TextButton(group, "MoreFun", corner(-94, kBottomRight), "TOUCH_PANEL_MORE_FUN");
}

} // namespace

void BuildTouchPanel(CameraUiGlobal* global) {
    // On a canvas of its own, so that the room can still be walked while the console has hidden the interface.
    GameObject* root = CameraCanvas(global->myCamera, "TouchPanel", kSortingOrder)->gameObject;
    root->Add<TouchOnlyGroup>();
    MobileTouchPanel& panel = *root->Add<MobileTouchPanel>();
    global->mobileTouchPanel = &panel;

    panel.normalCanvasGroup = ClosedGroup(root, "Normal");
    // With the aim cross hidden the player taps the room itself, which takes no control.
    panel.aimCanvasGroup = ClosedGroup(root, "Aim");
    panel.resetLookPanel = ClosedGroup(root, "ResetLook");
    panel.titlePanel = ClosedGroup(root, "Title");
    BuildWalkingControls(panel);
    BuildTitleButtons(panel);

    // The counters have the top corners, so these stand just below them.
    const auto atRightEdge = [](float y) {
        return At(-kMargin, y, kCornerButtonSize, kCornerButtonSize).From(kTopRight);
    };
    panel.settingsBtn = RoundButton(root, "SettingsBtn", atRightEdge(-76), "TouchSettings");
    panel.backBtn = RoundButton(root, "BackBtn", atRightEdge(-76 - kCornerButtonSize - kMargin), "TouchBack");
    panel.resetBtn = RoundButton(panel.resetLookPanel->gameObject, "ResetLookBtn",
                                 At(-kMargin, 70, 72, 72).From(kBottomRight), "TouchResetLook");
}
