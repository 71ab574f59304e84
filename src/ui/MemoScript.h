/*
 * Declares the notice and its static entry points, which act on the single instance set in Awake.
 */
#pragma once

#include "framework/Prelude.h"
#include "ui/Forward.h"

/// A short notice at the edge of the screen that goes away by itself.
class MemoScript : public Component {
public:
    enum class Message { undefined = -1, roundsLeft, inputsMove, count };

    static constexpr float TIME_SHORT = 1.5f;
    static constexpr float TIME_LONG = 3;
    static constexpr float TIME_LONG_LONG = 5;

    // The holder's active state is the only record of a notice being up, so hiding the holder by
    // other means also ends it.
    static bool IsEnabled() { return instance && instance->holder->IsActiveSelf(); }
    static void SetMessage(Message message, float time);
    static void Close(bool forceClose);

    static inline Ref<MemoScript> instance;

    Ref<GameObject> holder;
    Ref<Image> backImage;
    Ref<Text> memoText;

protected:
    void Awake() override;
    void Update() override;

private:
    float lifeTimer = 0;
};
