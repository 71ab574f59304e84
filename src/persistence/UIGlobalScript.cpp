/*
 * Compares the storage state with the icon's visibility on every update, and sets the icon's text,
 * opacity and position to match. Start has to find the image and hide the holder before the first
 * refresh, which already uses both.
 */
#include "persistence/UIGlobalScript.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/text/Text.h"
#include "framework/Master.h"
#include "framework/Tick.h"
#include "framework/Translation.h"
#include "persistence/PlatformDataMaster.h"
#include "room/RewardUIScript.h"
#include "ui/DialogueScript.h"

namespace Brivo {
namespace {

constexpr Color savIcColor_Full = Color::white;
constexpr Color savIcColor_Transp = Color::white.WithAlpha(0.25f);
constexpr float SAV_ICO_LERP_SPEED = 20;

} // namespace

void UIGlobalScript::Start() {
    saveIconImage = saveIconHolder->GetInChildren<Image>();
    saveIconHolder->SetActive(false);
    SaveIconAndTextUpdate();
}

void UIGlobalScript::SaveIconAndTextUpdate() {
    const bool busy = PlatformDataMaster::IsSavingOrLoadingOrDeleting();
    // The holder's own active flag serves as the remembered state, so the text is cleared only
    // when a busy spell begins or ends.
    if (busy != saveIconHolder->IsActiveSelf()) {
        saveIconHolder->SetActive(busy);
        saveText->text.clear();
        saveText->gameObject->SetActive(Master::instance->SHOW_SAVE_MEMO_WARNING);
    }

    const bool rewardShown = RewardUIScript::IsEnabled();
    saveIconImage->color = DialogueScript::IsEnabled() || rewardShown ? savIcColor_Transp : savIcColor_Full;
    // Both shifts can apply at once: a reward together with a question gives (-80, 32).
    const Vec2 aside{rewardShown ? -80 : 0, DialogueScript::IsAskingQuestion() ? 32 : 0};
    // Covers a share of the remaining distance per call, so the icon slows as it nears its place.
    // A Tick::Time() of 0.01 gives a share of 0.2.
    saveIconShifter->SetAnchoredPosition(
        Lerp(saveIconShifter->AnchoredPosition(), aside, Tick::Time() * SAV_ICO_LERP_SPEED));
    // Looked up again in each busy spell, so that it follows the language.
    if (busy && saveText->text.empty())
        saveText->text = Translation::Get("UI_SAVE_DO_NOT_CLOSE_THE_GAME");
}

} // namespace Brivo
