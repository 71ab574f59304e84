#pragma once

#include "framework/Prelude.h"
#include "ui/Forward.h"

/// The monitor in the room that shows the number of the present deadline.
class DeadlineScreenScript : public Component {
public:
    /// The text is rewritten on the next frame, even during the cutscene of a paid debt.
    static void ForceUpdate();

    static inline Ref<DeadlineScreenScript> instance;

    Ref<Text> deadlineText;

protected:
    void Awake() override;
    void Update() override;

private:
    float updateTimer = 0;
};
