#pragma once

#include "framework/Prelude.h"
#include "ui/Forward.h"

#include <optional>
#include <string>

/// A corner box whose number runs toward a new value in visible steps, and which slides away when it is in the way.
class CounterBox {
public:
    /// One step of the count.
    struct Step {
        BigInt shown;   ///< The value before the step.
        BigInt pending; ///< What was then still to be counted.
    };

    struct Pace {
        /// Seconds between steps, and after a step that takes the whole difference.
        float stepTime = 0, instantStepTime = 0;
        /// How long the count rests after the first step of a change, in seconds.
        float gainPause = 0, lossPause = 0;
        /// Whether a change beyond 32 bits is taken in one step.
        bool jumpsHugeChanges = false;
    };

    /// `keepTime` is how long it stays on screen once it would hide.
    CounterBox(Vec2 restPosition, Vec2 restTextOffset, float keepTime)
        : restPosition(restPosition), restTextOffset(restTextOffset), keepTime(keepTime) {}

    /// Takes a step toward the value if one is due.
    std::optional<Step> Count(const BigInt& value, Pace pace);
    /// Brings on a step even if nothing changed, without the usual pause.
    void ForceUpdate();
    void SetText(std::string markup);
    void FitBox();
    /// `hideNow` sends it away at once, `hideSoon` when its time on screen has run out.
    void Slide(bool hideNow, bool hideSoon);

    Ref<RectTransform> holder;
    Ref<Text> text;
    Ref<Image> backImage;
    /// The next step takes the whole difference.
    bool instantUpdate = false;
    float screenKeepTimer = 0;

private:
    Vec2 restPosition, restTextOffset;
    float keepTime;
    BigInt reached;
    float addTimer = 0;
    bool updateAgain = false;
    Vec2 textOffset{0}, boxSize{0};
};
