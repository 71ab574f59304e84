#pragma once

#include "framework/Prelude.h"

class DiegeticMenuElement;
namespace engine {
class Text;
}

/// The toy beside the slot machine that lists the run's abilities. It appears with the first one.
class ToyPhoneScript : public Component {
public:
    enum class MenuConnectionKind { undefined, freeRoamMenu, slotMenu };

    /// Moves its element to that menu, or out of both while the toy is hidden.
    void MenuConnectionUpdate(MenuConnectionKind kind);
    void UpdateLabelText();

    static inline Ref<ToyPhoneScript> instance;

    Ref<DiegeticMenuElement> myDiegeticMenuElement;
    Ref<GameObject> meshHolder;
    Ref<Text> labelText;

protected:
    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

private:
    bool labelTextShowsPages = false;
};
