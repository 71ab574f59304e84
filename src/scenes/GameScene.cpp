#include "scenes/GameScene.h"

#include "scenes/DebugScenes.h"
#include "scenes/TouchPanel.h"

void BuildGameScene(Stage& stage) {
    // The room and its fixtures.
    BuildRoom();
    BuildBank(stage);
    BuildDrawers();
    BuildPosters();
    BuildMagazine(stage);

    // The slot machine.
    BuildSlotMachine(stage);

    // Charms, store and terminal.
    AddCharmTemplates(stage);
    BuildCharmShelf();
    BuildStore();
    BuildRedButton();
    BuildCharmOverlay(stage);
    BuildTerminal();

    // The phones.
    BuildPhones(stage);

    // The interface.
    BuildDeadlineScreens();
    BuildInterface(stage);
    BuildTouchPanel(stage.cameras.global);

    // The run.
    BuildRun(stage);
    BuildPlayer(stage);
    BuildDebugCamera(stage);
}
