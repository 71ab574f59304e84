#pragma once

#include "framework/Prelude.h"
#include "ui/Forward.h"

#include <string>

class PowerupScript;
enum class PowerupIdentifier;

/// The panel with a charm's name and description: for a charm being inspected, or the one in the hovered store box.
class InspectorScript : public Component {
public:
    static bool IsEnabled() { return instance && instance->holder->IsActiveSelf(); }
    static PowerupScript* CurrentlyInspectedPowerupGet() {
        return instance ? instance->powerupInspected.Get() : nullptr;
    }
    /// Does nothing while it is shown.
    static void Open(const std::string& title, const std::string& description);
    static void Open_AsPowerup(PowerupScript* powerup);
    static void Close();

    static constexpr float kWidestText = 460;

    static inline Ref<InspectorScript> instance;

    Ref<GameObject> holder;
    Ref<Image> textBackImage;
    Ref<Text> titleText, descriptionText;

protected:
    void Awake() override;
    void Update() override;

private:
    void FollowStore();

    Ref<PowerupScript> powerupInspected;
    /// The panel is open on a store box's account, for the charm `oldStorePowerup`.
    bool storeEnabledAutomatically = false;
    PowerupIdentifier oldStorePowerup{-1};
};
