#pragma once

#include "engine/touch/TouchControls.h"
#include "framework/Prelude.h"

/// The on-screen controls: groups that the game opens and closes as it goes, and buttons that it reports to the host.
/// A group is open exactly when it is interactable.
class MobileTouchPanel : public Component {
public:
    void OpenNormalCanvas() { SetOpen(*normalCanvasGroup, true); }
    void CloseNormalCanvas() { SetOpen(*normalCanvasGroup, false); }
    void OpenAimCanvas() { SetOpen(*aimCanvasGroup, true); }
    void CloseAimCanvas() { SetOpen(*aimCanvasGroup, false); }
    void OpenResetLookPanelCanvas() { SetOpen(*resetLookPanel, true); }
    void CloseResetLookPanelCanvas() { SetOpen(*resetLookPanel, false); }
    void OpenTitlePanelCanvas() { SetOpen(*titlePanel, true); }
    void CloseTitlePanelCanvas() { SetOpen(*titlePanel, false); }

    /// Tells the host that a touch button was pressed, which it may take as a moment for an advert.
    void ShowAD();
    void OnPrivacyPolicyBtnClick();
    void OnMoreFunBtnClick();
    /// This edition has no banner adverts.
    void ShowBannderAD() {}
    void HideBannderAD() {}

    /// The controls for walking the room.
    Ref<CanvasGroup> normalCanvasGroup;
    /// Open in its place while the aim cross is hidden.
    Ref<CanvasGroup> aimCanvasGroup;
    Ref<CanvasGroup> resetLookPanel;
    Ref<CanvasGroup> titlePanel;
    Ref<TouchButton> clickBtn, settingsBtn, backBtn, resetBtn;
    Ref<Button> privacyPolicyBtn, moreFunBtn;
    /// Warns that a click will play an advert.
    Ref<GameObject> ad;

protected:
    void Start() override;
    void Update() override;

private:
    static void SetOpen(CanvasGroup& group, bool open);
};
