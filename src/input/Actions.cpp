/*
 * Takes a snapshot of the input maps once per update and answers questions about actions from it.
 * InputActionsUpdate fills a table by player and action, and the queries that take a player read
 * it through StateOf, so their answers come from the same moment. The ActionButton_PressedGet
 * overload that takes a player index does not use the table and asks the touch layer directly.
 * GameActionIsInverted just reports a setting; the stored values are not changed by it here.
 */
#include "engine/canvas/Canvas.h"
#include "engine/touch/Touch.h"
#include "framework/CameraUiGlobal.h"
#include "input/Controls.h"
#include "mobile/MobileTouchPanel.h"
#include "persistence/Data.h"

namespace Brivo {
namespace {

struct ActionState {
    bool _gameActionState_JustPressed = false;
    bool _gameActionState_JustReleased = false;
    bool _gameActionState_Hold = false;
    bool _gameActionState_HoldPrevious = false;
    float _gameActionState_Axis = 0;
    float _gameActionState_AxisPrevious = 0;
};

using PlayerChachedActionStates = std::array<ActionState, ToInt(InputAction::_COUNT)>;

// Indexed by player, then by action number. Holds copies, so a map that changes between two
// updates does not change the answers.
std::array<PlayerChachedActionStates, Controls::MAX_PLAYERS_SUPPORTED> playerChachedActionStates;

// Both indexes are checked before use, as the callers pass on whatever a map or GetPlayerIndex
// gives them.
ActionState* FindState(int playerIndex, InputAction action) {
    const bool known = playerIndex >= 0 && playerIndex < Controls::MAX_PLAYERS_SUPPORTED && ToInt(action) >= 0 &&
                       action < InputAction::_COUNT;
    return known ? &playerChachedActionStates[playerIndex][ToInt(action)] : nullptr;
}

/// As last evaluated; at rest for a player or an action that has no state.
ActionState StateOf(const PlayerExt* player, InputAction action, bool ignoreIfNotPlaying) {
    // A null player is tested first, since isPlaying is read through the pointer.
    if (!player || (ignoreIfNotPlaying && !player->isPlaying))
        return {};
    const ActionState* state = FindState(Controls::GetPlayerIndex(player), action);
    return state ? *state : ActionState{};
}

// False as well when the camera or the panel does not exist; interact then reacts to a pointer
// press instead of the button.
bool WalkingControlsAreOpen() {
    const CameraUiGlobal* camera = CameraUiGlobal::instance;
    return camera && camera->mobileTouchPanel && camera->mobileTouchPanel->normalCanvasGroup->interactable;
}

} // namespace

void Controls::InputActionsUpdate() {
    // Wiping the table first matters: a map whose UpdateState() returns false writes nothing, and
    // its last press would otherwise stay on.
    playerChachedActionStates = {};
    for (const std::shared_ptr<InputActionMap>& map : mapsPerPlayerCollection_InUse[0].maps) {
        if (map == undefinedGameActionMap || !map->UpdateState())
            continue;
        // The row comes from the map's own player index. If two maps share a player and an action,
        // the later one overwrites the earlier. Hold means any value but zero, so -0.3 counts as
        // held.
        if (ActionState* state = FindState(map->myPlayerIndex, map->myGameAction))
            *state = {map->justPressd, map->justReleased,      map->inputValue != 0, map->inputValuePrevious != 0,
                      map->inputValue, map->inputValuePrevious};
    }
}

// Opposite directions share one setting, so an axis is inverted as a whole or not at all.
bool Controls::GameActionIsInverted(int playerIndex, InputAction gameAction) {
    switch (gameAction) {
    case InputAction::cameraUp:
    case InputAction::cameraDown: return Data::settings().ControlsInvertCameraYGet(playerIndex);
    case InputAction::cameraLeft:
    case InputAction::cameraRight: return Data::settings().ControlsInvertCameraXGet(playerIndex);
    case InputAction::scrollUp:
    case InputAction::scrollDown: return Data::settings().ControlsInvertScrollingYGet(playerIndex);
    default: return false;
    }
}

// The player index and the last flag have no names because they are not used: the answer is the
// same for every player.
bool Controls::ActionButton_PressedGet(int, InputAction action, bool) {
    switch (action) {
    case InputAction::menuBack: return Touch::ButtonDown("BackBtn");
    case InputAction::menuPause: return Touch::ButtonDown("SettingsBtn");
    case InputAction::interact: return WalkingControlsAreOpen() ? Touch::ButtonDown("ClickBtn") : Touch::PointerDown();
    case InputAction::menuSelect: return Touch::PointerDown();
    default: return false;
    }
}

bool Controls::ActionButton_PressedGet(PlayerExt* player, InputAction action, bool ignoreIfNotPlaying) {
    return StateOf(player, action, ignoreIfNotPlaying)._gameActionState_JustPressed;
}

bool Controls::ActionButton_ReleasedGet(PlayerArg player, InputAction action, bool ignoreIfNotPlaying) {
    return StateOf(player, action, ignoreIfNotPlaying)._gameActionState_JustReleased;
}

bool Controls::ActionButton_HoldGet(PlayerArg player, InputAction action, bool ignoreIfNotPlaying) {
    return StateOf(player, action, ignoreIfNotPlaying)._gameActionState_Hold;
}

bool Controls::ActionButton_HoldPreviousGet(PlayerArg player, InputAction action, bool ignoreIfNotPlaying) {
    return StateOf(player, action, ignoreIfNotPlaying)._gameActionState_HoldPrevious;
}

// The literal 0 selects the overload that takes an int, so this reads touch and not the table.
bool Controls::ActionButton_PressedGetAnyPlayer(InputAction action, bool ignoreIfNotPlaying) {
    return ActionButton_PressedGet(0, action, ignoreIfNotPlaying);
}

bool Controls::ActionButton_ReleasedGetAnyPlayer(InputAction action, bool ignoreIfNotPlaying) {
    return ActionButton_ReleasedGet(0, action, ignoreIfNotPlaying);
}

bool Controls::ActionButton_HoldGetAnyPlayer(InputAction action, bool ignoreIfNotPlaying) {
    return ActionButton_HoldGet(0, action, ignoreIfNotPlaying);
}

bool Controls::ActionButton_HoldPreviousGetAnyPlayer(InputAction action, bool ignoreIfNotPlaying) {
    return ActionButton_HoldPreviousGet(0, action, ignoreIfNotPlaying);
}

float Controls::ActionAxis_GetValue(PlayerArg player, InputAction action, bool ignoreIfNotPlaying) {
    return StateOf(player, action, ignoreIfNotPlaying)._gameActionState_Axis;
}

float Controls::ActionAxis_GetValuePrevious(PlayerArg player, InputAction action, bool ignoreIfNotPlaying) {
    return StateOf(player, action, ignoreIfNotPlaying)._gameActionState_AxisPrevious;
}

// Adds and does not subtract, so the minus action must report negative values: 0.8 and -0.3 give
// 0.5.
float Controls::ActionAxisPair_GetValue(PlayerArg player, InputAction actionPlus, InputAction actionMinus,
                                        bool ignoreIfNotPlaying) {
    return ActionAxis_GetValue(player, actionPlus, ignoreIfNotPlaying) +
           ActionAxis_GetValue(player, actionMinus, ignoreIfNotPlaying);
}

float Controls::ActionAxisPair_GetValuePrevious(PlayerArg player, InputAction actionPlus, InputAction actionMinus,
                                                bool ignoreIfNotPlaying) {
    return ActionAxis_GetValuePrevious(player, actionPlus, ignoreIfNotPlaying) +
           ActionAxis_GetValuePrevious(player, actionMinus, ignoreIfNotPlaying);
}

bool Controls::MenuDirectionalAny_PressedGet(int playerIndex) {
    using enum Brivo::InputAction;
    return std::ranges::any_of(std::array{menuMoveUp, menuMoveDown, menuMoveRight, menuMoveLeft},
                               [=](InputAction action) { return ActionButton_PressedGet(playerIndex, action); });
}

} // namespace Brivo
