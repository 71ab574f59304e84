#include "scenes/Fixtures.h"
#include "scenes/GameScene.h"
#include "scenes/Widgets.h"
#include "ui/CrtTextEffect.h"
#include "ui/DeadlineBonusScreen.h"
#include "ui/DeadlineScreenScript.h"

using namespace Widgets;

void BuildDeadlineScreens() {
    GameObject* screens = Fixture("DeadlineScreens");
    const auto display = [screens](std::string_view anchor, float fontSize, Color color) {
        Text* label = WorldLabel(screens->Find(anchor), fontSize, color);
        label->font = Font::SansBold();
        label->wrap = false;
        return label;
    };

    auto* bonus = screens->Add<DeadlineBonusScreen>();
    bonus->titleText = display("BonusTitle", 0.24f, kWhite);
    bonus->bodyText_Coins = display("BonusCoins", 0.32f, kOrange);
    bonus->bodyText_Tickets = display("BonusTickets", 0.32f, kOrange);

    auto* monitor = screens->Add<DeadlineScreenScript>();
    monitor->deadlineText = display("DeadlineText", 0.4f, kOrange);
    monitor->deadlineText->gameObject->Add<CrtTextEffect>();
}
