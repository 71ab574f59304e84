#pragma once

#include "charms/PowerupIdentifier.h"
#include "charms/TerminalButton.h"
#include "charms/TerminalPowerupState.h"
#include "engine/render/Sprite.h"

#include <map>

namespace engine {
class Camera;
} // namespace engine

class PowerupScript;

/// One charm on a page of the collection: a small copy of its model, and an icon for its state.
class TerminalNodeScript : public TerminalButton {
public:
    PowerupScript* PowerupAssigned_Get() const { return myPowerup; }
    /// Null empties the node.
    void PowerupAssigned_Set(PowerupScript* powerup, TerminalPowerupState state);

    Ref<Image> nodeImage;
    SpritePtr nodeSprite_Off, nodeSprite_On;
    Ref<Transform> MeshShifter, MeshHolder;
    /// Carries the state icon, and is kept turned towards the camera.
    Ref<Transform> extraIconRotator;
    Ref<Image> extraIconImage;
    SpritePtr extraSprite_Locked, extraSprite_Offer, extraSprite_OutOfStock, extraSprite_JustUnlocked;
    /// No icon: an owned charm, or an empty node, shows none.
    SpritePtr extraSprite_Nothing;

protected:
    void Start() override;
    void Update() override;

private:
    void TurnIconTowardsCamera();
    GameObject* CopyOf(const PowerupScript& powerup);
    SpritePtr IconOf(TerminalPowerupState state) const;

    /// What the state icon turns towards.
    Ref<Camera> cameraGame;
    Ref<PowerupScript> myPowerup;
    std::map<PowerupIdentifier, Ref<GameObject>> powerupMeshRendererCopies;
};
