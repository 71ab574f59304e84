/*
 * Shows one panel of text at a time, opened by a caller or by FollowStore, which checks each frame
 * which store box the prompt points at. Callers go through static methods that act on the single
 * instance, and the holder's active state is what tells open from closed.
 */
#include "ui/InspectorScript.h"

#include "charms/PowerupScript.h"
#include "charms/StoreCapsuleScript.h"
#include "framework/Feedback.h"
#include "ui/Habits.h"
#include "ui/MemoScript.h"
#include "ui/PromptGuideScript.h"

namespace {

/// The charm in the store box that the prompt line speaks of, if any.
PowerupScript* HoveredOffer() {
    if (!PromptGuideScript::IsEnabled())
        return nullptr;
    const auto slot = PromptGuideScript::StoreSlotOf(PromptGuideScript::GetGuideType());
    const auto& offers = StoreCapsuleScript::storePowerups;
    // A slot past the list, or an empty box, counts as no offer.
    return slot && *slot < std::ssize(offers) ? offers[*slot].Get() : nullptr;
}

} // namespace

void InspectorScript::Awake() {
    instance = this;
    holder->SetActive(false);
}

void InspectorScript::Open(const std::string& title, const std::string& description) {
    if (IsEnabled())
        return;
    instance->holder->SetActive(true);
    MemoScript::Close(false);
    Text& heading = *instance->titleText;
    Text& body = *instance->descriptionText;
    heading.text = title;
    body.text = description;
    // A heading 300 wide over a body of 600 is held to 460, so the back image becomes 500 wide.
    const float width = std::min(std::max(heading.PreferredWidth(), body.PreferredWidth()), kWidestText);
    instance->textBackImage->rectTransform->SetSizeDelta({width + 40, body.PreferredHeight() + 60});
}

void InspectorScript::Open_AsPowerup(PowerupScript* powerup) {
    // First, because the tags in its texts ask which charm is inspected.
    instance->powerupInspected = powerup;
    Open(powerup->NameGet(true), powerup->DescriptionGet(true, false, true, 5));
}

void InspectorScript::Close() {
    if (!IsEnabled())
        return;
    instance->powerupInspected = nullptr;
    instance->holder->SetActive(false);
}

void InspectorScript::Update() {
    FollowStore();
    if (IsEnabled())
        textBackImage->rectTransform->SetAnchoredPosition(Feedback::Jitter());
}

void InspectorScript::FollowStore() {
    PowerupScript* offer = HoveredOffer();
    if (storeEnabledAutomatically) {
        // Moving from one charm to another closes the panel in this frame and opens it for the new
        // one in the next, because Open ignores calls while it is shown.
        if (!offer || offer->identifier != oldStorePowerup) {
            storeEnabledAutomatically = false;
            Close();
        }
    } else if (offer) {
        Open_AsPowerup(offer);
        oldStorePowerup = offer->identifier;
        storeEnabledAutomatically = true;
    }
}
