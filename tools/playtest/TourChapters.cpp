// What the tour shows. The player walks and clicks wherever that is short; the rest is set up directly.

#include "charms/PowerupScript.h"
#include "charms/PowerupTriggerAnimController.h"
#include "charms/StoreCapsuleScript.h"
#include "charms/TerminalButton.h"
#include "charms/TerminalNodeScript.h"
#include "charms/TerminalScript.h"
#include "debug/ConsolePrompt.h"
#include "engine/text/Localization.h"
#include "framework/CameraGame.h"
#include "framework/CameraUiGlobal.h"
#include "framework/IntroScript.h"
#include "framework/Level.h"
#include "framework/Pool.h"
#include "persistence/Data.h"
#include "phone/AbilityScript.h"
#include "phone/PhoneScript.h"
#include "phone/ToyPhoneUIScript.h"
#include "playtest/Tour.h"
#include "room/ATMScript.h"
#include "room/CameraController.h"
#include "room/DrawersScript.h"
#include "room/RewardBoxScript.h"
#include "room/WCScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "scenes/DebugScenes.h"
#include "scenes/Widgets.h"
#include "slot/PatternShow.h"
#include "slot/SlotEffects.h"
#include "slot/SlotMachineScript.h"
#include "slot/SlotReels.h"
#include "support/FullShelf.h"
#include "ui/DialogueScript.h"
#include "ui/DiegeticMenuController.h"
#include "ui/GeneralUiScript.h"
#include "ui/InspectorScript.h"
#include "ui/LoadingScreenCallToAction.h"
#include "ui/LoadingScreenNotifications.h"
#include "ui/MainMenuScript.h"
#include "ui/ScreenMenuScript.h"
#include "ui/StatsScript.h"

