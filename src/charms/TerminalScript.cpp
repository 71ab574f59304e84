// The terminal's states, its notifications and its advert.

#include "charms/TerminalScript.h"

#include "charms/PowerupScript.h"
#include "charms/PowerupTriggerAnimController.h"
#include "engine/text/Text.h"
#include "framework/ClassExtensions.h"
#include "framework/Master.h"
#include "framework/PlatformMaster.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Translation.h"
#include "framework/Util.h"
#include "input/Controls.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "ui/Strings.h"

namespace {

constexpr const char* kFanSound = "SoundTerminalFanLoop";
constexpr float kAnnouncedModelSize = 0.2f;

bool HasMail() {
    return Data::game()->TerminalNotification_HasAny();
}

} // namespace

PowerupScript* TerminalScript::HoveredPowerupGet() {
    return instance ? instance->hoveredPowerup.Get() : nullptr;
}

void TerminalScript::NotificationSet(PowerupIdentifier identifier) {
    Data::game()->TerminalNotification_Set(
        {identifier, "TERMINAL_NOTIFICATION_TITLE_CONGRATULATIONS", "TERMINAL_NOTIFICATION_BODY_YOU_UNLOCKED"});
}

bool TerminalScript::UsesGamepad() {
    return Controls::GetPlayerByIndex(0)->lastInputKindUsed == InputKind::Joystick;
}

bool TerminalScript::BlinkIsOn() {
    // 720 degrees a second make one turn in half a second. The sine is above 0.75 from about 49 to
    // 131 degrees, so the text is off for roughly 0.11 seconds of each turn.
    return Util::AngleSin(Tick::PassedTime() * 720) <= 0.75f;
}

bool TerminalScript::SelectOrBackPressed() {
    return Controls::ActionButton_PressedGet(0, InputAction::menuSelect) ||
           Controls::ActionButton_PressedGet(0, InputAction::menuBack);
}

// Half a turn a second: a tick of 0.02 seconds adds 3.6 degrees.
void TerminalScript::Spin(Transform* holder, Vec3 axis) {
    holder->SetLocalEuler(holder->LocalEuler() + axis * (180 * Tick::Time()));
}

void TerminalScript::Start() {
    if (!PlatformMaster::IsInitialized())
        return;
    // The idle screen is not in this list, because the first update leaves turnedOff_Request and
    // switches it on.
    for (GameObject* screen :
         {mailHolder, notificationsHolder, offerPreviewHolder, offerNotificationHolder, navigationHolder})
        screen->SetActive(false);
    Translation::OnLanguageChanged.Add(this, &TerminalScript::OffTranslations);
    // Called once by hand, as the event reports only later changes of language.
    OffTranslations();
}

void TerminalScript::OffTranslations() {
    offerNotificationText->text = Translation::Get("TERMINAL_OFFER_NOTIFICATION_TEXT");
}

// Setting the current state again does nothing, so a screen isn't restarted. CloseScreen reads the
// old state, which is why the field is overwritten last; whatever OpenScreen calls still sees the
// old one.
void TerminalScript::SetState(State newState) {
    if (!instance || instance->state == newState)
        return;
    instance->CloseScreen();
    instance->OpenScreen(newState);
    instance->state = newState;
}

// The two notification screens are missing here because their routines hide their own holders. The
// request states have no screen to hide.
void TerminalScript::CloseScreen() {
    switch (state) {
    case State::turnedOff_nothing: offNothingHolder->SetActive(false); break;
    case State::turnedOff_Email: mailHolder->SetActive(false); break;
    case State::turnedOff_OfferPreview: offerPreviewHolder->SetActive(false); break;
    case State::navigation:
        PowerupMeshes_RestoreAll();
        navigationHolder->SetActive(false);
        break;
    default: break;
    }
}

