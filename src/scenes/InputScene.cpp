#include "scenes/InputScene.h"

#include "engine/scene/World.h"
#include "engine/system/Screen.h"
#include "framework/FrameAnimator.h"
#include "input/Controls.h"
#include "input/PromptsMaster.h"
#include "input/VirtualCursors.h"
#include "scenes/Widgets.h"

using namespace Widgets;

namespace {

constexpr int kOverlaySortingOrder = 20000;
constexpr int kCursorSortingOrder = 30000; // Over everything that can be pointed at.
constexpr float kCursorSize = 48;

Image* BuildCursorImage(GameObject* parent) {
    Image* image = nullptr;
    World::Assemble([&] {
        image = Picture(parent, "Cursor", At(0, 0, kCursorSize, kCursorSize), "Cursor");
        auto* animator = image->gameObject->Add<FrameAnimator>();
        animator->autoPause = false;
        animator->animations = {FrameAnimation::Create("Cursor", {"Cursor"}),
                                FrameAnimation::Create("CursorPoint", {"CursorPoint"})};
        animator->defaultAnimation = animator->animations.front();
    });
    return image;
}

void BuildCursor(GameObject* lasting) {
    auto* cursors = OverlayCanvas(lasting, "Virtual Cursors", kCursorSortingOrder)->gameObject->Add<VirtualCursors>();
    cursors->cursorImageTemplate = BuildCursorImage;
    // The canvas already grows with the picture, so the monitor's size must not scale the cursor again.
    cursors->referenceResolution = Vec2(Screen::NativeWidth(), Screen::NativeHeight());
}

void BuildPrompts(GameObject* lasting) {
    GameObject* canvas = OverlayCanvas(lasting, "Prompts", kOverlaySortingOrder)->gameObject;
    Text* states =
        Label(canvas, "Action States", At(-8, -8, 200, 524).From(kTopRight), 13, kWhite, TextAlignment::TopRight);
    states->material = &kOutlined;
    states->gameObject->SetActive(false);
    canvas->Add<PromptsMaster>()->_debugActionStatesText = states;
}

} // namespace

void BuildInput(GameObject* lasting) {
    GameObject::Create("Controls", lasting)->Add<Controls>();
    BuildPrompts(lasting);
    BuildCursor(lasting);
}
