#pragma once

#include "framework/Prelude.h"

#include <vector>

class DiegeticMenuElement;

/// The desk drawer in which the pause menu lives. It slides from its parent's origin.
class MenuDrawerScript : public Component {
public:
    enum class Kind { _UNDEFINED = -1, mainMenu, powerupsInfos, _COUNT };

    /// Asks the first drawer of that kind.
    static bool IsOpened(Kind kind);
    static bool IsAnyOpened();
    static void Open(Kind kind);
    static void Close(Kind kind);
    static void CloseAll();

    bool IsOpened() const { return opened; }
    /// Opens the pause menu too.
    void Open();
    void Close();

    static inline std::vector<Ref<MenuDrawerScript>> list;

    Kind myKind = Kind::_UNDEFINED;
    Ref<DiegeticMenuElement> myDiegeticMenuElement;
    Vec3 openTargetLocalPosition{0};
    Ref<Transform> soundTransform;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool opened = false, _openedOld = false;
};