namespace {

using Place = CameraPositionKind;
using Side = CameraController::SlotMachineLookingSides;
using Charm = PowerupIdentifier;

/// Long enough for a page to be typed out, or for the camera to come to rest.
constexpr float kSettle = 3;
// In pixels; the pointer positions in Seat, at x 200 and 760, lie 280 to either side of it.
constexpr Vec2 kMiddle{480, 270};

/// Owns event handlers for as long as it is in scope.
class Listener : public Object {
public:
    Listener() = default;
};

// The place's own name labels the wait, so that a wait gone wrong tells which camera move was
// missing.
void AwaitPlace(Tour& tour, Place place) {
    tour.player.WaitFor(
        EnumName(place), [&] { return CameraController::GetPositionKind() == place; }, 60);
}

void AwaitReels(Tour& tour) {
    tour.player.WaitFor("the reels to rest", std::not_fn(SlotMachineScript::IsSpinning), 300);
}

/// Draws each page of the open dialogue, and of those that follow for as long as the condition holds.
void PagesWhile(Tour& tour, const std::function<bool()>& condition) {
    // A bound on the pictures, in case the condition never turns false.
    constexpr int kMostPages = 20;
    for (int page = 0; page < kMostPages; ++page) {
        // The wait also ends when the condition fails, since after the last page no other would
        // open. That is why the condition is tested again right below.
        tour.player.WaitFor("a page", [&] { return DialogueScript::IsEnabled() || !condition(); });
        if (!condition())
            return;
        tour.Picture("page", 2 * kSettle);
        // A question needs an answer and gets yes; a plain page only needs a click.
        DialogueScript::IsAskingQuestion() ? tour.player.ReadDialogue(true) : tour.game.Click();
    }
}

/// Spins with that much luck, and answers when the first pattern that passes the test starts to be shown.
void SpinFor(Tour& tour, int luck, bool (*wanted)(const PatternInfos&)) {
    SlotMachineScript& machine = *SlotMachineScript::instance;
    // The reels must rest before the handler is added, or a pattern left over from the spin before
    // could pass for the wanted one.
    AwaitReels(tour);
    // The handler writes to a local variable, so it must not outlive this call. The listener ends
    // with the scope, also when the wait throws.
    const Listener listener;
    bool seen = false;
    // With |= the flag stays set when later patterns of the same spin fail the test.
    machine.OnPatternEvaluationStart.Add(&listener, [&](const PatternInfos& pattern) { seen |= wanted(pattern); });
    machine.ForceNextLuck_Set(luck);
    // Refilled for every spin, so a chapter can call this as often as it likes, whatever number of
    // spins the bet bought.
    GameplayData::SpinsLeftSet(5);
    GameplayMaster::FCall_SlotSpinTry(false);
    tour.player.WaitFor(
        "the pattern", [&] { return seen; }, 300);
}

// Puts the command into the console's own input line and runs it from there, as if it had been
// typed.
void RunConsoleCommand(std::string line) {
    ConsolePrompt::instance->inputString = std::move(line);
    ConsolePrompt::instance->TryExecuteCommand();
}

// Runs straight from the launch, without a new run before it, because it shows the start-up
// screens. Each click leaves the screen just drawn, so pictures and clicks must keep their order.
void Opening(Tour& tour) {
    tour.Picture("start-up");
    tour.player.WaitFor("the intro", [] { return IntroScript::instance != nullptr; });
    tour.Picture("seizure-warning", kSettle);
    tour.game.ClickAt(kMiddle);
    tour.Picture("save-warning", kSettle);
    tour.game.Click();
    tour.player.WaitFor("the room", [] { return GeneralUiScript::instance != nullptr; });
    tour.Picture("letter", 2);
    tour.game.Click();
    tour.Picture("title", kSettle);
    tour.game.Click();
    PagesWhile(tour, std::not_fn(GameplayMaster::IsIntroDialogueFinished));
    tour.Picture("entering", 1);

    // With the introduction over there is a game to go back to, and loading it leads to the screen
    // for continuing.
    tour.game.ReloadSavedGame();
    // At most 10 rounds of 3 seconds. The menu is looked for again after the wait, because it may
    // have opened meanwhile and a click would then land on it.
    for (int clicks = 0; clicks < 10 && !ScreenMenuScript::IsEnabled(); ++clicks) {
        tour.game.StepSeconds(kSettle);
        if (!ScreenMenuScript::IsEnabled())
            tour.game.Click();
    }
    tour.Picture("continue", 1);
}

void Places(Tour& tour) {
    // The first has no place of its own, and other chapters show the rest.
    const std::set skipped{Place::MenuDrawer_PowerupsInfo, Place::Free, Place::Falling, Place::doorEndingScene};
    FillShelf(11);
    // With nothing aimed at, or its outline and prompt would be in every picture.
    CameraController::SetFreeCameraRotation({-45, 180, 0});
    tour.game.StepSeconds(1);
    DiegeticMenuController::MainMenu()->NavigationDisable_SetReason("tour");
    // Goes through the whole enumeration, so a place added to it is drawn without a change here,
    // unless it is put among the skipped ones.
    for (const Place place : EnumRange(Place::Count)) {
        if (skipped.contains(place))
            continue;
        CameraController::SetPosition(place, true, 1);
        tour.Picture(EnumName(place), 0.5f);
    }
}

void Walls(Tour& tour) {
    // Eight views, from 0 to 315 degrees; 360 would repeat the first.
    for (int yaw = 0; yaw < 360; yaw += 45) {
        CameraController::SetFreeCameraRotation({8, yaw, 0});
        tour.Picture(fmt::format("facing-{}", yaw), 1);
    }
}

// Follows one bet from the prompt to the ticket machine. The short delays are chosen to catch a
// moment within an animation, so a change to the timing of the game can leave a picture showing
// something else.
void Machine(Tour& tour) {
    tour.player.PointAt(Player::ElementWith(GuideType::slot_Play));
    tour.Picture("prompt", 1);
    tour.game.Click();
    tour.Picture("bet-menu", kSettle);
    tour.player.Choose(0);
    tour.Picture("booting", 0.4f);
    // The lever is of use only once the machine is idle, so the start-up must be over before the
    // pointer goes there.
    tour.player.WaitFor("the machine", [] { return SlotMachineScript::StateGet() == SlotMachineScript::State::idle; });
    // The view turns a little toward the pointer, which then points beside the slender lever again.
    tour.player.PointAt(Player::ElementWith(GuideType::slot_Spin));
    tour.game.StepSeconds(1);
    tour.player.PointAt(Player::ElementWith(GuideType::slot_Spin));
    tour.Picture("lever", 0.5f);
    tour.game.Click();
    tour.Picture("spin", 0.6f);

    // Any pattern will do here; the two spins further down wait for a certain one.
    SpinFor(tour, 9, [](const PatternInfos&) { return true; });
    tour.Picture("win", 0.3f);
    tour.player.WaitFor("the total", std::not_fn(SlotMachineScript::IsSpinningBeforeCoinsReward), 120);
    tour.Picture("payout", 0.6f);
    SpinFor(tour, 15, [](const PatternInfos& pattern) { return pattern.patternKind == PatternKind::eye; });
    tour.Picture("eye", 0.4f);
    SpinFor(tour, 15, [](const PatternInfos& pattern) { return pattern.patternKind == PatternKind::jackpot; });
    tour.Picture("jackpot", 0.4f);
    // Delays count from the picture before, so this one comes about 0.4 + 1.2 = 1.6 seconds after
    // the jackpot was first shown.
    tour.Picture("jackpot-later", 1.2f);

    // With no spins left the round ends by itself. The camera then visits the plate, the ATM and
    // the ticket machine, and the waits below must name them in that order.
    GameplayData::SpinsLeftSet(0);
    AwaitPlace(tour, Place::SlotCoinPlate_Fixed);
    tour.Picture("coin-plate", 0.45f);
    AwaitPlace(tour, Place::ATM);
    tour.player.WaitFor("the interest", [] { return GameplayData::InterestEarnedGet() > 0; });
    tour.Picture("interest", 0.4f);
    AwaitPlace(tour, Place::DurizoTicketsMachine);
    tour.Picture("tickets", 0.8f);
}

// Forces a 666 and then a 999, each drawn while its pattern is shown and again once the reels
// rest.
void Omens(Tour& tour) {
    GameplayData::DebtIndexSet(GameplayData::SixSixSix_GetMinimumDebtIndex());
    GameplayData::CoinsSet(300);
    GameplayData& run = *GameplayData::Instance();
    // Both the chance and its ceiling become 1, a certainty, because only one spin is made for
    // each omen and a miss would leave SpinFor waiting.
    run._666Chance = run._666ChanceMaxAbsolute = 1;
    tour.player.PlaceBet();
    // Set after the bet, and again before the second spin, so that both spins begin with the same
    // 45 coins earned.
    GameplayData::RoundEarnedCoinsSet(45);
    SpinFor(tour, 0, [](const PatternInfos& pattern) { return pattern.Is666(); });
    tour.Picture("666", 0.5f);
    AwaitReels(tour);
    tour.Picture("666-reels", 0.5f);

    // This counter is the one new setting between the two spins, and it turns the omen waited for
    // from 666 into 999.
    run._phone_SpecialCalls_Counter = 4;
    GameplayData::RoundEarnedCoinsSet(45);
    SpinFor(tour, 0, [](const PatternInfos& pattern) { return pattern.Is999(); });
    tour.Picture("999", 0.5f);
    AwaitReels(tour);
    tour.Picture("999-reels", 1.5f);
}

void Symbols(Tour& tour) {
    tour.player.PlaceBet();
    // Only symbols that a spin has brought can be replaced.
    GameplayMaster::FCall_SlotSpinTry(false);
    AwaitReels(tour);
    tour.game.StepSeconds(kSettle);
    const SlotMachineScript& machine = *SlotMachineScript::instance;
    constexpr int kKinds = ToInt(SymbolKind::count);
    for (int cell = 0; cell < 15; ++cell) {
        // The kinds come first without a modifier. Cells beyond them start over with the kinds and
        // take modifiers 1 to 3 in turn: if any are left over, cell 14 gets 1 + 14 % 3 = 3.
        const auto modifier = static_cast<SymbolModifier>(cell < kKinds ? 0 : 1 + cell % 3);
        // The cell number runs along the five columns, then down the three rows: cell 7 is column
        // 2, row 1.
        machine.reels->Replace({cell % 5, cell / 5}, static_cast<SymbolKind>(cell % kKinds), modifier, false);
    }
    // Taken early to catch the symbols while they change; the next picture shows them when they
    // are done.
    tour.Picture("replacement", 0.2f);
    tour.Picture("kinds-and-modifiers", 2);

    // A picture for each family of bursts, with its four ranks from left to right.
    const std::array families{PatternShow::kLowEffects, PatternShow::kMediumEffects, PatternShow::kHighEffects};
    for (const PatternShow::EffectRow& family : families) {
        // The ranks are spaced 0.66 apart around the middle, at x -1, -0.34, 0.32 and 0.98.
        for (int rank = 0; rank < std::ssize(family); ++rank)
            Spawn::FromPool(family[rank], {0.66f * static_cast<float>(rank) - 1, -0.2f, -3}, Pool::instance->transform);
        tour.Picture("bursts", 0.2f);
        // Gives the bursts time to fade before the next family is drawn in the same spot.
        tour.game.StepSeconds(2);
    }
    tour.game.ClickAt(kMiddle);
    tour.Picture("tap", 0.15f);
    for (const PatternKind kind : {PatternKind::triangle, PatternKind::triangleInverted, PatternKind::eye}) {
        // The wait comes before each image, so that the last one is gone, and the picture follows
        // almost at once, as the image is brief.
        tour.game.StepSeconds(1);
        machine.effects->ShowSpecialPatternImage(kind);
        tour.Picture(EnumName(kind), 0.04f);
    }
}

void Cabinet(Tour& tour) {
    tour.player.PlaceBet();
    SlotEffects& effects = *SlotMachineScript::instance->effects;
    // Tenths allow shares of a debt counted in whole coins. Multiplying first matters: 3 / 10
    // alone would be 0, while a debt of 75 gives 225 / 10 = 22.
    for (const int tenthsOfDebt : {0, 3, 6, 10, 16, 21, 31, 41}) {
        effects.BurningLevelSet(GameplayData::DebtGet() * tenthsOfDebt / 10);
        // The name uses the level read back from the effects, so the files show which level each
        // amount led to.
        tour.Picture(fmt::format("heat-{}", effects.BurningLevel()), 1);
    }
    // Needs a burning machine, which the loop leaves behind at its largest amount, 4.1 times the
    // debt.
    effects.BurningLevelSteamOff();
    tour.Picture("steam-off", 0.4f);
    tour.game.StepSeconds(kSettle);

    effects.EffectPlay_LeverSparks();
    effects.AllArroundSparksSet(8);
    tour.Picture("sparks", 0.15f);
    effects.confettiHolder->SetActive(true);
    tour.Picture("confetti", 1);
    tour.game.StepSeconds(kSettle);
    // One picture for each holder, so another intensity added to the effects is drawn as well.
    for (int intensity = 0; intensity < std::ssize(effects.jackpotGlowParticleHolders); ++intensity) {
        effects.JackpotGlowShow(intensity);
        tour.Picture("glow", 0.8f);
    }
}

void Seat(Tour& tour) {
    FillShelf(15);
    tour.player.PlaceBet();
    tour.Picture("front", 1);
    // The first entry spells out std::pair, which gives the list its element type; the bare braces
    // of the second are converted to it.
    for (const auto& [side, pointer] : {std::pair{Side::left, Vec2(200, 270)}, {Side::right, Vec2(760, 270)}}) {
        // The view also turns toward the pointer, so the pointer goes to the same side a frame
        // before the look is set. Left elsewhere, it would pull the view off.
        tour.game.input.MoveMouseTo(pointer);
        tour.game.Step();
        CameraController::SlotMachineLook_Set(side);
        tour.Picture(EnumName(side), 1.5f);
    }
}

void Bank(Tour& tour) {
    // Twice the debt leaves plenty for the deposit below, and the interest must be there before
    // the player points at its button.
    GameplayData::CoinsSet(GameplayData::DebtGet() * 2);
    GameplayData::InterestEarnedGrow_Manual(7);
    tour.player.PointAt(Player::ElementWith(GuideType::atm_GetRevenue));
    tour.Picture("interest", 1);
    tour.player.Deposit();
    tour.Picture("deposit", 0.2f);

    // Fills in the whole debt at once instead of one deposit after another; the game then starts
    // the cutscene by itself.
    GameplayData::DepositSet(GameplayData::DebtGet());
    tour.player.WaitFor("the debt to clear", ATMScript::DebtClearCutsceneIsPlaying);
    tour.Picture("debt-paid", kSettle);
    // Clicks through the pages until the camera reaches the bonus, but no more than 10 times, so a
    // camera that never gets there cannot hold up the tour.
    for (int page = 0; page < 10 && CameraController::GetPositionKind() != Place::DeadlineBonus; ++page) {
        tour.game.Click();
        tour.game.StepSeconds(1);
    }
    tour.Picture("bonus", 1.5f);
}

void Store(Tour& tour) {
    // Must come before the visit, so that the first box can be paid for.
    GameplayData::DurizoTicketsSet(20);
    tour.player.PointAt(Player::ElementWith(GuideType::store_refresh));
    tour.Picture("restock", 1);
    tour.player.PointAt(Player::ElementWith(GuideType::store_box1));
    tour.Picture("inspector", 1);
    tour.game.Click();
    tour.Picture("bought", 0.5f);
    tour.player.WaitUntilFree();

    FillShelf(7);
    // The modifier's number is also the charm's position on the shelf, so FillShelf must supply at
    // least as many charms as there are modifiers. With too few, at() throws an exception that
    // Visit does not catch.
    for (const PowerupModifier modifier : EnumRange(PowerupModifier::count))
        GameplayData::Powerup_Modifier_Set(PowerupScript::list_EquippedNormal.at(ToInt(modifier))->identifier, modifier,
                                           true);
    tour.player.PointAt(PowerupScript::list_EquippedNormal.at(2)->DiegeticMenuElement_Get());
    tour.Picture("shelf", 1);
    tour.game.Click();
    // An aim that settles into a gap of the charm would leave this picture without what it is named for.
    if (!PowerupScript::inspectedPowerup)
        throw Player::Stuck("The click on the shelf inspected no charm");
    tour.Picture("inspection", 1.5f);
}

// Lays all charms out in a grid in front of the view, each as a turned copy of its model above its
// name.
void CharmSheet(Tour& tour) {
    using namespace Widgets;
    // Eight columns of 120 and five rows of 108 span 960 by 540, twice kMiddle, which gives room
    // for 40 charms.
    constexpr int kColumns = 8;
    constexpr Vec2 kCell{120, 108};
    GameObject* sheet = CameraCanvas(CameraUiGlobal::instance->myCamera, "Sheet", 500)->gameObject;
    Solid(sheet, "Back", Fill(), Color::Hex(0x24302C));
    // The room's camera draws nothing from here on and is not switched back, so the sheet has to
    // stay the last step of its chapter.
    CameraGame::firstInstance->myCamera->cullingMask = 0;
    int index = 0;
    for (const PowerupScript* charm : PowerupScript::all) {
        // Rows go down from the top left corner, hence the minus: charm 10 is in column 2 of row
        // 1, at (240, -108).
        const Vec2 corner = kCell * Vec2(index % kColumns, -(index / kColumns));
        GameObject* cell = Holder(sheet, "Cell", At(corner.x, corner.y, kCell.x, kCell.y).From(kTopLeft))->gameObject;
        Label(cell, "Name", At(0, 0, kCell.x, 34).From(kBottom), 13)->text = charm->NameGet(false);
        Transform* model = charm->MeshCopy(cell->transform, 68)->transform;
        // The copies must share the sheet's layer to be drawn by the same camera as the sheet.
        model->gameObject->SetLayerRecursively(sheet->layer);
        model->SetLocalPosition({kCell.x / 2, -40, -100});
        model->SetLocalEuler({-12, 25, 0});
        ++index;
    }
    tour.Picture("sheet", 0.1f);
}

void Charms(Tour& tour) {
    for (const auto kind :
         {PowerupTriggerAnimController::AnimationKind::normalTrigger,
          PowerupTriggerAnimController::AnimationKind::unlock, PowerupTriggerAnimController::AnimationKind::discard}) {
        PowerupTriggerAnimController::AddAnimation(PowerupScript::GetPowerup_Quick(Charm::ToyTrain), kind);
        tour.Picture(EnumName(kind), 0.35f);
        // Each animation has to finish before the next is added, or the next picture could still
        // show the one before.
        tour.player.WaitUntilFree();
    }
    // Opens every charm in the inspector only to check its texts; a picture of each would add too
    // many.
    for (PowerupScript* charm : PowerupScript::all) {
        InspectorScript::Open_AsPowerup(charm);
        tour.Proofread();
        InspectorScript::Close();
    }
    CharmSheet(tour);
}

void Terminal(Tour& tour) {
    const auto locked = std::ranges::find_if_not(
        PowerupScript::all, [](const PowerupScript* charm) { return PowerupScript::IsUnlocked(charm->identifier); });
    // Done before the walk to the terminal, so that there is mail to announce when the player
    // arrives.
    PowerupScript::Unlock((*locked)->identifier);
    tour.game.StepSeconds(kSettle);
    tour.player.WaitUntilFree();
    tour.player.PointAt(Player::ElementWith(GuideType::terminal));
    tour.Picture("mail", 1);
    tour.game.Click();
    tour.Picture("notification", kSettle);
    tour.game.Click();
    tour.Picture("collection", kSettle);
    const TerminalScript& terminal = *TerminalScript::instance;
    // The terminal stands in the room, so a button's place in the world is turned into a pixel
    // before each click.
    const auto click = [&](const Component* piece) {
        tour.game.ClickAt(CameraGame::firstInstance->myCamera->WorldToScreenPoint(piece->transform->Position()));
    };
    const size_t perPage = terminal.navigationButtons_PowerupNodes.size();
    for (size_t index = 0; index < PowerupScript::all.size(); ++index) {
        // Page down comes before the first charm of every page but the first. With 10 nodes to a
        // page it is clicked at 10 and 20, and charm 23 is node 3 of the third page.
        if (index > 0 && index % perPage == 0)
            click(terminal.navigationButton_PageDown);
        click(terminal.navigationButtons_PowerupNodes[index % perPage]);
        // Only the third charm of a page is drawn; the others are just checked. A last page with
        // one or two charms therefore gets no picture.
        index % perPage == 2 ? tour.Picture("page", 0.5f) : tour.Proofread();
    }
}

void Phones(Tour& tour) {
    PhoneScript::ResetForDeadline();
    tour.player.PointAt(Player::ElementWith(GuideType::pickupPhone));
    tour.Picture("ringing", 1);
    tour.game.Click();
    tour.Picture("call", 2 * kSettle);
}

void SpecialCalls(Tour& tour) {
    PhoneScript::ResetForDeadline();
    // Booked after the reset and before the phone is picked up, as the pickup decides which call
    // is heard.
    GameplayData::Instance()->_phone_bookSpecialCall = true;
    GameplayData::PhoneAbilitiesNumber_SetToMAX();
    GameplayMaster::FCall_Phone_Pickup();
    tour.Picture("evil", 2 * kSettle);
}

void ToyPhone(Tour& tour) {
    // With the whole catalogue in the history, the toy phone has every ability to list and so its
    // largest number of pages.
    for (const AbilityScript::Definition& ability : AbilityScript::Catalogue())
        GameplayData::Instance()->phoneAbilitiesPickHistory.push_back(ability.identifier);
    tour.game.Step();
    tour.player.PointAt(Player::ElementWith(GuideType::toyPhone));
    tour.Picture("prompt", 1);
    tour.game.Click();
    tour.Picture("abilities", 2 * kSettle);
    // Starts at 1 because the first page is already open and was checked with its picture. Four
    // pages take three turns.
    for (int page = 1; page < ToyPhoneUIScript::Pages_GetMax(); ++page) {
        ToyPhoneUIScript::instance->ButtonRequest_PageNext();
        tour.Proofread();
    }
    tour.Picture("last-page", 1);
}

/// Every page that the creditor can say is checked, and the longest drawn.
void Dialogues(Tour& tour) {
    std::string longest;
    for (const std::string& key : Localization::Terms()) {
        if (!key.starts_with("DIALOGUE_"))
            continue;
        DialogueScript::SetDialogue(false, key);
        tour.Proofread();
        DialogueScript::Close();
        // Compares the translated texts, not the keys, so the page drawn can differ between
        // languages. Of equally long ones the first is kept.
        if (Localization::Find(key).size() > Localization::Find(longest).size())
            longest = key;
    }
    DialogueScript::SetDialogue(false, longest);
    tour.Picture("longest", 3 * kSettle);
}

// StartNewRun has locked all drawers, so this first picks up the locked look, then the key, and
// last the open drawer with a charm in it.
void Drawers(Tour& tour) {
    tour.player.PointAt(Player::ElementWith(GuideType::drawer0));
    tour.Picture("locked", 1);
    DrawersScript::Unlock(0);
    tour.Picture("key", 0.7f);
    tour.player.WaitFor("the question", DialogueScript::IsEnabled);
    // Unlocking leads to a question, which has to be answered before the player can move again.
    tour.player.ReadDialogue(true);
    tour.game.StepSeconds(kSettle);
    tour.player.WaitUntilFree();
    std::ranges::fill(StoreCapsuleScript::storePowerups, nullptr); // The train may be on offer.
    PowerupScript::PutInDrawer(Charm::ToyTrain, false, 0);
    GameplayMaster::FCall_DrawerOpenTry(0);
    tour.Picture("open", kSettle);
}

void Pause(Tour& tour) {
    // Rows are given by position in the menu page that the choice before has opened. A row added
    // to or moved within a menu shifts the numbers below, and one wrong choice leads all later
    // ones astray.
    const auto choose = [&](int row, std::string_view picture) {
        tour.player.Use(MainMenuScript::instance->menuElements.at(row));
        tour.game.StepSeconds(1);
        // An empty name marks a step that only leads to another page.
        if (!picture.empty())
            tour.Picture(picture);
    };
    tour.game.Press(Key::Esc);
    tour.Picture("main", kSettle);
    choose(3, "settings");
    choose(0, "audio");
    choose(2, "");
    choose(1, "others");
    choose(6, "");
    choose(2, "");
    tour.Picture("delete-data", kSettle);
}

void Magazine(Tour& tour) {
    tour.player.PointAt(Player::ElementWith(GuideType::magazineRead));
    tour.Picture("prompt", 1);
    tour.game.Click();
    tour.Picture("open", 1.5f);
    // No input comes before this one; the magazine is simply left open for eight more seconds.
    tour.Picture("credits", 8);
}

void Wc(Tour& tour) {
    for (const int option : {0, 1}) {
        tour.player.Use(Player::ElementWith(GuideType::wcInspect));
        // The menu looks the same both times, so it is drawn only before the first choice.
        if (option == 0)
            tour.Picture("menu", 1);
        tour.player.Choose(option);
        tour.Picture(option == 0 ? "standing" : "sitting", 1.5f);
        // The action, then the camera, must come to an end before the player can open the menu a
        // second time.
        tour.player.WaitFor("the end of it", std::not_fn(WCScript::IsPerformingAction));
        tour.game.StepSeconds(kSettle);
        tour.player.WaitUntilFree();
    }
}

void Prize(Tour& tour) {
    // The index is set directly, so the text on the box has to be refreshed by hand on the next
    // line.
    GameplayData::DebtIndexSet(GameplayData::GetRewardBoxDebtIndex());
    RewardBoxScript::RefreshText_ToDeadlineDebtToReach();
    CameraController::SetPosition(Place::RewardBox, true, 1);
    tour.Picture("shut", 1);
    RewardBoxScript::Open();
    tour.Picture("opening", 1);
    // The prize is picked only after the lid has dropped, with a picture of the open box in
    // between.
    tour.player.WaitFor("the lid to drop", std::not_fn(RewardBoxScript::IsOpening));
    tour.Picture("open", 0.5f);
    RewardBoxScript::Pick();
    tour.Picture("taken", kSettle);
}

// Starts the ending directly and then only waits; no input is sent up to the statistics.
void Escape(Tour& tour) {
    GameplayMaster::FCall_EndingWithoutDeathSet();
    tour.Picture("passage", 1.5f);
    tour.Picture("glow", 4);
    tour.player.WaitFor("the statistics", StatsScript::IsEnabled);
    tour.Picture("statistics", 2 * kSettle);
}

void Death(Tour& tour) {
    // With no coins and the round moved to the deadline, the debt cannot be met and the countdown
    // to death begins.
    GameplayData::CoinsSet(0);
    GameplayData::RoundDeadlineTrail_Set(GameplayData::RoundOfDeadlineGet());
    tour.Picture("time-is-up", 2);
    tour.player.WaitFor("the count", [] { return GameplayMaster::DeathCountdownGet() <= 2; });
    tour.Picture("countdown", 0.6f);
    tour.player.WaitFor("the end", [] { return GameplayMaster::GetGamePhase() == GamePhase::death; });
    tour.Picture("verdict", 2);
    AwaitPlace(tour, Place::Falling);
    // This and the next two follow the fall at about 0.3, 1 and 1.4 seconds after the camera
    // starts falling.
    tour.Picture("trapdoor", 0.3f);
    tour.Picture("fall", 0.7f);
    tour.Picture("deeper", 0.4f);
    tour.player.WaitFor("the statistics", StatsScript::IsEnabled);
    tour.Picture("statistics", 2 * kSettle);
}

void Loading(Tour& tour) {
    // Must be booked before the restart, so that the loading screen finds it.
    LoadingScreenCallToAction::BookCallToAction();
    Level::Restart(true);
    tour.game.Step();
    LoadingScreenNotifications::SetNotification("LOADING_NOTIFICATION_THE_GAME_LASTS_LONGER");
    tour.Picture("notice", 1);
    tour.player.WaitFor("the invitation", LoadingScreenCallToAction::IsEnabled);
    tour.Picture("invitation", 1.5f);
    tour.player.ClickOn(*LoadingScreenCallToAction::instance->textSkip->rectTransform);
    // Waits until loading is over, so that the next chapter does not begin in the middle of a
    // scene change.
    tour.player.WaitFor("the room", [] { return Level::CurrentSceneIndex() == Level::SceneIndex::Game; });
}

void Developer(Tour& tour) {
    for (int filter = 0; filter < 3; ++filter) {
        RunConsoleCommand("crt next");
        // The name takes the filter from the settings after the command, so nothing here depends
        // on the order in which the filters follow.
        tour.Picture(fmt::format("crt-{}", Data::settings().crtFilter), 0.2f);
    }
    // Settings are not among the things StartNewRun resets, so a filter left on would colour the
    // pictures of later chapters.
    RunConsoleCommand("crt reset");
    RunConsoleCommand("tate next");
    tour.Picture("tate", 0.2f);
    RunConsoleCommand("tate reset");

    ConsolePrompt::ConsoleEnable();
    RunConsoleCommand("help");
    tour.Picture("console", 0.2f);
    ConsolePrompt::ConsoleDisable();

    RunConsoleCommand("debug camera");
    for (const Key key : {Key::F1, Key::F2, Key::F3, Key::F4}) {
        tour.game.Press(key);
        tour.Picture(fmt::format("track-{}", key), 2);
    }
    // Leaves the game's scene, so it comes last; StartNewRun goes back there for the next chapter.
    Level::GoTo(kTextRenderingScene, false);
    tour.Picture("text-rendering", 0.5f);
}

void Fingers(Tour& tour) {
    const auto tap = [&](Vec2 pixel) {
        // Two frames pass after each phase, so the game sees the finger down before it is lifted.
        for (const FingerPhase phase : {FingerPhase::Down, FingerPhase::Up}) {
            tour.game.input.Send(FingerEvent{.id = 0, .phase = phase, .position = pixel});
            tour.game.Step(2);
        }
    };
    tour.player.PointAt(Player::ElementWith(GuideType::slot_Play));
    tap({600, 400});
    tour.Picture("walking", 1);
    tour.player.PlaceBet();
    // PlaceBet comes between, so the tap is repeated to make a finger the latest input again
    // before the picture.
    tap({480, 20});
    CameraController::SlotMachineLook_Set(Side::left);
    tour.Picture("seat", 1.5f);
}

} // namespace

// The order counts only for the first entry, which Visit starts without a new run, so the opening
// must stay there. A name becomes the start of its file names and should be unique, or pictures
// would overwrite each other. The array is static because the span only points to it.
std::span<const Tour::Chapter> Tour::Chapters() {
    static constexpr Chapter kChapters[] = {
        {"opening", Opening},     {"place", Places},
        {"room", Walls},          {"machine", Machine},
        {"omen", Omens},          {"symbol", Symbols},
        {"cabinet", Cabinet},     {"seat", Seat},
        {"bank", Bank},           {"store", Store},
        {"charm", Charms},        {"terminal", Terminal},
        {"phone", Phones},        {"special-call", SpecialCalls},
        {"toy-phone", ToyPhone},  {"dialogue", Dialogues},
        {"drawer", Drawers},      {"pause", Pause},
        {"magazine", Magazine},   {"wc", Wc},
        {"prize", Prize},         {"escape", Escape},
        {"death", Death},         {"loading", Loading},
        {"developer", Developer}, {"touch", Fingers},
    };
    return kChapters;
}
