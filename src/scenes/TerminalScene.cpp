// The terminal's screens.

#include "charms/TerminalNodeScript.h"
#include "charms/TerminalScript.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "framework/BounceScript.h"
#include "framework/ClassExtensions.h"
#include "run/GameplayMaster.h"
#include "scenes/Fixtures.h"
#include "scenes/GameScene.h"
#include "scenes/Menus.h"
#include "scenes/Widgets.h"

using namespace Widgets;

namespace {

/// The terminal sizes its models and small print for a screen this wide.
constexpr float kScreenWidth = 0.7f;
/// The layout below is in pixels as the seated player sees them: 672 by 458, from the middle.
constexpr float kPixel = kScreenWidth / 672;
// BuildPager fits its row to this number: the middle stays put, but more nodes would run into the
// arrows.
constexpr int kNodesPerPage = 8;
constexpr Color kAmber = TerminalScript::C_ORANGE;

// Positions give the middle of a box, with y pointing up. The logout button at x = 298, 64 wide,
// ends at 330 of the 336 pixels on that side, which is about 0.344 units.
Box Px(float x, float y, float width, float height) {
    return At(x * kPixel, y * kPixel, width * kPixel, height * kPixel);
}

// The text size is in the same pixels as the boxes: 110 comes to about 0.115 units.
Text* Words(GameObject* parent, std::string name, const Box& box, float pixels, Color color = kAmber,
            TextAlignment alignment = TextAlignment::Center) {
    return Label(parent, std::move(name), box, pixels * kPixel, color, alignment);
}

// The pages share one canvas and would cover each other, so they start hidden. The terminal keeps
// a pointer to each for switching.
GameObject* Page(GameObject* canvas, std::string name) {
    GameObject* page = Holder(canvas, std::move(name))->gameObject;
    page->SetActive(false);
    return page;
}

/// A holder for a model, pressed nearly flat so that it looks drawn on the glass and never sinks into it.
GameObject* Flat(GameObject* parent, float x, float y) {
    GameObject* flat = GameObject::Create("Flat", parent);
    // Negative z is towards the player. With depth cut to 4%, a model 0.1 deep becomes 0.004 deep
    // and reaches 0.002 back from its middle, well short of the 0.006 to the glass.
    flat->transform->SetLocalPosition({x * kPixel, y * kPixel, -0.006f});
    flat->transform->SetLocalScale({1, 1, 0.04f});
    return flat;
}

// The nesting order matters: the model turns on the turntable, is then tilted, and is flattened
// last. Flattening inside the turning part would make the thin side swing round with the model.
// The innermost transform is returned, so that what hangs on it can be spun.
Transform* Turntable(GameObject* parent, float x, float y) {
    GameObject* tilt = GameObject::Create("Tilt", Flat(parent, x, y));
    tilt->transform->SetLocalEuler({-12, 0, 0});
    return GameObject::Create("Turntable", tilt)->transform;
}

/// The room is too dark for the models on a page.
void AddLamp(GameObject* page) {
    // A child of the page, so it goes dark when the page is hidden.
    auto* lamp = GameObject::Create("Lamp", page)->Add<Light>();
    lamp->transform->SetLocalPosition({-0.05f, 0.1f, -0.45f});
    lamp->intensity = 0.55f;
    lamp->range = 4.5f;
}

template <class Kind = TerminalButton>
Kind* MakeButton(Image* face) {
    // The collider copies the size of the picture at this moment, so the picture needs its final
    // box before it is made into a button.
    face->gameObject->Add<BoxCollider>()->size = Vec3(face->rectTransform->Size(), 0.002f);
    auto* button = face->gameObject->Add<Kind>();
    button->ImageRenderer = face;
    return button;
}

void BuildLoggedOutScreens(TerminalScript& terminal, GameObject* canvas) {
    terminal.offNothingHolder = Page(canvas, "Idle");
    terminal.offNothingText =
        Words(terminal.offNothingHolder, "Prompt", Px(0, 0, 580, 380), 110, kAmber, TextAlignment::TopLeft);

    terminal.mailHolder = Page(canvas, "Mail");
    Picture(terminal.mailHolder, "Envelope", Px(0, 50, 300, 300), "TerminalMail", kYellow)
        ->gameObject->Add<BounceScript>()
        ->bouncesPerSecond = 1;
    Translated(Words(terminal.mailHolder, "Caption", Px(0, -150, 620, 110), 80), "TERMINAL_MAIL_TEXT");

    terminal.offerPreviewHolder = Page(canvas, "OfferPreview");
    terminal.offerNotificationText = Words(terminal.offerPreviewHolder, "Text", Px(0, 0, 600, 380), 100, kYellow);
}

void BuildAnnouncements(TerminalScript& terminal, GameObject* canvas) {
    GameObject* page = terminal.notificationsHolder = Page(canvas, "Notification");
    // The rays come first because they reach behind the title and the body: they span -185 to 215,
    // and the title begins at 152. The terminal gets this transform so that it can move them.
    terminal.notificationStarCutoutRectTr =
        Picture(page, "Rays", Px(0, 15, 400, 400), "Sunburst", kAmber.WithAlpha(0.6f))->transform;
    terminal.notificationTitle = Words(page, "Title", Px(0, 182, 620, 60), 40, kYellow);
    terminal.notificationBody = Words(page, "Body", Px(0, -168, 620, 90), 24, kWhite);
    terminal.notificationMeshHolder = Turntable(page, 0, 15);
    AddLamp(page);

    // From here on the same variable means the advert page. Anything for the notification has to
    // be added above.
    page = terminal.offerNotificationHolder = Page(canvas, "Advert");
    Picture(page, "Rays", Px(0, 15, 400, 400), "Sunburst", kYellow.WithAlpha(0.45f));
    terminal.offerNotification_TitleText = Words(page, "Title", Px(0, 182, 620, 60), 40);
    terminal.offerNotification_PriceText = Words(page, "Price", Px(0, -168, 620, 90), 30, kWhite);
    terminal.offerNotification_MeshHolder = Turntable(page, 0, 15);
    AddLamp(page);
}

void BuildInspector(TerminalScript& terminal, GameObject* page) {
    // The glow and the turntable share a middle, so they have to be moved together.
    terminal.navigationGlobBehindInspectorPowerup = Picture(page, "Glob", Px(-224, 72, 230, 230), "Glow");
    terminal.navigationInspectorMeshHolder = Turntable(page, -224, 72);
    terminal.inspector_StateText = Words(page, "State", Px(-224, -52, 190, 34), 22);
    terminal.inspector_StateTextBounceScr = terminal.inspector_StateText->gameObject->Add<BounceScript>();
    // With no additional scale the text does not pulse yet, though its rhythm is set.
    terminal.inspector_StateTextBounceScr->additionalScale = 0;
    terminal.inspector_StateTextBounceScr->bouncesPerSecond = 1.5f;

    // The three texts share a column from -112 to 320 and are stacked without overlap: the name
    // from 172 down to 136, the description from 134 to -34, the mission from -35 to -77. The
    // lower rule of the browser follows at -83.
    terminal.inspector_TitleText = Words(page, "Name", Px(104, 154, 432, 36), 26, kYellow, TextAlignment::Left);
    terminal.inspector_DescriptionText =
        Words(page, "Description", Px(104, 50, 432, 168), 18, kWhite, TextAlignment::TopLeft);
    terminal.inspector_UnlockInfosText = Words(page, "Mission", Px(104, -56, 432, 42), 16, kAmber, TextAlignment::Left);
}

TerminalNodeScript* BuildNode(GameObject* page, const Box& box) {
    Image* frame = Picture(page, "Node", box, "NodeOff");
    auto* node = MakeButton<TerminalNodeScript>(frame);
    node->nodeImage = frame;
    // Read from the frame while it still shows the unselected picture, so this has to precede any
    // change of sprite.
    node->nodeSprite_Off = frame->sprite;
    node->nodeSprite_On = Sprite::Find("NodeOn");
    // Two levels, so that the shifter can be moved without disturbing the scale of 0.68 on the
    // holder inside it.
    node->MeshShifter = GameObject::Create("Shifter", Flat(frame->gameObject, 0, 0))->transform;
    node->MeshHolder = GameObject::Create("Models", node->MeshShifter->gameObject)->transform;
    node->MeshHolder->SetLocalScale(Vec3(0.68f));

    // Puts the icon in the lower right corner: a node is 68 wide, so its edge is at 34, and the
    // icon spans 6 to 34.
    RectTransform* rotator = Holder(frame->gameObject, "StateRotator", Px(20, -22, 28, 28));
    // Nearer to the player than the flattened models at -0.006, which would otherwise cover the
    // icon.
    SetLocalZ(rotator->transform, -0.01f);
    node->extraIconRotator = rotator->transform;
    node->extraIconImage = Picture(rotator->gameObject, "State", Fill(), "");
    // The icon turns its back to the camera, so it is drawn mirrored to read the right way round.
    node->extraIconImage->transform->SetLocalScale({-1, 1, 1});
    node->extraSprite_Locked = Sprite::Find("TerminalLocked");
    node->extraSprite_Offer = Sprite::Find("CoinSymbolOrange32");
    node->extraSprite_OutOfStock = Sprite::Find("TerminalOutOfStock");
    node->extraSprite_JustUnlocked = Sprite::Find("TerminalNew");
    return node;
}

void BuildPager(TerminalScript& terminal, GameObject* page) {
    constexpr float kRow = -128, kPitch = 70;
    for (int i = 0; i < kNodesPerPage; ++i) {
        // Centres the row: nodes 0 to 7 stand at -245, -175 and so on up to 245. At 68 wide they
        // end at 279, just short of the arrows, which begin at 281.
        const float x = (static_cast<float>(i) - (kNodesPerPage - 1) / 2.0f) * kPitch;
        terminal.navigationButtons_PowerupNodes.push_back(BuildNode(page, Px(x, kRow, kPitch - 2, kPitch - 2)));
    }
    terminal.navigationButton_PageUp = MakeButton(Picture(page, "PageUp", Px(-305, kRow, 48, 100), "ArrowLeft"));
    terminal.navigationButton_PageDown = MakeButton(Picture(page, "PageDown", Px(305, kRow, 48, 100), "ArrowRight"));
    terminal.pageText = Words(page, "Page", Px(270, -196, 100, 36), 22, kAmber, TextAlignment::Right);
}

void BuildBuyLine(TerminalScript& terminal, GameObject* page) {
    // Here x and width are in units, and x runs from the left edge of the page to the middle of
    // the box. 0.194 is about 150 pixels left of centre, and the 240 pixel width ends before the
    // reminder begins at 10.
    const Box line = At(0.194f, -196 * kPixel, 0.25f, 40 * kPixel).From(kLeft).Pivot(kCenter);
    terminal.navigationButton_Buy = MakeButton(Solid(page, "Buy", line, kAmber));
    GameObject* button = terminal.navigationButton_Buy->gameObject;
    // Covers all but 3 pixels of the amber on each side, which leaves a thin frame.
    Solid(button, "Face", Fill(3 * kPixel), kNearBlack);
    button->SetActive(false);
    // Placed on the page and not in the button, so the line can still be read while the button is
    // hidden. Coming later, it also lies over the button's face.
    terminal.buyText = Words(page, "BuyText", line, 18);
    terminal.inspector_BuyAnnoyingText = Words(page, "BuyReminder", Px(110, -196, 200, 36), 20, kYellow);
}

void BuildBrowser(TerminalScript& terminal, GameObject* canvas) {
    GameObject* page = terminal.navigationHolder = Page(canvas, "Collection");
    terminal.collectionTitleText = Words(page, "Title", Px(-30, 202, 570, 36), 22, kAmber, TextAlignment::Left);
    terminal.navigationButton_Logout = MakeButton(Picture(page, "Logout", Px(298, 202, 64, 44), "TerminalClose"));
    // The two rules part the title from the inspector and the inspector from the row of nodes, so
    // the boxes of those builders are laid out around these heights.
    for (const float y : {178.0f, -83.0f})
        Solid(page, "Rule", Px(0, y, 644, 2), TerminalScript::C_ORANGE_FADED);
    BuildInspector(terminal, page);
    BuildPager(terminal, page);
    BuildBuyLine(terminal, page);
    AddLamp(page);
}

} // namespace

void BuildTerminal() {
    GameObject* tube = Fixture("Terminal")->Find("TerminalTube");
    TerminalScript& terminal = *tube->Add<TerminalScript>();
    terminal.myMenuController = Menus::Controller("TerminalMenu");
    // The browser reads the back button itself, to log out.
    terminal.myMenuController->goBackWithButton = false;
    Menus::Element(Menus::Room(), tube, tube->Find("Collider_Terminal"), GuideType::terminal,
                   GameplayMaster::FCall_Terminal_Login);

    // The width has to be the one that kPixel is derived from, or the pages would not fill the
    // screen.
    GameObject* canvas = WorldCanvas(tube->Find("TerminalScreen"), kScreenWidth)->gameObject;
    BuildLoggedOutScreens(terminal, canvas);
    BuildAnnouncements(terminal, canvas);
    BuildBrowser(terminal, canvas);
}
