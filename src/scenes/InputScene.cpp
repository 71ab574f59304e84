/*
 * Builds the input layer under one lasting parent: the controls, an overlay for the button
 * prompts, and the virtual cursor. The cursor's picture is not made here but by a function handed
 * to VirtualCursors. The prompts script is added first, and its own name tables then decide which
 * sprites it receives.
 */
#include "scenes/InputScene.h"

#include "engine/scene/World.h"
#include "engine/system/Screen.h"
#include "framework/FrameAnimator.h"
#include "input/Controls.h"
#include "input/PromptsMaster.h"
#include "input/VirtualCursors.h"
#include "scenes/Widgets.h"

#include <set>

using namespace Widgets;

namespace {

constexpr int kOverlaySortingOrder = 20000;
constexpr int kCursorSortingOrder = 30000; // Over everything that can be pointed at.
constexpr float kCursorSize = 48;

Image* BuildCursorImage(GameObject* parent) {
    Image* image = nullptr;
    // The picture and its animator are filled in within one Assemble call. `image` is captured by
    // reference so that it can be returned afterwards.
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

/// Each sprite that the glyph tables name, once.
std::vector<SpritePtr> GlyphSprites(const PromptsMaster& prompts) {
    // The tables can share names, so a set drops the repeats: a name in both the Xbox and PS4
    // tables yields one sprite.
    std::set<std::string, std::less<>> names;
    for (const PromptsMaster::Names* table :
         {&prompts.promptSpriteNames_Keyboard, &prompts.promptSpriteNames_Mouse,
          &prompts.promptSpriteNames_Joystick_Xbox, &prompts.promptSpriteNames_Joystick_PS4,
          &prompts.promptSpriteNames_Joystick_PS5, &prompts.promptSpriteNames_Joystick_NintendoSwitch})
        names.insert(table->begin(), table->end());
    std::vector<SpritePtr> sprites;
    for (const std::string& name : names) {
        // A name without a sprite is skipped, so the result can be shorter than the set.
        if (SpritePtr sprite = Sprite::Find(name))
            sprites.push_back(std::move(sprite));
    }
    return sprites;
}

void BuildPrompts(GameObject* lasting) {
    GameObject* canvas = OverlayCanvas(lasting, "Prompts", kOverlaySortingOrder)->gameObject;
    Text* states =
        Label(canvas, "Action States", At(-8, -8, 200, 524).From(kTopRight), 13, kWhite, TextAlignment::TopRight);
    states->material = &kOutlined;
    // Hidden to begin with, though the script keeps a reference to it.
    states->gameObject->SetActive(false);
    auto* prompts = canvas->Add<PromptsMaster>();
    prompts->_debugActionStatesText = states;
    prompts->inputSprites = GlyphSprites(*prompts);
}

} // namespace

void BuildInput(GameObject* lasting) {
    GameObject::Create("Controls", lasting)->Add<Controls>();
    BuildPrompts(lasting);
    BuildCursor(lasting);
}
