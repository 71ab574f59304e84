/*
 * Builds two things under one parent object: an overlay canvas carrying the ConsolePrompt and the
 * labels given to it, and a FontsMaster with its normal and dyslexic lists. The pieces are made
 * here and handed over through public fields. The "Fps" label hangs on the canvas and not on the
 * console's holder, so it does not depend on whether the holder is active.
 */
#include "scenes/TextServices.h"

#include "debug/ConsolePrompt.h"
#include "framework/FontsMaster.h"
#include "scenes/Widgets.h"

using namespace Widgets;

namespace {

/// Over everything, the cursor included.
constexpr int kConsoleSortingOrder = 31000;
constexpr float kConsoleHeight = 400;
constexpr float kInputHeight = 26;
constexpr float kMargin = 10;

// Starts from the common label and turns its shrinking off, so the letters keep their size however
// much text comes in.
Text* ConsoleLabel(GameObject* parent, std::string name, const Box& box, Color color, TextAlignment alignment) {
    Text* label = Label(parent, std::move(name), box, kSmallSize, color, alignment);
    label->font = Font::Pixel();
    label->shrinkToFit = false;
    return label;
}

void BuildConsole(GameObject* master) {
    const Canvas* canvas = OverlayCanvas(master, "ConsolePrompt", kConsoleSortingOrder);
    // In the canvas's own units: at 960 across, the output and input come out 960 - 2 * 10 = 940
    // wide.
    const float width = canvas->referenceResolution.x;
    auto* console = canvas->gameObject->Add<ConsolePrompt>();

    GameObject* holder =
        Solid(canvas->gameObject, "Console", At(0, 0, width, kConsoleHeight).From(kTop), kNearBlack.WithAlpha(0.94f))
            ->gameObject;
    Solid(holder, "Edge", At(0, 0, width, 1).From(kBottom), kOrange);
    console->consoleHolder = holder;
    // The newest line stands at the bottom, and the oldest leave by the top of the screen.
    console->outputText =
        ConsoleLabel(holder, "Output", At(0, 0, width - 2 * kMargin, kConsoleHeight - kInputHeight).From(kTop), kWhite,
                     TextAlignment::BottomLeft);
    // This text neither shrinks nor stops growing at its box, so the lines that overflow have to
    // be clipped.
    console->outputText->gameObject->Add<RectClip>();
    // The output takes the upper 400 - 26 = 374 units, which leaves the foot of the holder for
    // this line. It is raised by 2 to clear the edge line, which is 1 high.
    console->inputText = ConsoleLabel(holder, "Input", At(0, 2, width - 2 * kMargin, kInputHeight).From(kBottom),
                                      kYellow, TextAlignment::Left);
    console->inputText->wrap = false;
    console->fpsText = ConsoleLabel(canvas->gameObject, "Fps", At(-kMargin, -4, 120, 20).From(kTopRight), kVerdigris,
                                    TextAlignment::Right);
    console->fpsText->material = &kOutlined;
}

void BuildFontsMaster(GameObject* master) {
    auto* fonts = GameObject::Create("FontsMaster", master)->Add<FontsMaster>();
    fonts->fontsNormal = {Font::Sans()};
    fonts->fontsDyslexic = {Font::Dyslexic()};
    // A material is independent of the font, so each is its own partner.
    fonts->fontMaterialsNormal = fonts->fontMaterialsDyslexic = {&kOutlined, &kOutlinedYellow, &kOutlinedOrange};
}

} // namespace

void BuildTextServices(GameObject* master) {
    BuildConsole(master);
    BuildFontsMaster(master);
}
