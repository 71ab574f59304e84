/*
 * Builds a small separate stage for the reels and the screen's messages, and films it with an
 * orthographic camera into the texture that the cabinet's window shows. The reels, their squares
 * and veils hang under a "Game" object, while the backdrop, notices and scores hang on the stage
 * itself, each group on flat sheets ordered by depth. BuildWindow puts this together and stores
 * the reels and screen in the machine before it returns the texture. The symbols are not placed
 * here: SymbolTemplates supplies recipes that build them on demand, and the strips are positioned
 * to suit their raised faces.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "scenes/SlotScene.h"
#include "scenes/Widgets.h"
#include "slot/FlashScreenSlot.h"
#include "slot/SlotBackgroundScript.h"
#include "slot/SlotMachineScript.h"
#include "slot/SlotReels.h"
#include "slot/SlotScreen.h"
#include "slot/SymbolScript.h"

using namespace Widgets;

namespace {

// Must keep the proportions of kWindowPixels: 2.6 / 1.56 and 640 / 384 are both 5:3, which gives
// about 246 pixels to a unit in both directions.
constexpr Vec2 kWindow{2.6f, 1.56f};
constexpr Vec2Int kWindowPixels{640, 384};
// Serves as the width of a column as well as the height of a row, so cells are square.
constexpr float kCell = SlotReels::COLUMN_VERTICAL_UNIT;
/// The rules place scores and effects for a symbol whose origin is this far below its middle...
constexpr float kSymbolLift = 0.3f;
/// ...and for a window whose middle is this far above the origin of the scores.
constexpr float kWindowLift = 0.2f;

constexpr Color kDrum = Color::Hex(0x10201E);
constexpr Color kBrass = Color::Hex(0x8A6426);
constexpr Color kInk = Color::Hex(0x1A0604);
// The labels and the screen keep pointers to these two materials, so they have to outlive the
// builders.
constexpr FontMaterial kScoreYellow{.face = kYellow, .outline = kInk, .outlineWidth = 0.09f};
constexpr FontMaterial kScoreOrange{.face = kOrange, .outline = kInk, .outlineWidth = 0.09f};

/// The sheets of the window, from back to front. The symbols stand at depth 0, and their effects at 5 and order 0.
struct Sheet {
    const char* name;
    // Measured along kForward, away from the camera. The camera stands at -15 and sees 30 far, so
    // a sheet deeper than 15 would vanish.
    float depth;
    int sortingOrder;
};
constexpr Sheet kBackdrop{"Backdrop", 9, -2}, kSquares{"Squares", 8, -1}, kFront{"Front", -4, 1},
    kNotices{"Notices", -6, 2}, kScores{"Scores", -10, 3};

GameObject* AddSheet(GameObject* parent, const Sheet& sheet) {
    auto* canvas = GameObject::Create(sheet.name, parent)->Add<Canvas>(Canvas::Mode::World);
    canvas->rectTransform->SetSizeDelta(kWindow);
    canvas->transform->SetLocalPosition(kForward * sheet.depth);
    canvas->sortingOrder = sheet.sortingOrder;
    return canvas->gameObject;
}

// Column 2 is the middle one, at x = 0. Fractions are welcome: -0.5 gives -2.5 cells, the left
// edge of column 0.
float ColumnX(float column) {
    return (column - 2) * kCell;
}

// Row 0 is the top row: y = 0, 1 and 2 give heights of +1, 0 and -1 cell.
Box CellBox(Cell cell) {
    return At(ColumnX(static_cast<float>(cell.x)), static_cast<float>(1 - cell.y) * kCell, kCell, kCell);
}

/// Holds a reel back for a moment, lets it run down, and has it overshoot and settle as it is heard to stop.
float ReelCurve(float progress) {
    // The result is the share of the run still to go: 1 at the start, 0 at rest. Above 1 the reel
    // is pulled back, and below 0 it has gone too far. The three pieces meet at 1 when progress is
    // 0.06 and at -0.006 when it is 0.95, so changing one piece alone makes the reel jump.
    constexpr float windUp = 0.06f, arrival = 0.95f, recoil = 0.005f, overshoot = 0.006f;
    if (progress < windUp)
        return 1 + recoil * std::sin(kPi * progress / windUp);
    // Smoothstep begins flat, so the reel halts at its furthest point and then eases back to
    // exactly 0.
    if (progress > arrival)
        return -overshoot * (1 - glm::smoothstep(arrival, 1.0f, progress));
    // Runs from 1 down to 0 across the spin proper. At progress 0.505 it is 0.5, the blend gives
    // 0.325 and the result is about 0.321. The 30% of straight line in the blend keeps the reel
    // moving at arrival, where the square alone would creep to a stop.
    const float left = (arrival - progress) / (arrival - windUp);
    return Lerp(-overshoot, 1.0f, Lerp(left, left * left, 0.7f));
}

TexturePtr BuildCamera(GameObject* stage) {
    auto* camera = GameObject::Create("ReelCamera", stage)->Add<Camera>();
    camera->transform->SetLocalPosition(kForward * -15.0f);
    camera->orthographic = true;
    // Half the height of the view. The width follows from the texture's proportions: 1.56 * 640 /
    // 384 = 2.6, the whole window.
    camera->orthographicSize = kWindow.y / 2;
    camera->farClipPlane = 30;
    camera->cullingMask = 1 << SlotScene::kReelLayer;
    camera->backgroundColor = kDrum;
    // No lamp stands on this stage, so the symbols depend on this light.
    camera->ownAmbientLight = Color::white;
    camera->targetTexture = std::make_shared<RenderTexture>(kWindowPixels.x, kWindowPixels.y, FilterMode::Bilinear);
    return camera->targetTexture;
}

void BuildBackdrop(GameObject* sheet) {
    auto* background = sheet->Add<SlotBackgroundScript>();
    for (float column = 0; column < MAX_COLUMNS; ++column) {
        RawImage* lattice = RawPicture(sheet, "Lattice", At(ColumnX(column), 0, kCell, kWindow.y),
                                       Texture::Find("SlotBackground"), Color::white.WithAlpha(0.55f));
        // The height counts the cells that fit in the window, so the texture repeats once per cell
        // instead of being stretched over the column.
        lattice->uvRect = {0, 0, 1, kWindow.y / kCell};
        background->rawImages.emplace_back(lattice);
    }
}

void BuildDividers(GameObject* sheet) {
    // Starts half a column early to catch both outer edges: five columns would give -0.5 to 4.5,
    // six lines. The wide black strip comes first so that the thin brass one lies on top.
    for (float gap = -0.5f; gap < MAX_COLUMNS; ++gap) {
        Solid(sheet, "Gap", At(ColumnX(gap), 0, 0.04f, kWindow.y), Color::black);
        Solid(sheet, "Divider", At(ColumnX(gap), 0, 0.012f, kWindow.y), kBrass);
    }
}

SlotReels* BuildReels(GameObject* stage, GameObject* game) {
    auto* reels = stage->Add<SlotReels>();
    reels->spinAnimationCurve = ReelCurve;

    // A symbol's face is raised by kSymbolLift above its origin. Taking that off here puts the
    // middle of a symbol at the strip's origin exactly on the middle of the top row.
    GameObject* strips = Holder(game, "Strips", At(0, kCell - kSymbolLift, 0, 0))->gameObject;
    for (int x = 0; x < MAX_COLUMNS; ++x)
        reels->columnsRectTr[x] = Holder(strips, "Strip", At(ColumnX(static_cast<float>(x)), 0, 0, 0));

    GameObject* behind = AddSheet(game, kSquares);
    GameObject* front = AddSheet(game, kFront);
    // The dividers come before the squares of the same sheet, so that a scored square covers them.
    // In the front sheet the veil likewise comes before the replacement square, which stays
    // undimmed.
    BuildDividers(behind);
    for (const Cell& cell : kAllCells) {
        reels->scoreSquares[CellIndex(cell)] = Picture(behind, "Scored", CellBox(cell), "SlotScoreSquare")->gameObject;
        reels->veils[CellIndex(cell)] = Solid(front, "Veil", CellBox(cell), Color::black.WithAlpha(0.45f))->gameObject;
        reels->replacementSquaresRectTr[CellIndex(cell)] =
            Picture(front, "Replaced", CellBox(cell), "SlotReplacementSquare")->rectTransform;
    }
    // Only its two ends show anything.
    for (const float end : {0.0f, 1.0f}) {
        // Each strip covers an eighth of the window and samples the matching eighth of the
        // texture: 0 to 0.125 at the bottom, 0.875 to 1 at the top. The shade thus looks as if the
        // picture filled the window.
        constexpr float share = 0.125f;
        RawPicture(front, "Shade", At(0, 0, kWindow.x, kWindow.y * share).From({0.5f, end}),
                   Texture::Find("SlotReelShade"))
            ->uvRect = {0, end * (1 - share), 1, share};
    }
    return reels;
}

Text* ScoreLabel(GameObject* parent, const Box& box, float fontSize) {
    Text* label = Title(parent, "Score", box, fontSize, Color::white);
    label->material = &kScoreOrange;
    label->lineSpacing = 0.85f;
    return label;
}

/// A dark band across the window, edged in gold.
Text* Banner(GameObject* sheet, std::string name, float height) {
    GameObject* band =
        Solid(sheet, std::move(name), At(0, 0, kWindow.x, height), kNearBlack.WithAlpha(0.88f))->gameObject;
    for (const Vec2& side : {kTop, kBottom})
        Solid(band, "Edge", At(0, 0, kWindow.x, 0.02f).From(side), kOrange);
    band->SetActive(false);
    // Must stay a direct child of the band: BuildNotices gets the text back and finds the holder
    // to show or hide through its parent.
    return ScoreLabel(band, Fill(0.12f, 0.04f), 0.32f);
}

void BuildNotices(SlotScreen* screen, GameObject* sheet) {
    screen->titleScreenRawImage = RawPicture(sheet, "Title", At(0, 0, 2.4f, 1.44f), Texture::Find("SlotTitle"));

    auto* flash = sheet->Add<FlashScreenSlot>();
    // As tall as it is wide, so it reaches past the top and bottom of the window. It has no
    // texture yet and stays disabled until one is wanted.
    flash->myImage = RawPicture(sheet, "Flash", At(0, 0, kWindow.x, kWindow.x), nullptr);
    flash->myImage->SetEnabled(false);

    screen->textSpinWin = Banner(sheet, "SpinWin", 0.9f);
    screen->spinWinScreenHolder = screen->textSpinWin->gameObject->Parent();
    screen->textNoMoreCoins = Banner(sheet, "NoMoreSpins", 1);
    screen->noMoreSpinsScreenHolder = screen->textNoMoreCoins->gameObject->Parent();
}

SlotScreen* BuildScreen(GameObject* stage, GameObject* game) {
    auto* screen = stage->Add<SlotScreen>();
    screen->gameUiHolder = game;
    screen->fontMaterial_ScoreYellow = &kScoreYellow;
    screen->fontMaterial_ScoreOrange = &kScoreOrange;
    BuildBackdrop(AddSheet(stage, kBackdrop));
    BuildNotices(screen, AddSheet(stage, kNotices));

    // Lowering the origin by kWindowLift makes a score placed at height 0.2 appear in the middle
    // of the window.
    GameObject* scores = Holder(AddSheet(stage, kScores), "Origin", At(0, -kWindowLift, 0, 0))->gameObject;
    Image* plate = Panel(scores, "Plate", At(0, 0, 0, 0));
    plate->color.a = 0.78f;
    // 2.6 / 640, about 0.004 units, is the size of one pixel in the window's texture.
    plate->borderScale = kWindow.x / kWindowPixels.x;
    screen->scorePlate = plate->rectTransform;
    // Narrow enough to stay in the window at the size of the greatest jackpot.
    screen->scoreText = ScoreLabel(plate->gameObject, At(0, 0, 1.9f, 0), 0.29f);
    return screen;
}

GameObject* Decoration(GameObject* face, std::string_view model) {
    GameObject* decoration = LoadModel(fmt::format("symbols/{}", model), face);
    // Well in front, so that a spinning symbol does not cut through it.
    decoration->transform->SetLocalPosition(kForward * -0.5f);
    return decoration;
}

GameObject* BuildSymbol(SymbolKind kind) {
    GameObject* root = GameObject::Create("Symbol");
    // The durizo has no model of its own and borrows the clover's, but its script and its template
    // still carry its own kind.
    const std::string model = fmt::format("symbols/{}", kind == SymbolKind::durizo ? "clover" : EnumName(kind));
    GameObject* face = LoadModel(model, root);
    face->transform->SetLocalPosition(kUp * kSymbolLift);

    // The outline circles in the units of the animator's parent. Small ones keep it close to the symbol.
    constexpr float orbitScale = 0.35f;
    GameObject* orbit = GameObject::Create("Orbit", face);
    orbit->transform->SetLocalScale({orbitScale, orbitScale, 1});
    auto* animator = face->Find("Animator")->Add<Animator>();
    // The two scales cancel, so the symbol keeps its size while movement inside the orbit shrinks:
    // a shift of 0.1 becomes 0.035. Passing false keeps the local transform, which the animation
    // works in.
    animator->transform->SetParent(orbit->transform, false);
    animator->transform->SetLocalScale({1 / orbitScale, 1 / orbitScale, 1});
    animator->AddEmptyState("rest");
    animator->AddModelStates(model);
    // The transitions go by name, so the model file has to bring a state called playAnim.
    animator->AddTriggerTransition(Animator::kAnyState, "playAnim", "playAnim");
    animator->AddExitTransition("playAnim", "rest");

    auto* symbol = root->Add<SymbolScript>();
    symbol->kind = kind;
    // A symbol is made from its template, outside the stage, so it carries the layer that the reel
    // camera films.
    symbol->layer = SlotScene::kReelLayer;
    symbol->modifierHolder_Golden = Decoration(face, "ModifierGolden");
    symbol->modifierHolder_Chain = Decoration(face, "ModifierChain");
    symbol->modifierHolder_Ticket = Decoration(face, "ModifierTicket");
    return root;
}

} // namespace

TexturePtr SlotScene::BuildWindow(SlotMachineScript* machine) {
    GameObject* stage = GameObject::Create("ReelStage");
    stage->layer = kReelLayer;
    GameObject* game = GameObject::Create("Game", stage);
    machine->reels = BuildReels(stage, game);
    machine->screen = BuildScreen(stage, game);
    return BuildCamera(stage);
}

std::vector<Template> SlotScene::SymbolTemplates() {
    std::vector<Template> templates;
    // The kind is captured by value because the recipe runs long after this loop variable is gone.
    for (const SymbolKind kind : EnumRange(SymbolKind::count))
        templates.push_back({SymbolScript::GetPrefabName(kind), [kind] { return BuildSymbol(kind); }});
    return templates;
}
