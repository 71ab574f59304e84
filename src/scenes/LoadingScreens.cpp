/*
 * Builds the start-up wheel, the notification panel and the call to action. The loading scene gets
 * all three through BuildLoadingScreens, while BuildLoadingNotices can also be called alone for
 * another scene's canvas. The notice scripts sit on an object apart from the canvas, so hiding a
 * panel leaves its script active.
 */
#include "scenes/LoadingScreens.h"

#include "framework/CameraUiGlobal.h"
#include "scenes/Widgets.h"
#include "ui/InitializationScreenScript.h"
#include "ui/LoadingScreenCallToAction.h"
#include "ui/LoadingScreenNotifications.h"

using namespace Widgets;

namespace {

void BuildStartUpScreen(GameObject* canvas) {
    GameObject* screen = Holder(canvas, "StartUp")->gameObject;
    Image* wheel = Picture(screen, "Wheel", At(0, 0, 56, 56), "SpinSymbol32");
    screen->Add<InitializationScreenScript>()->spinningWheel = wheel->transform;
}

void BuildNotifications(GameObject* scripts, GameObject* canvas) {
    auto* notifications = scripts->Add<LoadingScreenNotifications>();
    notifications->notifHolder = Panel(canvas, "Notification", At(0, 0, 660, 180))->gameObject;
    notifications->notifText = Label(notifications->notifHolder, "Text", Fill(36, 20), 24);
}

void BuildCallToAction(GameObject* scripts, GameObject* canvas) {
    auto* call = scripts->Add<LoadingScreenCallToAction>();
    GameObject* panel = Panel(canvas, "CallToAction", At(0, 0, 860, 480))->gameObject;
    call->holder = panel;
    // Made before the picture to lie behind it. Sharing its centre and 10 units larger each way,
    // it shows as a 5-unit frame.
    call->imageSelector = Solid(panel, "Selector", At(-240, 0, 330, 410), kYellow);
    call->displayImage = Picture(panel, "Picture", At(-240, 0, 320, 400), "AdvertWishlist");
    call->buyTexture = "AdvertBuy";

    // The column runs from -42 to 398, 33 units clear of the selector's right edge at -75 and 32
    // short of the panel's at 430.
    constexpr float column = 178, width = 440;
    call->textTitle = Title(panel, "Title", At(column, 180, width, 44), 30, kOrange, TextAlignment::Left);
    Solid(panel, "Rule", At(column, 150, width, 2), kOrange.WithAlpha(0.45f));
    call->textInfos = Label(panel, "Features", At(column, 4, width, 264), kBodySize, kWhite, TextAlignment::Left);
    GameObject* skip = Panel(panel, "Skip", At(column, -174, 220, 52))->gameObject;
    call->textSkip = Title(skip, "Text", Fill(), 22, Color::white);
}

} // namespace

void BuildLoadingNotices(GameObject* canvas) {
    GameObject* scripts = GameObject::Create("LoadingNotices");
    BuildNotifications(scripts, canvas);
    BuildCallToAction(scripts, canvas);
}

void BuildLoadingScreens(Stage& stage) {
    GameObject* canvas = stage.cameras.global->myCanvas->gameObject;
    BuildStartUpScreen(canvas);
    BuildLoadingNotices(canvas);
}
