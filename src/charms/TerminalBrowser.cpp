// Paging through the collection, and buying the offer.

#include "charms/PowerupScript.h"
#include "charms/TerminalNodeScript.h"
#include "charms/TerminalScript.h"
#include "engine/canvas/Image.h"
#include "engine/text/Text.h"
#include "engine/touch/Touch.h"
#include "framework/Feedback.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Util.h"
#include "input/Controls.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"

namespace {

/// How far from the picture's centre the terminal's screen reaches, as a share of the picture's width.
constexpr float kScreenHalfWidth = 0.35f;

bool Pressed(InputAction action) {
    return Controls::ActionButton_PressedGet(0, action);
}

/// Highlights a button under the pointer, and answers whether it was clicked.
bool Clicked(TerminalButton& button) {
    if (!button.IsMouseOnMe())
        return false;
    button.HoverColor();
    return Pressed(InputAction::menuSelect);
}

// May push the index out of range. WrapSelection puts it right later in the same pass.
void Step(int& index, int by) {
    index += by;
    Sound::Play("SoundTerminalSelectionChange");
}

} // namespace

void TerminalScript::NavigationReset() {
    pageIndex = nodeIndex = 0;
    // No real page or node is -1, so the next pass sees a change and refreshes the details.
    pageIndexOld = nodeIndexOld = -1;
}

void TerminalScript::Buttons_EnableStateSet(bool enabled) {
    for (TerminalNodeScript* node : navigationButtons_PowerupNodes)
        node->SetEnabled(enabled);
    navigationButton_PageUp->SetEnabled(enabled);
    navigationButton_PageDown->SetEnabled(enabled);
}

void TerminalScript::NavigationRoutine() {
    // Cleared on each pass and set again by FillNodes, so a selection without a charm leaves it
    // null and nothing can be bought.
    hoveredPowerup = nullptr;
    // Leaving comes before the other input, so a press that logs out cannot also buy or turn a
    // page.
    if (WantsToLeave()) {
        GameplayMaster::FCall_Terminal_Logout();
        return;
    }
    ReadNodes();
    ReadPageButtons();
    ReadMoves();
    // A hidden button keeps the pointer it had when it was hidden.
    const bool buyShown = navigationButton_Buy->gameObject->IsActiveSelf();
    // On a gamepad the select button buys directly, without the pointer on the button. The press
    // is only noted here and acted on after FillNodes, so it applies to the charm selected by this
    // pass.
    const bool buy =
        (buyShown && Clicked(*navigationButton_Buy)) || (UsesGamepad() && Pressed(InputAction::menuSelect));
    // Must follow the reading of input and precede FillNodes, which computes list positions from
    // these indices.
    WrapSelection();
    FillNodes();
    if (pageIndex != pageIndexOld || nodeIndex != nodeIndexOld || hoveredPowerup != hoveredPowerupOld)
        RefreshDetails();
    // Without the null check, an empty selection and a missing offer would count as equal.
    if (buy && hoveredPowerup && hoveredPowerup == offeredPowerup)
        PurchaseOffer();
    AnimateBrowser();
}

bool TerminalScript::WantsToLeave() {
    const std::optional<Vec2> cursor = VisibleCursorPosition();
    // A click at 0.4 to either side of the centre leaves the terminal, one at 0.3 does not.
    // Without a visible cursor this way out does not apply.
    const bool tappedBesideScreen = cursor && Touch::ButtonDown("ClickBtn") && std::abs(cursor->x) > kScreenHalfWidth;
    return Clicked(*navigationButton_Logout) || tappedBesideScreen || Pressed(InputAction::menuBack);
}

void TerminalScript::ReadNodes() {
    for (int i = 0; i < NodesPerPage(); ++i) {
        const TerminalNodeScript& node = *navigationButtons_PowerupNodes[i];
        // The node already selected is skipped, or a resting pointer would play the sound on each
        // pass. Empty nodes cannot be selected by pointer.
        if (i != nodeIndex && node.IsMouseOnMe() && node.PowerupAssigned_Get())
            Step(nodeIndex, i - nodeIndex);
    }
}

void TerminalScript::ReadPageButtons() {
    if (Clicked(*navigationButton_PageUp))
        Step(pageIndex, -1);
    if (Clicked(*navigationButton_PageDown))
        Step(pageIndex, 1);
}

