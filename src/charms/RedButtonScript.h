#pragma once

#include "engine/render/Material.h"
#include "framework/Prelude.h"

#include <vector>

namespace engine {
class MeshRenderer;
}
namespace Brivo {
class BounceScript;
}
class PowerupScript;

/// The slot machine's red button. A press fires every registered charm that has charges and is not burned out. A fired
/// charm is burned out, which is what makes its bonus count, until its timing is reset.
class RedButtonScript : public Component {
public:
    using ButtonCallback = void (*)(PowerupScript*);

    struct RegistrationCapsule {
        enum class Timing { undefined = -1, noTiming, perSpin, perRound, perDeadline, count };

        bool IsValid() const;

        Ref<PowerupScript> powerup;
        ButtonCallback onPressed = nullptr;
        ButtonCallback onReset = nullptr;
        Timing timing = Timing::undefined;
    };
    using Timing = RegistrationCapsule::Timing;

    static void PowerupRegistration_Add(PowerupScript* powerup, ButtonCallback onPress, Timing timing,
                                        ButtonCallback onReset);
    static void PowerupRegistration_Remove(PowerupScript* powerup);
    static std::vector<PowerupScript*> RegisteredPowerupsGet();
    static bool HasPowerupsRegistered() { return !RegisteredPowerupsGet().empty(); }

    void Press();
    /// Ends the bonus of the charms that were fired with that timing.
    static void ResetTiming(Timing timing);
    /// Whether a press would fire something.
    static bool IsAnyTriggerAvailable();
    static void ButtonVisualsRefresh();
    static bool ButtonIsFlashing() { return instance && instance->flashing; }

    static inline Ref<RedButtonScript> instance;

    Ref<MeshRenderer> buttonRenderer, buttonBaseRenderer;
    MaterialPtr buttonMaterial_On, buttonMaterial_Off;
    Ref<BounceScript> twitchBounceScript;

protected:
    void Awake() override { instance = this; }
    void Start() override { ButtonVisualsRefresh(); }
    void Update() override;

private:
    /// Reports and unregisters the registrations that are not valid.
    void DamagedCapsules_Clean();
    void ShowLit(bool lit);

    std::vector<RegistrationCapsule> registrations;
    bool buttonHasTriggers = false;
    bool flashing = false;
    size_t powerupsEquippedCountOld = 0;
    float buttonTwitchTimer = 0;
};
