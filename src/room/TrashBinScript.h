#pragma once

#include "framework/Prelude.h"

namespace Brivo {
class BounceScript;
}

/// The bin, which shudders and moans when a charm is thrown away.
class TrashBinScript : public Component {
public:
    static void TrashAnimation();

    static inline Ref<TrashBinScript> instance;

protected:
    void Awake() override;

private:
    Ref<BounceScript> bounceScript;
};
