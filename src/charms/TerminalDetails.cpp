// The panel about the charm that is selected in the collection.

#include "charms/PowerupScript.h"
#include "charms/TerminalButton.h"
#include "charms/TerminalScript.h"
#include "engine/text/Text.h"
#include "framework/BounceScript.h"
#include "framework/ClassExtensions.h"
#include "framework/Translation.h"
#include "input/Controls.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "run/GameplayData.h"
#include "ui/Strings.h"

namespace {

using enum TerminalPowerupState;

constexpr float kInspectedModelSize = 0.175f;
constexpr const char* kWithheld = "<color=red>...</color>";

std::string Colored(std::string_view color, std::string_view text) {
    return fmt::format("<color={}>{}</color>", color, text);
}

std::string Glyph(InputAction action) {
    return Controls::MapGetLastPrompt_TextSprite_FavorMouseOverKeyboard(0, action, 0);
}

std::string PriceOf(const PowerupScript& powerup) {
    return ToStringSmart(powerup.UnlockPriceGet());
}

// Undefined ends in the error branch. PowerupState_Get returns it only for null, and ShowDetails
// is called with a real charm.
std::string StateText(const PowerupScript& powerup, TerminalPowerupState state) {
    switch (state) {
    case owned: return Translation::Get("TERMINAL_POWERUP_STATE_OWNED");
    case offered: return Colored("white", PriceOf(powerup)) + Strings::TEXT_SPRITE_COIN_SYMBOL_ORANGE_64;
    case locked: return Colored("#804000", Translation::Get("TERMINAL_POWERUP_STATE_LOCKED"));
    case outOfStock: return Colored("red", Translation::Get("TERMINAL_POWERUP_STATE_OUT_OF_STOCK"));
    case justUnlocked: return Translation::Get("TERMINAL_POWERUP_STATE_JUST_UNLOCKED");
    default: Log::Error("TerminalScript: PowerupState not handled. State: {}", state); return "Error!";
    }
}

// Too few coins replace the whole line, prompt and price included. The price stays readable in the
// state text, which shows it for an offer in any case.
std::string OfferLine(const PowerupScript& offer, bool gamepad) {
    if (GameplayData::CoinsGet() < offer.UnlockPriceGet())
        return Colored("red", Translation::Get("TEXT_PROMPT_NOT_ENOUGH_MONEY"));
    return fmt::format("{} <color=white>(-{}{})</color> {}", Translation::Get("TEXT_PROMPT_BUY"), PriceOf(offer),
                       Strings::TEXT_SPRITE_COIN_SYMBOL_ORANGE_64,
                       gamepad ? Glyph(InputAction::menuSelect) + "</size>"
                               : Strings::TEXT_SPRITE_FINGER_POINTER_ORANGE_32);
}

} // namespace

// Redraws the whole panel for hoveredPowerup, which may be null. The previous charm's model goes
// back first: when the same charm is still selected, restoring it after the new steal would take
// the model out of the panel again.
void TerminalScript::RefreshDetails() {
    if (hoveredPowerupOld)
        PowerupMesh_Restore(hoveredPowerupOld);
    pageText->text = fmt::format("{}/{}", pageIndex + 1, pagesCount);

    // Null gives undefined, so an empty selection is never taken for the offer.
    const TerminalPowerupState powerupState = PowerupState_Get(hoveredPowerup);
    const bool isOffer = powerupState == offered;
    if (hoveredPowerup) {
        ShowDetails(*hoveredPowerup, powerupState);
        ShowBuyLine(*hoveredPowerup, isOffer);
        PowerupMesh_Steal(hoveredPowerup, navigationInspectorMeshHolder, kInspectedModelSize);
    } else {
        ClearDetails();
    }
    if (isOffer)
        inspector_StateTextBounceScr->SetBounceScale(0.1f);
    // Written for every state, so that the 0 set for an offer doesn't stay on for the next charm.
    inspector_StateTextBounceScr->additionalScaleDecay = isOffer ? 0 : 1;
    inspector_BuyAnnoyingText->SetEnabled(isOffer);

    pageIndexOld = pageIndex;
    nodeIndexOld = nodeIndex;
    // Remembered for the next refresh, which gives this charm's model back.
    hoveredPowerupOld = hoveredPowerup;
}

void TerminalScript::ClearDetails() {
    for (Text* label :
         {inspector_StateText, inspector_TitleText, inspector_DescriptionText, inspector_UnlockInfosText, buyText})
        label->text.clear();
    navigationButton_Buy->gameObject->SetActive(false);
}

// Hides in two steps. Any charm that is out of stock loses its description and unlock mission, and
// a secret one that is locked or out of stock loses its name too. A locked charm that is not
// secret shows everything, so the player can read how to unlock it.
void TerminalScript::ShowDetails(PowerupScript& powerup, TerminalPowerupState powerupState) {
    const bool hidden =
        Data::GameData::IsPowerupSecret(powerup.identifier) && (powerupState == locked || powerupState == outOfStock);
    const bool withheld = hidden || powerupState == outOfStock;
    inspector_StateText->text = StateText(powerup, powerupState);
    inspector_TitleText->text = hidden ? "???" : powerup.NameGet(false);
    inspector_DescriptionText->text = withheld ? kWithheld : powerup.DescriptionGet(true, true, false, 0.01f);
    inspector_UnlockInfosText->text = withheld ? kWithheld : powerup.UnlockMissionGet();
    // Crosses the mission out once the charm is unlocked, except for charms of the base set.
    // Assigned on each call, so the line through the text goes away again for the next charm.
    inspector_UnlockInfosText->strikethrough =
        (powerupState == owned || powerupState == justUnlocked) && !powerup.IsBaseSet();
}

/// A gamepad cannot point at the buttons, so it gets prompts in their place.
void TerminalScript::ShowBuyLine(const PowerupScript& powerup, bool isOffer) {
    const bool gamepad = UsesGamepad();
    buyText->text = isOffer ? OfferLine(powerup, gamepad) : "";
    // The prompt for closing is there for every charm. With an offer it follows the buy prompt
    // after three spaces; otherwise it stands alone.
    if (gamepad)
        buyText->text += fmt::format("{}{} {}", isOffer ? "   " : "", Translation::Get("TEXT_PROMPT_CLOSE"),
                                     Glyph(InputAction::menuBack));

    // The gamepad's line may hold two prompts, so it is wider and sits elsewhere. Only the
    // horizontal values change, and the vertical ones are read back and kept.
    RectTransform& line = *buyText->rectTransform;
    line.SetSizeDelta({gamepad ? 0.4f : 0.25f, line.SizeDelta().y});
    line.SetAnchoredPosition({gamepad ? 0.348f : 0.194f, line.AnchoredPosition().y});
    // Shown for the offer even when the coins don't suffice, since only the state and the input
    // device are looked at.
    navigationButton_Buy->gameObject->SetActive(isOffer && !gamepad);
    navigationButton_Buy->FlashState_Set(true);
    navigationButton_Logout->gameObject->SetActive(!gamepad);
}