void TerminalScript::ReadMoves() {
    if (Pressed(InputAction::menuMoveLeft))
        Step(nodeIndex, -1);
    if (Pressed(InputAction::menuMoveRight))
        Step(nodeIndex, 1);
    if (Pressed(InputAction::menuMoveUp)) {
        Step(pageIndex, -1);
        // Lights up the button on screen, so that a key or pad move looks like using it.
        navigationButton_PageUp->HoverColor();
    }
    if (Pressed(InputAction::menuMoveDown)) {
        Step(pageIndex, 1);
        navigationButton_PageDown->HoverColor();
    }
}

/// Stepping off either end of a page turns it, and the pages go round.
void TerminalScript::WrapSelection() {
    // The page turns here only if the input has not turned it already, so one pass cannot turn two
    // pages.
    if (pageIndex == pageIndexOld && nodeIndex < 0)
        --pageIndex;
    else if (pageIndex == pageIndexOld && nodeIndex >= MaxPowerupsPerPage(pageIndex))
        ++pageIndex;

    // The page is settled before the node, because the node's limit depends on the page. With
    // three pages, stepping left from the first node of page 0 gives page -1, which becomes page 2
    // with node -1, and then its last node.
    if (pageIndex >= pagesCount) {
        pageIndex = nodeIndex = 0;
    } else if (pageIndex < 0) {
        pageIndex = pagesCount - 1;
        nodeIndex = -1;
    }
    // Also catches a turn to a shorter page, where the old node may lie past the end. The
    // selection then goes to the first node.
    if (nodeIndex < 0)
        nodeIndex = MaxPowerupsPerPage(pageIndex) - 1;
    else if (nodeIndex >= MaxPowerupsPerPage(pageIndex))
        nodeIndex = 0;
}

void TerminalScript::FillNodes() {
    for (int i = 0; i < NodesPerPage(); ++i) {
        // With 8 nodes to a page, node 3 of page 2 shows charm 19. Past the end of the list the
        // node is given null, which clears what the page before left there.
        const int index = NodesPerPage() * pageIndex + i;
        PowerupScript* powerup = index < std::ssize(allPowerups) ? allPowerups[index].Get() : nullptr;
        const bool selected = powerup && i == nodeIndex;
        if (selected)
            hoveredPowerup = powerup;
        navigationButtons_PowerupNodes[i]->HoveredState_Set(selected);
        navigationButtons_PowerupNodes[i]->PowerupAssigned_Set(powerup, PowerupState_Get(powerup));
    }
}

void TerminalScript::AnimateBrowser() {
    Spin(navigationInspectorMeshHolder);
    inspector_BuyAnnoyingText->color.a = Util::AngleSin(Tick::PassedTime() * 720) < 0.75f ? 1 : 0;
    Color glob = C_ORANGE_FADED;
    // The glow flickers at twice the rate of the text, and only while the selected charm is the
    // one on offer.
    if (hoveredPowerup && hoveredPowerup == offeredPowerup)
        glob = Util::AngleSin(Tick::PassedTime() * 1440) > 0 ? C_YELLOW : C_ORANGE;
    navigationGlobBehindInspectorPowerup->color = glob;
}

void TerminalScript::PurchaseOffer() {
    Controls::VibrationSet_PreferMax(0, 0.5f);
    // Kept in a local because offeredPowerup is cleared before the unlock needs the identifier.
    const PowerupIdentifier identifier = offeredPowerup->identifier;
    BigInt price = offeredPowerup->UnlockPriceGet();
    // A negative price is treated as free. Otherwise the subtraction below would pay the player
    // coins.
    if (price < 0) {
        Log::Warning("Cost was negative while trying to unlock powerup by buying. Powerup: {}", identifier);
        price = 0;
    }
    // Exactly the price is enough. A refusal returns before anything is changed, so the offer
    // stands.
    if (GameplayData::CoinsGet() < price) {
        Feedback::Refuse();
        return;
    }
    GameplayData::AlreadyBoughtPowerupAtTerminalSet();
    std::erase(buyablePowerups, identifier);
    // With no offer left, the check in NavigationRoutine fails, and another press cannot buy the
    // charm twice.
    offeredPowerup = nullptr;
    GameplayData::CoinsAdd(-price, false);
    PowerupScript::Unlock(identifier);
    Sound::Play("SoundTerminalPowerupBought");
    // Returns to the first page and forces a refresh of the details, which still show the charm as
    // on offer.
    NavigationReset();
}
