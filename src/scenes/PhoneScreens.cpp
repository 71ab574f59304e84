/*
 * Builds the two phone screens on canvases of the interface camera. Both place a heading, a column
 * of cards and framed buttons with the same constants and helpers; the call screen adds a 3D
 * handset and a shade on the game camera, the toy phone a page with three buttons. The builders
 * fill the scripts' references and link the buttons to their neighbours, which needs the buttons
 * on both ends to exist. HolyLook is open to other files and gives a copy of a material with sheen
 * and emission.
 */
#include "scenes/PhoneScreens.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "framework/CameraGame.h"
#include "framework/CameraUi.h"
#include "phone/PhoneAbilityUiScript.h"
#include "phone/PhoneUiButton.h"
#include "phone/PhoneUiScript.h"
#include "phone/ToyPhoneUIButtonScript.h"
#include "phone/ToyPhoneUIScript.h"
#include "run/RunRecord.h"
#include "scenes/Widgets.h"

using namespace Widgets;

namespace {

// Both screens list their cards in a column on the right, clear of the corner buttons of a touch screen.
constexpr float kColumnX = 90, kColumnWidth = 620;
constexpr float kCardHeight = 92, kCardPitch = 98, kFirstCardY = 80;
// The heading spans 134 to 202, so it ends 8 units above the first card, whose top edge is at 126.
constexpr float kHeadingY = 168, kHeadingHeight = 68;
constexpr float kSideX = -352;

// Rows are 98 apart and 92 high, which leaves gaps of 6: centres at 80, -18 and -116. A third card
// ends at -162, clear of the toy phone's buttons at -181, but a fourth would overlap them.
Box CardBox(int row) {
    return At(kColumnX, kFirstCardY - kCardPitch * static_cast<float>(row), kColumnWidth, kCardHeight);
}

void DressCard(GameObject* panel, Ref<Image>& icon, Ref<Text>& title, Ref<Text>& description) {
    constexpr float kTextX = 96, kTextWidth = kColumnWidth - kTextX - 14;
    icon = Picture(panel, "Icon", At(8, 0, 78, 78).From(kLeft), "");
    // The name stops 44 units short of the description's right edge. It ends at 562, just where
    // the toy phone's 44-wide number label begins.
    title = Title(panel, "Name", At(kTextX, -5, kTextWidth - 44, 28).From(kTopLeft), 22, kOrange, TextAlignment::Left);
    description = Label(panel, "Description", At(kTextX, 7, kTextWidth, 52).From(kBottomLeft), 18, kWhite,
                        TextAlignment::TopLeft);
}

/// A panel with a glow behind it, for `button` to light up. Answers the panel.
Image* DressButton(PhoneScreenButton* button, int index) {
    button->buttonIndex = index;
    // Made before the face, so it lies behind it and reaches 3 units past it on each side.
    button->highlightImage = Solid(button->gameObject, "Highlight", Fill(-3), kYellow);
    return Panel(button->gameObject, "Face", Fill());
}

PhoneUiButton* CallButton(GameObject* parent, std::string name, const Box& box, int index) {
    auto* button = Holder(parent, std::move(name), box)->gameObject->Add<PhoneUiButton>();
    button->vibrateImage = DressButton(button, index);
    return button;
}

void BuildCallButtons(PhoneUiScript* screen) {
    PhoneUiButton* back =
        CallButton(screen->uiHolder, "CallBack", At(kSideX, -232, 220, 48), PhoneUiButton::BACK_INDEX);
    PhoneUiButton* reroll =
        CallButton(screen->uiHolder, "CallReroll", At(kSideX, -174, 220, 48), PhoneUiButton::REROLL_INDEX);
    screen->backButtonText = Label(back->gameObject, "Caption", Fill(10, 4));
    screen->rerollButtonText = Label(reroll->gameObject, "Caption", Fill(10, 4));
    back->upButton = reroll;
    reroll->downButton = back;

    PhoneUiButton* above = nullptr;
    // Links each offer to the one before it. With three offers, 0 leads down to 1 and 1 to 2, and
    // the way up is the reverse; the ends are left open. Left from each offer goes to reroll,
    // while right from back or reroll goes to offer 0.
    for (int offer = 0; offer < RunRecord::kMostPhoneOffers; ++offer) {
        PhoneUiButton* button = CallButton(screen->uiHolder, fmt::format("CallOffer{}", offer), CardBox(offer),
                                           PhoneUiButton::ABILITY_INDEX_OFFSET + offer);
        auto* card = button->gameObject->Add<PhoneAbilityUiScript>();
        card->abilityIndex = offer;
        DressCard(button->gameObject, card->iconRenderer, card->titleText, card->descriptionText);

        button->leftButton = reroll;
        button->upButton = above;
        if (above)
            above->downButton = button;
        else
            back->rightButton = reroll->rightButton = button;
        above = button;
    }
}

/// Dims the room, but not the handset, which the interface camera draws over it.
void BuildShade(GameObject* holder, Camera* gameCamera) {
    GameObject* canvas = CameraCanvas(gameCamera, "CallShade", 0, 0.5f)->gameObject;
    // Moved under the holder to be shown and hidden with the rest of the call, though another
    // camera draws it.
    canvas->transform->SetParent(holder->transform);
    Solid(canvas, "Shade", Fill(-40), Color::black.WithAlpha(0.62f));
}

void BuildHandset(PhoneUiScript* screen) {
    GameObject* slider = GameObject::Create("HandsetSlider", screen->holder);
    GameObject* swayer = GameObject::Create("HandsetSwayer", slider);
    // The offset is on the inner object, so the slider's own position stays free for movement and
    // the swayer can turn about the handset's place.
    swayer->transform->SetLocalPosition({kSideX, 35, 150});
    GameObject* handset = LoadModel("props/Handset", swayer);
    // Has to follow the load, as it reaches only the nodes that exist by then.
    handset->SetLayerRecursively(screen->holder->layer);
    handset->transform->SetLocalEuler({0, 115, -8});
    handset->transform->SetLocalScale(Vec3(215));

    screen->phoneHolder = slider->transform;
    screen->phoneRotatorHolder = swayer->transform;
    screen->cornettaMeshRenderer = handset->GetInChildren<MeshRenderer>();
    screen->cornettaMaterial_999 = HolyLook(*screen->cornettaMeshRenderer->SharedMaterial());
}

ToyPhoneUIButtonScript* ToyButton(ToyPhoneUIScript* screen, std::string name, int column,
                                  void (ToyPhoneUIScript::*request)()) {
    // Columns 0 to 2 are centred at -122, 90 and 302. At 196 wide they leave gaps of 16 and
    // together span -220 to 400, the same as a card.
    const Box box = At(kColumnX + 212 * static_cast<float>(column - 1), -205, 196, 48);
    auto* button =
        Holder(screen->visualsAndButtonnsHolder, std::move(name), box)->gameObject->Add<ToyPhoneUIButtonScript>();
    screen->imagesToShake.push_back(DressButton(button, column)->rectTransform);
    button->myText = Label(button->gameObject, "Caption", Fill(10, 4));
    button->highlightSound = "SoundToyPhoneHover";
    button->onSelect.Add(screen, request);
    return button;
}

void BuildToyButtons(ToyPhoneUIScript* screen) {
    screen->backButton = ToyButton(screen, "ToyBack", 0, &ToyPhoneUIScript::ButtonRequest_Exit);
    screen->previousButton = ToyButton(screen, "ToyPrevious", 1, &ToyPhoneUIScript::ButtonRequest_PagePrevious);
    screen->nextButton = ToyButton(screen, "ToyNext", 2, &ToyPhoneUIScript::ButtonRequest_PageNext);
    // Previous is the middle button, so it is the neighbour of both others. The row is not linked
    // round from end to end.
    screen->backButton->rightButton = screen->nextButton->leftButton = screen->previousButton;
    screen->previousButton->leftButton = screen->backButton;
    screen->previousButton->rightButton = screen->nextButton;
}

} // namespace

