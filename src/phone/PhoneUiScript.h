#pragma once

#include "engine/render/Material.h"
#include "framework/Prelude.h"

class AbilityScript;
class PhoneUiButton;
namespace engine {
class MeshRenderer;
class RectTransform;
class Text;
class TextAnimator;
} // namespace engine

/// The screen of a call: the handset slides in, the caller offers abilities, the player rerolls, picks or hangs up.
class PhoneUiScript : public Component {
public:
    static constexpr float CORNETTA_OUT_OF_SCREEN_Y = -640;
    /// The button index of the first card.
    static constexpr int ABILITIES_SELECTION_INDEX_OFFSET = 2;

    static void Open();
    static bool IsEnabled() { return instance && instance->holder->IsActiveSelf(); }
    static void ForceClose_Death();
    static bool IsForceClosing() { return instance && instance->forceClose_Death; }

    static inline Ref<PhoneUiScript> instance;

    Ref<GameObject> holder;
    /// The handset: one slides, the other sways.
    Ref<Transform> phoneHolder, phoneRotatorHolder;
    /// The speech box, the cards and the buttons.
    Ref<GameObject> uiHolder;
    Ref<RectTransform> dialogueImage;
    Ref<TextAnimator> speech;
    Ref<Text> rerollButtonText, backButtonText;
    Ref<MeshRenderer> cornettaMeshRenderer;
    MaterialPtr cornettaMaterial_999;

protected:
    void Awake() override;
    void Start() override { holder->SetActive(false); }
    void Update() override;

private:
    /// What one frame of input came to.
    struct Choice {
        bool goBack = false;
        bool rerolled = false;
        AbilityScript* abilityPicked = nullptr;
    };

    // The course of a call, in PhoneUiScript.cpp.
    Routine Call();
    Routine SlideIn();
    Routine NoLineTone();
    Routine Offer();
    Routine Reply(const AbilityScript* picked);
    Routine HangUp();
    void ClosingDialogueEvaluate();
    /// Offers drawn and picks made are saved at once: quitting in the middle of a call must neither draw new offers
    /// for nothing nor lose the ability picked.
    static void SaveCall();

    // What is offered, in PhoneOffers.cpp.
    void DefinePhoneStuff(bool refreshRequestedThis);
    void ChooseKindOfCall();
    void SecondaryButtonsRefresh();
    static void DialogueSound(bool useReplyVersion);

    // Input, in PhoneNavigation.cpp.
    Choice NavigationUpdate();
    int StepFromSelection(bool selectPressed);
    void Select(int buttonIndex);
    Choice Confirm();
    bool TryReroll();

    // Each is shown once per launch.
    static inline bool closeDialogueShown_FirstTime = false;
    static inline bool closeDialogueShown_999Transformation = false;

    RoutineHandle callRoutine;
    Vec2 dialogueImageStartPos{0};
    Vec2 inputAxisRawPrev{0};
    int selectionIndex = -1;
    bool forceClose_Death = false;
    bool closeDialogueFlag_JustTransformedTo999 = false;
};
