#pragma once

#include "framework/Prelude.h"

#include <functional>
#include <string>
#include <vector>

class DiegeticMenuElement;

/// A menu whose options are things in the room. Open menus form a stack, and only the top one takes input.
class DiegeticMenuController : public Component {
public:
    using CanRun = std::function<bool()>;

    static DiegeticMenuController* ActiveMenu();
    /// The walking menu, at the bottom of the stack.
    static DiegeticMenuController* MainMenu();
    static DiegeticMenuController* SlotMenu();
    /// The pause menu's controller.
    static DiegeticMenuController* MainMenuMenu();

    void OpenMe();
    /// Leaves the stack, if it is on top and is not the last menu on it.
    void Back();
    bool IsCurrentMenu() const { return ActiveMenu() == this; }
    /// Whether it took input this frame.
    bool IsRunning() const { return _isRunning; }
    void SetDelay(float delay) { runningDelay = delay; }

    DiegeticMenuElement* HoveredElement() const { return _hoveredElement; }
    /// The element plays its hover effects again, even if it was hovered already.
    void HoveredElementSet(DiegeticMenuElement* element);
    /// Null while the player points with the cursor or the aim cross.
    DiegeticMenuElement* PickAStartingElement() const;

    bool Contains(const DiegeticMenuElement* element) const;
    /// Appends it unless it is listed, and becomes its controller.
    void AddElement(DiegeticMenuElement* element);
    void RemoveElement(const DiegeticMenuElement* element);
    /// Lists the elements found among the children, in place of the present ones.
    void GetElements();
    /// Links each element to its nearest neighbours as the main camera sees them.
    void RecalculateNavigationBetweenMyElements_XZ(float yAngOffset);

    /// The menu does not run while any reason is set.
    void NavigationDisable_SetReason(std::string_view reason);
    void NavigationDisable_RemoveReason(std::string_view reason);

    static inline std::vector<Ref<DiegeticMenuController>> all;
    static inline std::vector<Ref<DiegeticMenuController>> stack;

    std::vector<Ref<DiegeticMenuElement>> elements;
    Ref<DiegeticMenuElement> firstElement;
    float runningDelay = 0;
    bool allowInteractAction = true;
    bool allowButtonsNavigation = true;
    bool goBackIfClickNothing = false;
    bool goBackWithButton = true;
    bool rightMouseCanSelect = false;
    bool isMainMenu = false;
    bool isSlotMenu = false;
    bool isMainMenuMenu = false;
    std::string soundOnBack;

    Event<> onSelect, onBack, OnOpen, OnRunning;
    /// Permission to run. The one set last decides.
    CanRun OnCanRun;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    int ExecutionOrder() const override;

private:
    friend class DiegeticMenuElement;
    struct Input;

    bool IsBlocked() const;
    Input ReadInput();
    DiegeticMenuElement* FindDirectElement() const;
    void Point(const Input& input, bool direct);
    void Navigate(const Input& input, bool direct);
    void SelectHovered();
    void UpdateCursorImage() const;
    DiegeticMenuElement* _FindClosestElementInDir(const DiegeticMenuElement& currentElement, float preferredAngle,
                                                  float angDifMax, bool use180Max) const;

    bool _isRunning = false;
    Ref<DiegeticMenuElement> _hoveredElement;
    Ref<DiegeticMenuElement> pointedElement;
    std::vector<std::string> _navigationDisabledReasons;
    Vec2 axisRawPrevious{0};
};
