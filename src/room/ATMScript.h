#pragma once

#include "framework/Prelude.h"
#include "room/CoinVisualizerScript.h"
#include "ui/Forward.h"

/// Shows the debt, the deposit and the interest, and plays the end of the deadline once the deposit covers the debt.
class ATMScript : public Component {
public:
    static constexpr Color C_ORANGE{1, 0.5f, 0, 1};
    static constexpr Color C_WHITISH_YELLOW{1, 1, 0.9f, 1};

    static bool DebtClearCutsceneIsPlaying() { return instance && instance->debtClearCutscenePlaying; }
    void DebtClearCutsceneStart();

    /// Where its sounds come from.
    Vec3 Sound3dOffset() const { return transform->Position() + sound3dOffset; }
    void InsertCoinAnimation();
    void DebtTextFlash() { flashDepositTextTimer = 0.75f; }
    /// Rewrites the texts whose values have changed, or all of them.
    void UpdateStrings(bool forceUpdate);

    static inline Ref<ATMScript> instance;
    /// Each of these explanations is given once while the program runs.
    static inline bool deadlineBonusDialogueShowedSinceStartup = false, costIncreaseMessageShown = false;

    Ref<Text> textRoundsLeft, textLabelsReachDepositInterest, textReachCoins, textDeposited, textInterest;
    Ref<Transform> insertCoinHolderTr;
    Ref<GameObject> crownPicture, skullPicture;
    Vec3 sound3dOffset{0, 2, 0};

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnLanguageChange() { UpdateStrings(true); }
    void UpdateTray();
    void UpdateTextColor();
    void WatchDeposit();
    Routine DebtClearCutscene();

    CoinVisualizerScript::Row coinVisualizerChildren;
    int roundsLeftOld = -1;
    BigInt debtOld = -1, depositedOld = -1, hypoteticalInterestOld = -1, interestAccumulatedOld = -1;
    float interestOld = -1;
    float flashDepositTextTimer = 0;
    bool debtClearCutscenePlaying = false;
};
