/*
 * Loads the fixture with the deadline screens and puts two controllers on its root, one for the
 * bonus and one for the deadline. The texts sit on named nodes of the model, so each name given to
 * Find must exist there.
 */
#include "scenes/Fixtures.h"
#include "scenes/GameScene.h"
#include "scenes/Widgets.h"
#include "ui/CrtTextEffect.h"
#include "ui/DeadlineBonusScreen.h"
#include "ui/DeadlineScreenScript.h"

using namespace Widgets;

void BuildDeadlineScreens() {
    GameObject* screens = Fixture("DeadlineScreens");

    auto* bonus = screens->Add<DeadlineBonusScreen>();
    bonus->titleText = WorldTitle(screens->Find("BonusTitle"), 0.24f, kWhite);
    bonus->bodyText_Coins = WorldTitle(screens->Find("BonusCoins"), 0.32f, kOrange);
    bonus->bodyText_Tickets = WorldTitle(screens->Find("BonusTickets"), 0.32f, kOrange);

    auto* monitor = screens->Add<DeadlineScreenScript>();
    monitor->deadlineText = WorldTitle(screens->Find("DeadlineText"), 0.4f, kOrange);
    monitor->deadlineText->gameObject->Add<CrtTextEffect>();
}
