/*
 * Hides the readable copy while the magazine view is enabled, rechecked on each update.
 */
#include "room/MagazinesHolderScript.h"

#include "framework/PlatformMaster.h"
#include "room/MagazineUiScript.h"

void MagazinesHolderScript::Update() {
    if (PlatformMaster::initialized)
        readableMagazine->SetActive(!MagazineUiScript::IsEnabled());
}
