#pragma once

#include "framework/Prelude.h"
#include "input/InputAction.h"
#include "ui/Forward.h"
#include "ui/GuideType.h"

#include <string>

namespace engine {
class Outline;
}
class DiegeticMenuController;

/// One selectable thing of an in-world menu. It shares its object with a BoxCollider, unless it has a `screenArea`.
class DiegeticMenuElement : public Component {
public:
    enum class HoverVisualBehaviour { alwaysOff, onHover, onSelectOrMouseHover };

    /// The active menu's nearest element under the cursor or the aim cross, if it is within reach.
    static DiegeticMenuElement* UnderCursor();
    /// Whether a click goes where the pointer is: the cursor shows, or it is only waiting for the mouse to stir.
    static bool CursorPoints();

    void SetMyController(DiegeticMenuController* controller);
    bool IsHovered() const { return isHoveredOld; }
    /// As its running menu found this frame.
    bool IsMouseOnMe() const;
    /// Casts a new ray.
    bool IsMouseOver() const { return UnderCursor() == this; }
    /// True makes a hovered element play its hover effects again; false keeps them from playing.
    void RefreshHovering(bool desiredHoverState) { isHoveredOld = !desiredHoverState; }
    void Select(DiegeticMenuController* controller = nullptr);

    void DirectActionControl_Set(InputAction action) { directAction = action; }
    InputAction DirectActionControl_Get() const { return directAction; }

    // Listeners for onHoverCallback.
    void SetPromptGuide();
    void SetPromptGuide_Powerup();

    // Listeners for onIgnoreConditionCallback, which veto the selection.
    void IgnoreOnSlotSpinning();
    void IgnoreOnSlotAutoSpin();

    Ref<DiegeticMenuController> myController;
    /// Left empty, it is the one on the same object.
    Ref<Outline> myOutline;
    /// For an option drawn on the interface: the cursor is tested against this rectangle instead of a collider.
    Ref<RectTransform> screenArea;
    bool IllGiveYouAMenuLater = false;
    bool vibration_Select = true;
    bool vibration_Hover = true;
    std::string soundOnHover, soundOnSelect;
    float audioPitchMin = 1, audioPitchMax = 1;
    HoverVisualBehaviour hoverVisualBehaviour = HoverVisualBehaviour::onHover;
    bool rainbowOutline = false;
    InputAction directAction = InputAction::_UNDEFINED;
    GuideType promptGuideType = GuideType::Undefined;
    /// The name of the cursor's animation while this is hovered; empty for the default one.
    std::string cursorAnim;
    float minimumMouseDistance = 7;
    /// Whether selecting it plays an advert, which the touch panel then marks.
    bool showAD = false;
    Ref<DiegeticMenuElement> up, down, left, right;
    bool isHoveredOld = false;

    Event<> onSelectCallback, onBackCallback, onHoverCallback, onIgnoreConditionCallback;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void BeginHover();
    bool WantsOutline() const;
    void ShowOutline(bool shown);
    void PlaySound(const std::string& name) const;

    bool _ignoreConditionTriggered = false;
    float justSelectedAnimationTimer = 0;
};
