#pragma once

#include "framework/Prelude.h"

#include <string_view>

namespace engine {
class Animator;
}

/// The way out for those who do not pay. It rattles first.
class TrapdoorScript : public Component {
public:
    enum class AnimationKind { Shake, Open };

    static constexpr std::string_view ANIM_SHAKE = "shake", ANIM_OPEN = "open";

    static void SetAnimation(AnimationKind kind);

    static inline Ref<TrapdoorScript> instance;

protected:
    void Awake() override;

private:
    void Shake();
    void Open();

    Ref<Animator> animator;
    bool heartbeatScarePlayed = false;
};
