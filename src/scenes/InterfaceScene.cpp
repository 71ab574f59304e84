/*
 * Lays out the interface of the room and connects each piece to the script that drives it.
 * BuildInterface puts the scripts on one object and the visuals on the global camera's canvas, and
 * Layers carries the two together; the memo alone gets a different canvas. The builders create
 * panels, labels and holders and store them in the scripts' fields. Creation order is drawing
 * order, both among the pieces and inside them, so moving a call changes what covers what.
 */
#include "framework/CameraUi.h"
#include "framework/CameraUiGlobal.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScreens.h"
#include "scenes/PauseMenu.h"
#include "scenes/Widgets.h"
#include "ui/DialogueScript.h"
#include "ui/GeneralUiScript.h"
#include "ui/InspectorScript.h"
#include "ui/MemoScript.h"
#include "ui/PromptGuideScript.h"
#include "ui/ScreenMenuScript.h"
#include "ui/SlotSideUIScript.h"
#include "ui/StatsScript.h"
#include "ui/TextAccessibilityController.h"

using namespace Widgets;

namespace {

constexpr int kScreenMenuSlots = 6;
/// Under the charm that pops up, and over the room.
constexpr int kMemoSortingOrder = -20;

/// The scripts live apart from the canvas, so that the game goes on while the console has hidden it.
struct Layers {
    GameObject* scripts;
    GameObject* canvas;
};

/// A label that takes whatever room its text needs, aligned on one point.
Text* FreeLabel(GameObject* parent, Vec2 side, float fontSize, TextAlignment alignment) {
    return Label(parent, "Text", At(0, 0, 0, 0).From(side), fontSize, kWhite, alignment);
}

/// The text of a panel that is sized to it. It wraps rather than reach the corners of the screen.
Text* NoticeLabel(GameObject* parent, float fontSize) {
    return Label(parent, "Text", At(0, 0, 560, 0), fontSize);
}

/// White, so that its menu alone decides how far it is dimmed.
Text* OptionLabel(GameObject* parent, std::string name, const Box& box, float fontSize) {
    return Title(parent, std::move(name), box, fontSize, Color::white);
}

void BuildCounter(CounterBox& counter, GameObject* parent, std::string name, Vec2 corner, TextAlignment alignment) {
    // Positive y is up, so the empty holder starts 100 units above the top corner it is measured
    // from, out of view.
    counter.holder = Holder(parent, std::move(name), At(0, 100, 0, 0).From(corner));
    // Back, inset and text hang from the same corner, so the tickets counter mirrors the coins
    // counter and both can grow towards the middle of the screen.
    counter.backImage = Panel(counter.holder->gameObject, "Back", At(0, 0, 40, 40).From(corner));
    GameObject* inset = Holder(counter.backImage->gameObject, "Inset", At(0, 3, 0, 0).From(corner))->gameObject;
    counter.text = FreeLabel(inset, corner, 22, alignment);
    counter.text->font = Font::SansBold();
}

void BuildCounters(GeneralUiScript& ui, GameObject* canvas) {
    ui.holder = Holder(canvas, "Counters")->gameObject;
    BuildCounter(ui.coins, ui.holder, "Coins", kTopLeft, TextAlignment::TopLeft);
    BuildCounter(ui.tickets, ui.holder, "Tickets", kTopRight, TextAlignment::TopRight);
}

void BuildTitleScreen(GeneralUiScript& ui, GameObject* canvas) {
    ui.titleScreenRectTransform = Holder(canvas, "TitleScreen");
    GameObject* title = ui.titleScreenRectTransform->gameObject;
    Solid(title, "Veil", Fill(-10), Color::black.WithAlpha(0.1f));
    Picture(title, "Halo", At(0, -140, 1100, 400), "Glow", Color::black.WithAlpha(0.85f))->preserveAspect = false;
    Picture(title, "Logo", At(0, -108, 640, 160), "Logo");
    ui.textTitleStart = Title(title, "StartPrompt", At(0, -212, 700, 44), kTitleSize, kWhite);
    ui.textTitleStart->material = &kOutlined;
    title->SetActive(false);

    // The version and the fade are children of the canvas, not of the title screen, so they stay
    // active while that is off.
    ui.textGameVersion = Label(canvas, "Version", At(0, 8, 300, 24).From(kBottom), kSmallSize, kGrey);
    ui.fadeImage = Solid(canvas, "Fade", Fill(-4), Color::black);
}

void BuildDeveloperLetter(GeneralUiScript& ui, GameObject* canvas) {
    GameObject* letter = Panel(canvas, "DeveloperLetter", At(0, 0, 680, 400))->gameObject;
    ui.developerLetterHolder = letter;
    ui.developerLetterText = Label(letter, "Text", At(0, -32, 600, 290).From(kTop), 22, kWhite, TextAlignment::Left);
    ui.developerLetterPrompt = Title(letter, "Prompt", At(0, 22, 600, 36).From(kBottom), 22, kYellow);
}

// `arrow` serves both as the holder's name and as the sprite's. `x` points away from the edge, so
// it is 10 on the left and -10 on the right.
SlotSideUIScript::Prompt BuildSidePrompt(GameObject* canvas, Vec2 side, float x, std::string_view arrow) {
    RectTransform* holder = Holder(canvas, std::string(arrow), At(x, -20, 48, 64).From(side));
    Image* back = Panel(holder->gameObject, "Back", Fill());
    Picture(holder->gameObject, "Arrow", At(0, 0, 32, 32), arrow, kOrange);
    // With the plate 64 high and the glyph 32, the centre at -52 puts the glyph's top edge at -36,
    // 4 units below the plate's bottom edge at -32.
    return {holder, back->rectTransform, Label(holder->gameObject, "Glyph", At(0, -52, 48, 32))};
}

void BuildSidePrompts(const Layers& layers) {
    auto* sides = layers.scripts->Add<SlotSideUIScript>();
    sides->leftPrompt = BuildSidePrompt(layers.canvas, kLeft, 10, "ArrowLeft");
    sides->rightPrompt = BuildSidePrompt(layers.canvas, kRightSide, -10, "ArrowRight");
}

void BuildMemo(const Layers& layers) {
    auto* memo = layers.scripts->Add<MemoScript>();
    // The panel starts without a size and doubles as the holder, so the text inside is hidden and
    // shown with it.
    memo->backImage = Panel(layers.canvas, "Memo", At(0, -10, 0, 0).From(kTop));
    memo->holder = memo->backImage->gameObject;
    memo->memoText = NoticeLabel(memo->holder, 22);
}

void BuildInspector(const Layers& layers) {
    constexpr float width = InspectorScript::kWidestText;
    auto* inspector = layers.scripts->Add<InspectorScript>();
    GameObject* holder = Holder(layers.canvas, "Inspector", At(0, -10, 0, 0).From(kTop))->gameObject;
    inspector->holder = holder;
    inspector->textBackImage = Panel(holder, "Back", At(0, 0, 0, 0).From(kTop));
    inspector->titleText = Title(holder, "Title", At(0, -10, width, 32).From(kTop), 22);
    inspector->descriptionText =
        Label(holder, "Description", At(0, -46, width, 0).From(kTop), 18, kWhite, TextAlignment::Top);
}

void BuildPromptLine(const Layers& layers) {
    auto* prompt = layers.scripts->Add<PromptGuideScript>();
    prompt->holderRect = Holder(layers.canvas, "Prompt", At(0, 8, 0, 0).From(kBottom));
    prompt->textBackImage = Panel(prompt->holderRect->gameObject, "Back", Fill());
    prompt->text = NoticeLabel(prompt->holderRect->gameObject, kBodySize);
}

void BuildScreenMenu(const Layers& layers) {
    constexpr float rowHeight = ScreenMenuScript::kOptionHeight;
    // Anchored to both top corners with a width of 0, so a row is as wide as the body, however
    // wide that becomes. `top` is the distance down from the body's top edge.
    const auto row = [](float top, float height) { return Box{{0, -top}, {0, height}, kTopLeft, kTopRight, kTop}; };

    auto* menu = layers.scripts->Add<ScreenMenuScript>();
    menu->menuHolder = Holder(layers.canvas, "ScreenMenu")->gameObject;
    menu->holderHider = Holder(menu->menuHolder, "Hider")->gameObject;
    menu->positionShifter = Holder(menu->holderHider, "Body", At(0, 0, 0, 0).Pivot(kTop));
    GameObject* body = menu->positionShifter->gameObject;
    // Reaches 150 units past each side of the body and 90 past the top and bottom, so it grows
    // with the body.
    menu->backShadowImage = Picture(body, "Shadow", Fill(-150, -90), "Glow", Color::black);
    menu->backShadowImage->preserveAspect = false;
    menu->backImage = Panel(body, "Back", Fill());
    menu->titleText = Title(body, "Title", row(10, 32), 24);
    // The title takes 10 to 42, so option 0 starts 6 units below it at 48 and each further one
    // `rowHeight` lower. The texts are stored in the same order.
    for (int i = 0; i < kScreenMenuSlots; ++i)
        menu->optionsTextArray.emplace_back(
            OptionLabel(body, fmt::format("Option{}", i), row(48 + rowHeight * static_cast<float>(i), rowHeight), 22));
}

Text* BuildAnswer(GameObject* parent, std::string name, float x) {
    // The button's bottom is pinned 8 units above the top edge of its parent, so the answers stand
    // on top of the dialogue box and do not cover the page.
    GameObject* button = Panel(parent, std::move(name), At(x, 8, 170, 52).From(kTop).Pivot(kBottom))->gameObject;
    return OptionLabel(button, "Text", Fill(), 24);
}

void BuildDialogueBox(const Layers& layers) {
    auto* dialogue = layers.scripts->Add<DialogueScript>();
    GameObject* box = Holder(layers.canvas, "Dialogue", At(0, 14, 700, 112).From(kBottom))->gameObject;
    dialogue->holder = box;
    dialogue->backImageRectTransform = Panel(box, "Back", Fill())->rectTransform;
    dialogue->pagePlayer = TypedLabel(box, "Page", Fill(26, 12), 22);
    dialogue->pagePlayer->gameObject->Add<TextAccessibilityController>();

    dialogue->answersHolder = Holder(box, "Answers")->gameObject;
    // With 170 units of width around -100 and 100, the buttons end at -15 and 15, which leaves 30
    // between them.
    dialogue->answerPromptsPlayer_Yes = BuildAnswer(dialogue->answersHolder, "Yes", -100);
    dialogue->answerPromptsPlayer_No = BuildAnswer(dialogue->answersHolder, "No", 100);
    dialogue->answersHolder->SetActive(false);
}

/// A double rule with a skull in each corner, like a certificate's.
void BuildBorder(GameObject* page) {
    constexpr Color brass = Color::Hex(0xA8763A);
    // Each pair is margin and thickness. The outer rule covers 18 to 21 units from the edge and
    // the inner one 25 to 26, so 4 units stay clear between them.
    for (const auto& [margin, width] : {std::pair{18.0f, 3.0f}, {25.0f, 1.0f}}) {
        GameObject* rule = Holder(page, "Rule", Fill(margin))->gameObject;
        for (const float end : {0.0f, 1.0f}) {
            // `end` sets both anchor and pivot, so the rule's thickness lies inside the margin at
            // either edge: 0 gives the bottom line and 1 the top.
            Solid(rule, "Across", {{0, 0}, {0, width}, {0, end}, {1, end}, {0.5f, end}}, brass);
            Solid(rule, "Down", {{0, 0}, {width, 0}, {end, 0}, {end, 1}, {end, 0.5f}}, brass);
        }
    }
    GameObject* inside = Holder(page, "Corners", Fill(36))->gameObject;
    for (const Vec2& corner : {kTopLeft, kTopRight, kBottomLeft, kBottomRight})
        Picture(inside, "Skull", At(0, 0, 40, 40).From(corner), "SkullSymbolWhite64", brass);
}

void BuildStatistics(const Layers& layers) {
    auto* stats = layers.scripts->Add<StatsScript>();
    stats->backdrop = Solid(layers.canvas, "Statistics", Fill(-4), Color::black);
    stats->statsHolder = stats->backdrop->gameObject;
    BuildBorder(stats->statsHolder);
    // Hung from the top, so that nothing moves when the prompt appears.
    stats->statsText = Label(stats->statsHolder, "Text", At(0, -20, 800, 480), 24, kWhite, TextAlignment::Top);
    stats->statsText->lineSpacing = 1.25f;
}

} // namespace

// Each piece is drawn over those before it.
void BuildInterface(Stage& stage) {
    const Layers layers{GameObject::Create("Interface"), stage.cameras.global->myCanvas->gameObject};
    auto* ui = layers.scripts->Add<GeneralUiScript>();
    BuildCounters(*ui, layers.canvas);
    BuildSidePrompts(layers);
    BuildMemo({layers.scripts, CameraCanvas(stage.cameras.ui->myCamera, "MemoCanvas", kMemoSortingOrder)->gameObject});
    BuildInspector(layers);
    BuildPromptLine(layers);
    BuildPauseMenu(layers.canvas);
    // The fade made here covers the pieces built on this canvas so far, the pause menu among them.
    // The letter, screen menu, dialogue and statistics come later and so stay visible over a black
    // screen.
    BuildTitleScreen(*ui, layers.canvas);
    BuildDeveloperLetter(*ui, layers.canvas);
    BuildScreenMenu(layers);
    BuildDialogueBox(layers);
    BuildStatistics(layers);
    // The room queues what the loading scene is to show.
    BuildLoadingNotices(layers.canvas);
}
