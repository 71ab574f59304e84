#pragma once

#include "framework/Prelude.h"

namespace Brivo {

/// Makes `self` the instance and answers true; or, when there is one already, destroys `self`'s object.
template <class T>
bool ClaimInstance(Ref<T>& instance, T* self) {
    if (instance) {
        self->gameObject->Destroy();
        return false;
    }
    instance = self;
    return true;
}

} // namespace Brivo
