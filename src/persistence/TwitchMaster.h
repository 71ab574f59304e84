#pragma once

#include "framework/Prelude.h"

namespace Brivo {

/// The place kept for a streaming service. It exists only on computers, and talks to nothing.
class TwitchMaster : public Component {
public:
    /// Answers whether there is an instance.
    static bool Initialize();

    static inline Ref<TwitchMaster> instance;

protected:
    void Awake() override;
};

} // namespace Brivo
