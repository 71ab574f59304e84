#pragma once

#include "framework/Prelude.h"
#include "ui/Forward.h"

/// The screen in the room that shows what paying the debt now would earn.
class DeadlineBonusScreen : public Component {
public:
    static void Initialize() { UpdateValues(); }
    static void UpdateValues();

    void TitleTranslate();

    static inline Ref<DeadlineBonusScreen> instance;

    Ref<Text> titleText, bodyText_Coins, bodyText_Tickets;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float updateValuesTimer = 0;
};
