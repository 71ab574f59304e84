/*
 * Builds the pause menu and the desk drawer that opens it. The controller, panel and title are set
 * first, because BuildRow hangs its rows on the panel and registers them with the controller. The
 * drawer comes from the desk fixture and joins the room's menu, not the pause menu.
 */
#include "scenes/PauseMenu.h"

#include "run/GameplayMaster.h"
#include "scenes/Fixtures.h"
#include "scenes/Menus.h"
#include "scenes/Widgets.h"
#include "ui/MainMenuScript.h"
#include "ui/MenuDrawerScript.h"

using namespace Widgets;

namespace {

/// The middle two fifths of the screen: a click beside them closes the menu.
constexpr float kWidth = 384;

// Adds to `optionTexts` and `menuElements` once each, so calls in rising order keep entry `index`
// of both on the same row. Rows are all placed at the panel's top here, without spacing.
void BuildRow(MainMenuScript& menu, int index) {
    const Box box = At(0, 0, kWidth - 16, MainMenuScript::kRowHeight).From(kTop);
    RectTransform* row = Holder(menu.shifterTransform->gameObject, fmt::format("Row{}", index), box);
    Text* text = Label(row->gameObject, "Text", Fill(12, 2), 22, Color::white);
    text->wrap = false;
    menu.optionTexts.emplace_back(text);

    auto* element = row->gameObject->Add<DiegeticMenuElement>();
    element->screenArea = row;
    element->soundOnHover = "SoundMenuSelectionChange";
    element->cursorAnim = "CursorPoint";
    element->onSelectCallback.Add(&menu, [&menu, index] { menu.Select(index); });
    menu.menuController->AddElement(element);
    menu.menuElements.emplace_back(element);
}

void BuildDrawer() {
    GameObject* desk = Fixture("Desk");
    GameObject* shape = desk->Find("MenuDrawer");
    auto* drawer = shape->Add<MenuDrawerScript>();
    drawer->myKind = MenuDrawerScript::Kind::mainMenu;
    // A local position, so the marker node has to share the drawer's parent for it to mean the
    // same place.
    drawer->openTargetLocalPosition = desk->Find("MenuDrawerOpen")->transform->LocalPosition();
    drawer->soundTransform = shape->transform;
    drawer->myDiegeticMenuElement =
        Menus::Element(Menus::Room(), shape, shape->Find("Collider_MenuDrawer"), GuideType::menuDrawer_Menu,
                       GameplayMaster::FCall_MenuDrawer_MainMenu_OpenTry);
}

} // namespace

void BuildPauseMenu(GameObject* canvas) {
    DiegeticMenuController* controller = Menus::Controller("PauseMenu");
    controller->isMainMenuMenu = true;
    controller->goBackWithButton = false;
    controller->rightMouseCanSelect = true;

    MainMenuScript& menu = *controller->gameObject->Add<MainMenuScript>();
    menu.menuController = controller;
    menu.backgroundImage = Solid(canvas, "PauseMenu", Fill(-4), Color::clear);
    // Has no height yet, and the frame that fills it has none either until one is set.
    menu.shifterTransform = Holder(menu.backgroundImage->gameObject, "Panel", At(0, 0, kWidth, 0));
    menu.shifterHiddenPos = {0, -540};

    GameObject* panel = menu.shifterTransform->gameObject;
    menu.frame = Panel(panel, "Frame", Fill())->gameObject;
    menu.titleText = Title(panel, "Title", At(0, -18, kWidth - 40, 42).From(kTop), 30);
    Solid(menu.frame, "Rule", At(0, -70, kWidth - 64, 2).From(kTop), kOrange.WithAlpha(0.45f));
    for (int row = 0; row < MainMenuScript::kMostRows; ++row)
        BuildRow(menu, row);
    BuildDrawer();
}
