#pragma once

#include "scenes/Stage.h"

/// Assembles the room, corner by corner.
void BuildGameScene(Stage& stage);

// The steps, each in a file of its own.

// The room and its fixtures.
void BuildRoom();
void BuildBank(Stage& stage);
void BuildDrawers();
void BuildPosters();
void BuildMagazine(Stage& stage);
/// Needs the camera places of all the fixtures.
void BuildPlayer(Stage& stage);

// The slot machine.
void BuildSlotMachine(Stage& stage);

// Charms, store and terminal.
void AddCharmTemplates(Stage& stage);
void BuildCharmShelf();
void BuildStore();
/// After the slot machine, whose button it brings to life.
void BuildRedButton();
void BuildCharmOverlay(Stage& stage);
void BuildTerminal();

// The phones.
void BuildPhones(Stage& stage);

// The interface.
void BuildDeadlineScreens();
void BuildInterface(Stage& stage);

// The run.
void BuildRun(Stage& stage);