void TerminalScript::OpenScreen(State newState) {
    switch (newState) {
    case State::turnedOff_Request:
        PowerupMeshes_RestoreAll();
        NavigationReset();
        Sound::Stop(kFanSound, true);
        break;
    case State::turnedOff_nothing: offNothingHolder->SetActive(true); break;
    case State::turnedOff_Email:
        // Starts the wait for the chime anew each time the mail screen opens.
        youGotMailTimer = 0.5f;
        mailHolder->SetActive(true);
        break;
    case State::turnedOff_OfferPreview: offerPreviewHolder->SetActive(true); break;
    case State::turnedOn_Request: NavigationReset(); break;
    case State::navigation:
        navigationHolder->SetActive(true);
        PowerupMeshes_RestoreAll();
        collectionTitleText->text =
            Translation::Get(Master::IsDemo() ? "TERMINAL_COLLECTION_TITLE_DEMO" : "TERMINAL_COLLECTION_TITLE");
        inspector_BuyAnnoyingText->text = Translation::Get("TEXT_BUY_ANNOYING_PROMPT");
        break;
    case State::notification:
        // Without mail no routine starts, and the next update moves on to the advert or the
        // collection. The offer below is treated alike.
        if (HasMail())
            notificationRoutine = StartRoutine(NotificationsCoroutine());
        break;
    case State::offerNotification:
        if (offeredPowerup)
            offerRoutine = StartRoutine(OfferCoroutine());
        break;
    }
}

void TerminalScript::Update() {
    if (!PlatformMaster::IsInitialized())
        return;
    if (IsLoggedIn())
        UpdateLoggedIn();
    else
        UpdateLoggedOut();

    // Asked again, as the update above may have changed the state. While logged out, any model
    // still lent to the terminal is returned; with none lent this costs nothing.
    if (!IsLoggedIn())
        PowerupMeshes_RestoreAll();
    else if (!Sound::IsPlaying(kFanSound))
        Sound::Play3D(kFanSound, transform->Position(), 10);
}

/// Each change of screen takes a frame of its own, and a screen starts its work on the frame after it opens.
void TerminalScript::UpdateLoggedOut() {
    switch (state) {
    case State::turnedOff_Request: SetState(State::turnedOff_nothing); break;
    case State::turnedOff_nothing:
        // Mail goes before the offer, here and in the preview below.
        if (HasMail())
            SetState(State::turnedOff_Email);
        else if (offeredPowerup)
            SetState(State::turnedOff_OfferPreview);
        else
            offNothingText->text = BlinkIsOn() ? ">_" : ">";
        break;
    case State::turnedOff_Email:
        // Goes to the preview without checking for an offer. If there is none, the preview falls
        // back to the idle screen one frame later.
        if (!HasMail())
            SetState(State::turnedOff_OfferPreview);
        else
            UpdateMailSound();
        break;
    case State::turnedOff_OfferPreview:
        if (!offeredPowerup)
            SetState(State::turnedOff_nothing);
        else if (HasMail())
            SetState(State::turnedOff_Email);
        else
            offerNotificationText->SetEnabled(BlinkIsOn());
        break;
    default: break;
    }
}

/// The chime waits for the unlock's own fanfare to end.
void TerminalScript::UpdateMailSound() {
    // At or below zero the chime has already sounded, so it plays once for each opening of the
    // mail screen. While animations run, the timer stands still and doesn't run out unheard.
    if (youGotMailTimer <= 0 || PowerupTriggerAnimController::HasAnimations())
        return;
    youGotMailTimer -= Tick::Time();
    if (youGotMailTimer <= 0)
        Sound::Play3D("SoundTerminalYouGotMail", transform->Position(), 20);
}

void TerminalScript::UpdateLoggedIn() {
    switch (state) {
    case State::navigation:
        // Checked every frame, so mail that arrives during browsing interrupts it. Browsing runs
        // only when there is neither mail nor an advert still to show.
        if (HasMail())
            SetState(State::notification);
        else if (offeredPowerup && !offerNotificationShown)
            ShowOfferAdvert();
        else
            NavigationRoutine();
        break;
    case State::notification:
        // The queue may be empty while the last announcement still waits for its click, so the
        // running routine counts as well.
        if (HasMail() || notificationRoutine.IsRunning()) {
            Spin(notificationMeshHolder);
            Spin(notificationStarCutoutRectTr, kForward);
        } else if (offeredPowerup) {
            ShowOfferAdvert();
        } else {
            SetState(State::navigation);
        }
        break;
    case State::offerNotification:
        if (offerRoutine.IsRunning())
            Spin(offerNotification_MeshHolder);
        else
            SetState(State::navigation);
        break;
    // Reached from turnedOn_Request, which lasts for one update.
    default: SetState(State::navigation);
    }
}

