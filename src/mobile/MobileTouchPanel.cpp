/*
 * Shows and hides the groups of touch controls and passes button presses and the back key on to
 * the host. Start connects the buttons once, and Update watches the key in each frame.
 */
#include "mobile/MobileTouchPanel.h"

#include "engine/core/StringUtil.h"
#include "engine/system/Application.h"
#include "engine/system/Host.h"
#include "framework/BuildSettings.h"
#include "mobile/SendToAndroid.h"

void MobileTouchPanel::SetOpen(CanvasGroup& group, bool open) {
    // A group already in the wanted state is left untouched, so an alpha changed elsewhere in the
    // meantime stays.
    if (group.interactable == open)
        return;
    group.alpha = open ? 1 : 0;
    group.interactable = open;
    group.blocksRaycasts = open;
}

void MobileTouchPanel::ShowAD() {
    SendToAndroid::Instance().SendToAndroidWithItemInfo(SendToAndroid::GameScene);
}

void MobileTouchPanel::OnPrivacyPolicyBtnClick() {
    Host::Send(SendToAndroid::PrivacyPolicy);
}

void MobileTouchPanel::OnMoreFunBtnClick() {
    Host::Send(SendToAndroid::MoreFun);
}

void MobileTouchPanel::Start() {
    for (TouchButton* button : {clickBtn, settingsBtn, resetBtn, backBtn})
        button->onDown.Add(this, &MobileTouchPanel::ShowAD);
    privacyPolicyBtn->onClick.Add(this, &MobileTouchPanel::OnPrivacyPolicyBtnClick);
    moreFunBtn->onClick.Add(this, &MobileTouchPanel::OnMoreFunBtnClick);

    constexpr std::string_view channel = BuildSettings::channelSuffix;
    // Every text contains the empty string, so an empty suffix is ruled out first; otherwise it
    // would show the button under any identifier.
    moreFunBtn->gameObject->SetActive(!channel.empty() && Contains(Application::Identifier(), channel));
}

void MobileTouchPanel::Update() {
    // Android reports its back key as Escape.
    if (Keyboard::WentDown(Key::Esc))
        Host::Send(SendToAndroid::ExitBtn);
}
