/*
 * Shows the toy phone once the run has a pick and keeps its menu element and label in step. Update
 * compares the current situation with the last one and acts only on a change.
 */
#include "phone/ToyPhoneScript.h"

#include "engine/text/Text.h"
#include "framework/PlatformMaster.h"
#include "framework/Translation.h"
#include "phone/ToyPhoneUIScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "ui/DiegeticMenuController.h"
#include "ui/DiegeticMenuElement.h"

void ToyPhoneScript::Start() {
    Translation::OnLanguageChanged.Add(this, &ToyPhoneScript::UpdateLabelText);
    UpdateLabelText();
}

void ToyPhoneScript::Update() {
    if (!PlatformMaster::initialized)
        return;
    const bool hasPicks = !GameplayData::Instance()->phoneAbilitiesPickHistory.empty();
    if (hasPicks != meshHolder->IsActiveSelf()) {
        // Must come before MenuConnectionUpdate, which reads the mesh's active state to tell
        // whether the toy is hidden.
        meshHolder->SetActive(hasPicks);
        const bool seated = GameplayMaster::GetGamePhase() == GamePhase::gambling;
        using enum MenuConnectionKind;
        MenuConnectionUpdate(!hasPicks ? undefined : seated ? slotMenu : freeRoamMenu);
    }
    // The exchange stores the new state and returns the old one, so the label is rebuilt on
    // opening and closing. A page turned while the screen is open is not noticed here and needs
    // its own call to UpdateLabelText.
    if (std::exchange(labelTextShowsPages, ToyPhoneUIScript::IsEnabled()) != ToyPhoneUIScript::IsEnabled())
        UpdateLabelText();
}

void ToyPhoneScript::MenuConnectionUpdate(MenuConnectionKind kind) {
    DiegeticMenuController* const room = DiegeticMenuController::MainMenu();
    DiegeticMenuController* const seat = DiegeticMenuController::SlotMenu();
    // Hidden comes first, so undefined is an error only while the toy is in view.
    if (!meshHolder->IsActiveSelf()) {
        room->RemoveElement(myDiegeticMenuElement);
        seat->RemoveElement(myDiegeticMenuElement);
    } else if (kind == MenuConnectionKind::undefined) {
        Log::Error("ToyPhoneScript: MenuConnectionUpdate: menu connection kind not handled: {}", kind);
    } else {
        const bool toSeat = kind == MenuConnectionKind::slotMenu;
        (toSeat ? room : seat)->RemoveElement(myDiegeticMenuElement);
        (toSeat ? seat : room)->AddElement(myDiegeticMenuElement);
    }
}

void ToyPhoneScript::UpdateLabelText() {
    // The page index counts from 0: index 0 with a maximum of 3 reads 1/3.
    labelText->text = ToyPhoneUIScript::IsEnabled()
                          ? fmt::format("{}\n{}/{}", Translation::Get("TOY_PHONE_PAGE_LABEL"),
                                        ToyPhoneUIScript::Pages_GetIndex() + 1, ToyPhoneUIScript::Pages_GetMax())
                          : Translation::Get("TOY_PHONE_LABEL");
}
