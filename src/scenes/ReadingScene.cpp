// What there is to read: the three posters and the magazine.

#include "framework/BounceScript.h"
#include "framework/CameraUi.h"
#include "room/MagazineUiScript.h"
#include "room/MagazinesHolderScript.h"
#include "room/PosterScript.h"
#include "room/RarityPosterScript.h"
#include "run/GameplayMaster.h"
#include "scenes/Fixtures.h"
#include "scenes/GameScene.h"
#include "scenes/Menus.h"
#include "scenes/Widgets.h"

using namespace Widgets;

namespace {

constexpr int kMagazineSortingOrder = 40;
constexpr Color kPaper = Color::Hex(0xD9CFB4), kInk = Color::Hex(0x231C14), kRedInk = Color::Hex(0x8A2414);
// Distance from the fold to the middle of either page. The cover is 768 wide and the pages are
// inset by 6 a side, leaving 756, so half a page is 189, rounded here to 190. The advert uses it
// negated.
constexpr float kPageMiddle = 190;

void BuildPoster(GameObject* anchor, PosterScript::PosterKind kind, float lineSpacing) {
    auto* poster = anchor->Add<PosterScript>();
    poster->posterKind = kind;
    poster->text = WorldTitle(anchor, 0.24f);
    poster->text->lineSpacing = lineSpacing;
}

// Three nested rects: the outer one to select, a shifter inside it, and the picture inside that.
// The bounce sits on the picture alone, so it doesn't touch the rects around it. The picture
// starts without a texture; the adverts are handed to the script separately.
void BuildAdvertPage(MagazineUiScript& magazine, GameObject* spread) {
    magazine.adSelectableRectTr = Holder(spread, "Advert", At(-kPageMiddle, 14, 304, 380));
    magazine.adPositionShifter = Holder(magazine.adSelectableRectTr->gameObject, "Shifter");
    magazine.adRawImage = RawPicture(magazine.adPositionShifter->gameObject, "Picture", Fill(), nullptr);
    magazine.adTexture_GravemintWishlist = Texture::Find("AdvertWishlist");
    magazine.adTexture_GravemintBuy = Texture::Find("AdvertBuy");
    magazine.adTexture_Marblefox = Texture::Find("AdvertMarblefox");
    magazine.adPromptText = Title(spread, "Prompt", At(-kPageMiddle, -200, 340, 32), kBodySize, kRedInk);

    magazine.adBounceScript = AddBounce(magazine.adRawImage->gameObject, 0.25f);
    magazine.adBounceScript->resetOnEnable = false;
}

void BuildCreditsPage(MagazineUiScript& magazine, GameObject* spread) {
    magazine.creditsTitleText = Title(spread, "CreditsTitle", At(kPageMiddle, 190, 320, 40), kTitleSize, kRedInk);
    Solid(spread, "Rule", At(kPageMiddle, 166, 320, 2), kInk);
    GameObject* column = Holder(spread, "Column", At(kPageMiddle, -26, 320, 368))->gameObject;
    column->Add<RectClip>();
    // The label is given no height: it hangs from the top of the column and the text runs down
    // from there. RectClip on the column cuts off whatever passes its 368 units.
    magazine.creditsBodyText = Label(column, "Credits", At(0, 0, 320, 0).From(kTop), 18, kInk, TextAlignment::Top);
}

void BuildOpenMagazine(Camera* camera) {
    Canvas* canvas = CameraCanvas(camera, "OpenMagazine", kMagazineSortingOrder);
    auto* magazine = canvas->gameObject->Add<MagazineUiScript>();
    magazine->canvasScaler = canvas;
    magazine->holder = Solid(canvas->gameObject, "Holder", Fill(-2), Color::black.WithAlpha(0.5f))->gameObject;
    magazine->magazineHolderRecTr = Holder(magazine->holder, "Slider", At(0, 0, 768, 464));
    magazine->magazineWaverRecTr =
        Solid(magazine->magazineHolderRecTr->gameObject, "Cover", Fill(), kRedInk)->rectTransform;

    GameObject* spread = Solid(magazine->magazineWaverRecTr->gameObject, "Pages", Fill(6), kPaper)->gameObject;
    // Four strips on one centre line make the shadow of the fold. Each darkens by a tenth, so the
    // outer edge gets one layer, while the middle 2 units get all four, about 1 - 0.9^4 = 0.34.
    for (const float width : {44.0f, 20.0f, 8.0f, 2.0f})
        Solid(spread, "Fold", At(0, 0, width, 452), kInk.WithAlpha(0.1f));
    BuildAdvertPage(*magazine, spread);
    BuildCreditsPage(*magazine, spread);
}

} // namespace

void BuildPosters() {
    GameObject* board = Fixture("Posters");
    BuildPoster(board->Find("SymbolsText"), PosterScript::PosterKind::symbols, 1);
    BuildPoster(board->Find("PatternsText"), PosterScript::PosterKind::patterns, 1.35f);
    // One script serves both rarity texts, so it sits on the board; symbols and patterns get a
    // script each on their own anchor.
    auto* rarities = board->Add<RarityPosterScript>();
    rarities->titleText = WorldTitle(board->Find("RarityTitle"), 0.22f);
    rarities->bodyText = WorldTitle(board->Find("RarityBody"), 0.27f);
    rarities->bodyText->lineSpacing = 0.85f;
}

void BuildMagazine(Stage& stage) {
    GameObject* pile = Fixture("Magazine")->Find("Magazines");
    // copy and readableMagazine are the same object, so the menu element below belongs to the very
    // magazine the script holds.
    GameObject* copy = pile->Add<MagazinesHolderScript>()->readableMagazine = pile->Find("Magazine");
    Menus::Element(Menus::Room(), copy, copy->Find("Collider_Magazine"), GuideType::magazineRead,
                   GameplayMaster::FCall_MagazineRead);
    BuildOpenMagazine(stage.cameras.ui->myCamera);
}
