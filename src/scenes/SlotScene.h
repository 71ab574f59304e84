#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "framework/Prelude.h"

#include <vector>

class SlotEffects;
class SlotMachineScript;

/// The parts of BuildSlotMachine.
namespace SlotScene {

/// What only the camera behind the machine's window sees.
inline constexpr int kReelLayer = 11;

/// Gives the machine its reels and screen, on a stage of their own, and answers the picture of that stage.
TexturePtr BuildWindow(SlotMachineScript* machine);
std::vector<Template> SymbolTemplates();

SlotEffects* BuildCabinetEffects(GameObject* machine);
/// The bursts of scored patterns, and that of a tap on the glass.
std::vector<Template> EffectTemplates();

} // namespace SlotScene