MaterialPtr HolyLook(const Material& plain) {
    // Works on a clone, since the material passed in may be shared by other meshes.
    MaterialPtr holy = plain.Clone();
    holy->shader = "Sheen";
    holy->SetColor("_SheenColor", Color::Hex(0xFFF0B0, 0.85f));
    holy->SetColor("_Emission", Color::Hex(0x403818));
    return holy;
}

void BuildCallScreen(const SceneCameras& cameras) {
    GameObject* canvas = CameraCanvas(cameras.ui->myCamera, "CallScreen")->gameObject;
    auto* screen = canvas->Add<PhoneUiScript>();
    screen->holder = Holder(canvas, "Call")->gameObject;
    BuildShade(screen->holder, cameras.game->myCamera);
    BuildHandset(screen);

    screen->uiHolder = Holder(screen->holder, "Offers")->gameObject;
    screen->dialogueImage =
        Panel(screen->uiHolder, "SpeechBox", At(kColumnX, kHeadingY, kColumnWidth, kHeadingHeight))->rectTransform;
    screen->speech =
        TypedLabel(screen->uiHolder, "Speech", At(kColumnX, kHeadingY, kColumnWidth - 28, kHeadingHeight - 10));
    BuildCallButtons(screen);
}

void BuildToyPhoneScreen(const SceneCameras& cameras) {
    GameObject* canvas = CameraCanvas(cameras.ui->myCamera, "ToyPhoneScreen")->gameObject;
    auto* screen = canvas->Add<ToyPhoneUIScript>();
    screen->holder = Holder(canvas, "Toy")->gameObject;
    GameObject* page = screen->visualsAndButtonnsHolder = Holder(screen->holder, "Page")->gameObject;

    Solid(page, "Shade", At(kColumnX, 0, kColumnWidth + 24, 560), Color::black.WithAlpha(0.75f));
    screen->imagesToShake.push_back(
        Panel(page, "ExplanationBox", At(kColumnX, kHeadingY, kColumnWidth, kHeadingHeight))->rectTransform);
    screen->explanation =
        TypedLabel(page, "Explanation", At(kColumnX, kHeadingY, kColumnWidth - 28, kHeadingHeight - 10));
    for (int row = 0; row < ToyPhoneUIScript::kCardsPerPage; ++row) {
        GameObject* panel = Panel(page, fmt::format("ToyCard{}", row), CardBox(row))->gameObject;
        auto* card = panel->Add<ToyPhoneUIAbilityDisplay>();
        DressCard(panel, card->abilityIconImage, card->abilityTitleText, card->abilityDescriptionText);
        card->abilityPickNumberText =
            Label(panel, "Number", At(-14, -5, 44, 28).From(kTopRight), kBodySize, kGrey, TextAlignment::Right);
        screen->abilityDisplays[row] = card;
    }
    BuildToyButtons(screen);
}
