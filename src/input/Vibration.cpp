/*
 * Keeps a vibration record for each player and turns it into rumble commands. The setters only
 * store levels and decay settings; VibrationUpdate fades the levels and sends them to the pad the
 * player used last. Nothing reaches a motor until that update runs.
 */
#include "engine/devices/Devices.h"
#include "framework/Tick.h"
#include "input/Controls.h"
#include "persistence/Data.h"

namespace Brivo {

// Returns the stored record itself, so the setters below change it in place.
Controls::VibrationData& Controls::VibrationDataGet(const PlayerExt* player) {
    return vibrations[player];
}

// A player who turns to another device gets no more commands. The last one lapses by itself.
void Controls::VibrationUpdate() {
    for (int playerIndex = 0; playerIndex < GetPlayersCount(); ++playerIndex) {
        PlayerExt* player = playersExtList[playerIndex];
        const bool onAPad = !player->rePlayer->Joysticks().empty() &&
                            player->lastInputKindUsed == InputKind::Joystick && player->lastUsedJoystickIndex >= 0;
        // Skipping comes before the fade, so the levels stay where they are until the player is
        // back on a pad.
        if (!onAPad)
            continue;
        VibrationData& data = VibrationDataGet(player);
        // A paused record neither fades nor sends commands, and goes on from the same levels
        // afterwards.
        if (data.pausable && Tick::Paused)
            continue;

        // The multiplier acts on both motors. With a multiplier of 0.5, a left decay speed of 2
        // and a time of 0.02, the left level drops by 0.02.
        const float fade = data.decaySpeedMult * Tick::Time();
        data.motorLevelLeft = MoveTowards(data.motorLevelLeft, 0, data.decaySpeedLeft * fade);
        data.motorLevelRight = MoveTowards(data.motorLevelRight, 0, data.decaySpeedRight * fade);

        // Read after the fade, so levels run down even for a player who has vibration switched
        // off.
        const bool enabled = Data::settings().JoystickVibrationEnabledGet(playerIndex);
        for (const Gamepad& pad : player->rePlayer->Joysticks()) {
            // The player's other pads are stopped, so changing pads does not leave the old one
            // rumbling.
            if (enabled && pad.id == player->lastJoystickUsed)
                Gamepads::Rumble(pad.id, data.motorLevelLeft, data.motorLevelRight);
            else
                Gamepads::StopRumble(pad.id);
        }
    }
}

void Controls::VibrationSet(PlayerArg player, float force) {
    VibrationSetLeft(player, force);
    VibrationSetRight(player, force);
}

// Compares with the stronger motor and then sets both: left 0.2 and right 0.6 with a request of
// 0.4 gives 0.6 on both.
void Controls::VibrationSet_PreferMax(PlayerArg player, float vibration) {
    VibrationSet(player, std::max(VibrationGet(player), vibration));
}

float Controls::VibrationGet(PlayerArg player) {
    return std::max(VibrationGetLeft(player), VibrationGetRight(player));
}

void Controls::VibrationSetDecaySpeed(PlayerArg player, float speed) {
    VibrationSetDecaySpeedLeft(player, speed);
    VibrationSetDecaySpeedRight(player, speed);
}

// The faster of the two speeds, without the multiplier.
float Controls::VibrationGetDecaySpeed(PlayerArg player) {
    return std::max(VibrationGetDecaySpeedLeft(player), VibrationGetDecaySpeedRight(player));
}

void Controls::VibrationSetLeft(PlayerArg player, float force) {
    VibrationDataGet(player).motorLevelLeft = force;
}

float Controls::VibrationGetLeft(PlayerArg player) {
    return VibrationDataGet(player).motorLevelLeft;
}

void Controls::VibrationSetRight(PlayerArg player, float force) {
    VibrationDataGet(player).motorLevelRight = force;
}

float Controls::VibrationGetRight(PlayerArg player) {
    return VibrationDataGet(player).motorLevelRight;
}

void Controls::VibrationSetDecaySpeedLeft(PlayerArg player, float speed) {
    VibrationDataGet(player).decaySpeedLeft = speed;
}

float Controls::VibrationGetDecaySpeedLeft(PlayerArg player) {
    return VibrationDataGet(player).decaySpeedLeft;
}

void Controls::VibrationSetDecaySpeedRight(PlayerArg player, float speed) {
    VibrationDataGet(player).decaySpeedRight = speed;
}

float Controls::VibrationGetDecaySpeedRight(PlayerArg player) {
    return VibrationDataGet(player).decaySpeedRight;
}

// At 0 the levels hold until they are set again.
void Controls::VibrationSetDecaySpeedMult(PlayerArg player, float mult) {
    VibrationDataGet(player).decaySpeedMult = mult;
}

float Controls::VibrationGetDecaySpeedMult(PlayerArg player) {
    return VibrationDataGet(player).decaySpeedMult;
}

void Controls::VibrationSetPausable(PlayerArg player, bool pausable) {
    VibrationDataGet(player).pausable = pausable;
}

bool Controls::VibrationGetPausable(PlayerArg player) {
    return VibrationDataGet(player).pausable;
}

} // namespace Brivo
