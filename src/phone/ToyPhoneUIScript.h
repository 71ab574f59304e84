/*
 * Declares the toy phone's screen and its cards. The buttons' requests and the Browse routine meet
 * in pageIndex and requestedExit, and the static queries let other code read the screen's state
 * through the one instance.
 */
#pragma once

#include "phone/AbilityIdentifier.h"
#include "phone/PhoneAbilityUiScript.h"
#include "room/CameraPositionKind.h"

#include <array>

class ToyPhoneUIButtonScript;
namespace engine {
class RectTransform;
class TextAnimator;
} // namespace engine

/// A card on the toy phone's screen.
class ToyPhoneUIAbilityDisplay : public Component {
public:
    void AbilitySet(AbilityIdentifier ability, int abilityPickIndex);

    Ref<Text> abilityTitleText, abilityDescriptionText, abilityPickNumberText;
    Ref<Image> abilityIconImage;
};

/// Pages through the abilities taken in this run.
class ToyPhoneUIScript : public Component {
public:
    static constexpr int kCardsPerPage = 3;

    // True from PickUp to HangUp, since both switch the holder; without an instance it is false.
    static bool IsEnabled() { return instance && instance->holder->IsActiveSelf(); }
    static int Pages_GetIndex() { return instance->pageIndex; }
    // A count, not the last index: 0 for an empty history and -1 until the first Browse.
    static int Pages_GetMax() { return instance->pagesNumberChached; }
    static void ForceClose_Death();
    static bool IsForceClosing() { return instance && instance->_forceClose_Death; }

    void PickUp();
    void HangUp();

    // Just leaves a flag for Browse, whose loop then ends.
    void ButtonRequest_Exit() { requestedExit = true; }
    void ButtonRequest_PageNext() { TurnPage(1); }
    void ButtonRequest_PagePrevious() { TurnPage(-1); }

    static inline Ref<ToyPhoneUIScript> instance;

    Ref<GameObject> holder;
    Ref<GameObject> visualsAndButtonnsHolder;
    // To be left as it is after Awake, which records one starting position per entry; Update reads
    // both lists by the same index.
    std::vector<Ref<RectTransform>> imagesToShake;
    Ref<TextAnimator> explanation;
    std::array<Ref<ToyPhoneUIAbilityDisplay>, kCardsPerPage> abilityDisplays;
    Ref<ToyPhoneUIButtonScript> backButton, nextButton, previousButton;

protected:
    void Awake() override;
    void Update() override;

private:
    Routine Browse();
    void ShowFirstPage();
    void TurnPage(int step);
    void PageApply();
    void FollowCursor(bool selectPressed);
    void FollowKeys(bool selectPressed);
    std::array<ToyPhoneUIButtonScript*, 3> AllButtons() const { return {backButton, previousButton, nextButton}; }

    std::vector<Vec2> imagesToShake_StartingPositions;
    // Undefined until the first PickUp, which makes HangUp leave the camera alone.
    CameraPositionKind oldCameraPositionKind = CameraPositionKind::Undefined;
    RoutineHandle mainRoutine;
    int pageIndex = 0;
    int pagesNumberChached = -1;
    bool requestedExit = false;
    bool _forceClose_Death = false;
};