void TerminalScript::ShowOfferAdvert() {
    // Without this flag, navigation would open the advert again as soon as it was closed.
    offerNotificationShown = true;
    SetState(State::offerNotification);
}

// The routines begin and end with an idle frame, so that one click never answers two screens.

Routine TerminalScript::NotificationsCoroutine() {
    co_await NextFrame();
    while (const auto mail = Data::game()->TerminaNotification_GetFirst(true)) {
        PowerupScript* powerup = PowerupScript::GetPowerup_Quick(mail->GetPowerupIdentifier());
        // Mail about a charm that has no script is passed over, and the loop takes the next one.
        if (!powerup)
            continue;
        notificationTitle->text = mail->GetTitle();
        notificationBody->text = mail->GetMessage();
        co_await ShowNotification(powerup);
        // The pause separates two announcements; after the last one there is none.
        if (HasMail())
            co_await Seconds(0.25f);
    }
    co_await NextFrame();
}

// Takes the charm by value, so the routine has its own handle for the time after the wait.
Routine TerminalScript::ShowNotification(Ref<PowerupScript> powerup) {
    notificationsHolder->SetActive(true);
    PowerupMesh_Steal(powerup, notificationMeshHolder, kAnnouncedModelSize);
    Sound::Play("SoundTerminalSelectionChange");
    co_await Until(SelectOrBackPressed);

    Sound::Play("SoundTerminalSelect");
    notificationsHolder->SetActive(false);
    // Restored as soon as the player confirms, so the next announcement finds the holder free.
    PowerupMesh_Restore(powerup);
    // Each announced charm lands directly behind the offer, so after A and then B the order is B,
    // A.
    MoveBehindOffer(powerup);
    // From now on PowerupState_Get reports the charm as just unlocked instead of owned.
    justUnlockedPowerups.push_back(powerup);
}

// Uses offeredPowerup without a check, because OpenScreen starts this routine only when there is
// an offer.
Routine TerminalScript::OfferCoroutine() {
    co_await NextFrame();
    offerNotificationHolder->SetActive(true);
    offerNotification_TitleText->text = Translation::Get("TERMINAL_OFFER_TEXT");
    offerNotification_PriceText->text =
        fmt::format("<color=yellow>{}</color>\n{}{}", offeredPowerup->NameGet(false),
                    ToStringSmart(offeredPowerup->UnlockPriceGet()), Strings::TEXT_SPRITE_COIN_SYMBOL_ORANGE_64);
    PowerupMesh_Steal(offeredPowerup, offerNotification_MeshHolder, kAnnouncedModelSize);
    offeredPowerup->MaterialColor(Color::white);
    Sound::Play("SoundTerminalOfferAd");
    co_await Until(SelectOrBackPressed);

    Sound::Play("SoundTerminalSelect");
    offerNotificationHolder->SetActive(false);
    PowerupMesh_Restore(offeredPowerup);
    co_await NextFrame();
}

// Borrows the charm's model for a holder of the terminal. Each call is noted in
// powerupStealedMeshes, so that PowerupMeshes_RestoreAll can undo it when a screen is left early.
void TerminalScript::PowerupMesh_Steal(PowerupScript* powerup, Transform* parent, float size) {
    powerup->MeshSteal(parent, true, size);
    powerup->MaterialUpdate();
    powerupStealedMeshes.push_back(powerup);
}

void TerminalScript::PowerupMesh_Restore(PowerupScript* powerup) {
    powerup->MeshRestore(true);
    powerup->MaterialUpdate();
    // Removes every entry of this charm, so one restore is enough even if it was stolen twice.
    std::erase(powerupStealedMeshes, powerup);
}

void TerminalScript::PowerupMeshes_RestoreAll() {
    // Restoring erases the charm from this list, which would upset a loop with iterators. Taking
    // the front until nothing is left avoids that, and ends because each pass removes at least one
    // entry.
    while (!powerupStealedMeshes.empty())
        PowerupMesh_Restore(powerupStealedMeshes.front());
}
