/*
 * Keeps a list of the living drawers and moves each between its parent's origin and its open
 * position. The static calls pick drawers by kind from that list, and the member Open and Close
 * flip the opened flag. Update then follows the flag with motion and sound.
 */
#include "ui/MenuDrawerScript.h"

#include "framework/Sound.h"
#include "framework/Tick.h"
#include "ui/DiegeticMenuElement.h"
#include "ui/Habits.h"
#include "ui/MainMenuScript.h"

namespace {

constexpr float LERP_SPD = 10;

} // namespace

// False if no drawer has this kind. With several of one kind only the first is asked, although
// Open and Close act on all of them.
bool MenuDrawerScript::IsOpened(Kind kind) {
    const auto first = std::ranges::find_if(list, [kind](MenuDrawerScript* drawer) { return drawer->myKind == kind; });
    return first != list.end() && (*first)->opened;
}

bool MenuDrawerScript::IsAnyOpened() {
    return std::ranges::any_of(list, [](MenuDrawerScript* drawer) { return drawer->opened; });
}

void MenuDrawerScript::Open(Kind kind) {
    for (MenuDrawerScript* drawer : list)
        if (drawer->myKind == kind)
            drawer->Open();
}

void MenuDrawerScript::Close(Kind kind) {
    for (MenuDrawerScript* drawer : list)
        if (drawer->myKind == kind)
            drawer->Close();
}

void MenuDrawerScript::CloseAll() {
    for (MenuDrawerScript* drawer : list)
        drawer->Close();
}

void MenuDrawerScript::Open() {
    if (opened)
        return;
    MainMenuScript::Open();
    // Taken from the menu rather than set to true, so the drawer slides out only if the menu is
    // really up.
    opened = MainMenuScript::IsEnabled();
    if (opened)
        Habits::Vibrate();
}

// Shuts the drawer alone; the menu is not told. A drawer already shut gives no vibration.
void MenuDrawerScript::Close() {
    if (std::exchange(opened, false))
        Habits::Vibrate();
}

void MenuDrawerScript::Awake() {
    list.push_back(this);
    if (myKind == Kind::_UNDEFINED)
        Log::Error("MenuDrawerScript: Kind is undefined.");
    else if (myKind == Kind::_COUNT)
        Log::Error("MenuDrawerScript: Kind is _COUNT.");
}

void MenuDrawerScript::Start() {
    myDiegeticMenuElement->DirectActionControl_Set(InputAction::menuPause);
}

void MenuDrawerScript::OnDestroy() {
    // The list would otherwise keep an entry for a destroyed drawer, and the static calls would
    // still reach it.
    std::erase(list, this);
}

void MenuDrawerScript::Update() {
    const Vec3 target = opened ? openTargetLocalPosition : Vec3(0);
    if (transform->LocalPosition() != target)
        transform->SetLocalPosition(Lerp(transform->LocalPosition(), target, LERP_SPD * Tick::Time()));
    // Compares with the last frame's state, so a sound plays once per change, and none if the
    // drawer opens and shuts again between two updates.
    if (std::exchange(_openedOld, opened) != opened)
        Sound::Play3D(opened ? "SoundDrawerOpenMetal" : "SoundDrawerCloseMetal", soundTransform->Position(), 10, 1,
                      Random::Range(0.9f, 1.1f));
}
