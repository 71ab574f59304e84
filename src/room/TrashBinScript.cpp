/*
 * Makes the bin bounce and play its sound, which comes from 2 units above its position, or does
 * nothing if there is no bin.
 */
#include "room/TrashBinScript.h"

#include "framework/BounceScript.h"
#include "framework/Sound.h"

void TrashBinScript::TrashAnimation() {
    if (!instance)
        return;
    instance->bounceScript->SetBounceScale(0.01f);
    Sound::Play3D("SoundTrashHorror", instance->transform->Position() + Vec3(0, 2, 0), 10);
}

void TrashBinScript::Awake() {
    instance = this;
    bounceScript = gameObject->GetInChildren<BounceScript>();
}
