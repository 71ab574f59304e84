/*
 * Shows a magazine with an advert and scrolling credits, and handles its input from opening to
 * closing. Open activates the holder, takes over the camera and cursor, and starts PageRoutine,
 * which slides the magazine in, calls Read once a frame until that returns false, slides it out
 * and then notifies GameplayMaster. Close hides the holder and gives the camera and cursor back;
 * PageRoutine does not call it itself. The texts and the advert are filled in at the start and
 * again whenever the language changes.
 */
#include "room/MagazineUiScript.h"

#include "debug/ConsolePrompt.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/system/Links.h"
#include "engine/text/Text.h"
#include "engine/touch/Touch.h"
#include "framework/BounceScript.h"
#include "framework/BuildSettings.h"
#include "framework/Master.h"
#include "framework/PlatformMaster.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Translation.h"
#include "framework/Util.h"
#include "input/Controls.h"
#include "input/VirtualCursors.h"
#include "room/CameraController.h"
#include "room/MagazinesHolderScript.h"
#include "run/GameplayMaster.h"
#include "ui/MemoScript.h"

namespace {

using PublicState = Master::GamePublicState;

// Open adds this reason and Close removes it, so both must use the same tag.
constexpr std::string_view CAMERA_DISABLE_REASON = "mgzn";
constexpr int PLAYER_INDEX = 0;
// Where the magazine waits out of view. Close puts it here, so that the next Open has a distance
// to slide.
constexpr float MAGAZINE_Y_OUT = -540;
constexpr std::string_view PAGE_LINK_GRAVEMINT_DESKTOP = BuildSettings::gameStoreLink;
constexpr std::string_view PAGE_LINK_MARBLEFOX_DESKTOP = BuildSettings::otherGameStoreLink;

/// Half the open magazine, as a share of the screen.
constexpr Vec2 kPageReach{0.4f, 0.43f};
// Share of the remaining distance covered per second of frame time: at 0.02 s a frame it is 0.4,
// which takes the magazine from -540 to -324, then to -194.4.
constexpr float kEasing = 20;

constexpr std::array kCredits{
    "VARIOUS_MAGAZINE_CREDITS_INTRODUCTION",       "VARIOUS_MAGAZINE_CREDITS_DEVELOPERS",
    "VARIOUS_MAGAZINE_CREDITS_PUBLISHER",          "VARIOUS_MAGAZINE_CREDITS_TESTERS",
    "VARIOUS_MAGAZINE_CREDITS_LOCALIZATION",       "VARIOUS_MAGAZINE_CREDITS_SOUNDS",
    "VARIOUS_MAGAZINE_CREDITS_FRIENDS AND FAMILY", "VARIOUS_MAGAZINE_CREDITS_OTHERS",
};

void ReportUnhandledState(std::string_view complaint) {
    const std::string report = fmt::format("{}{}", complaint, Master::instance->GAME_PUBLIC_STATE);
    Log::Error(report);
    ConsolePrompt::LogError(report);
}

void Rustle(std::string_view sound) {
    Sound::Play3D(sound, MagazinesHolderScript::instance->transform->Position(), 20);
}

void EaseTo(RectTransform& rect, Vec2 position) {
    rect.SetAnchoredPosition(Lerp(rect.AnchoredPosition(), position, Tick::Time() * kEasing));
}

// `offset` is measured from the middle of the area and `reach` is half its size. The edge itself
// counts as outside.
bool IsWithin(Vec2 offset, Vec2 reach) {
    return std::abs(offset.x) < reach.x && std::abs(offset.y) < reach.y;
}

} // namespace

void MagazineUiScript::Open() {
    if (!instance)
        return;
    // The holder's active state is what IsEnabled reports, so the magazine counts as open from
    // here on, even while it is still sliding in.
    instance->holder->SetActive(true);
    Rustle("SoundMagazineOpen");
    CameraController::DisableReason_Add(CAMERA_DISABLE_REASON);
    VirtualCursors::CursorDesiredVisibilitySet(PLAYER_INDEX, true);
    VirtualCursors::CursorPositionNormalizedSet(PLAYER_INDEX, {0, 0}, true);
    MemoScript::Close(false);
    instance->StartRoutine(instance->PageRoutine());
}

void MagazineUiScript::Close(bool initialSetup) {
    if (!instance)
        return;
    instance->holder->SetActive(false);
    instance->magazineHolderRecTr->SetAnchoredPosition({0, MAGAZINE_Y_OUT});
    // Start calls this before anything was opened, so there is no camera reason or cursor to give
    // back yet.
    if (initialSetup)
        return;
    CameraController::DisableReason_Remove(CAMERA_DISABLE_REASON);
    VirtualCursors::CursorDesiredVisibilitySet(PLAYER_INDEX, false);
}

// Only raises a flag. PageRoutine sees it on its next step, stops reading, and skips the slide out
// by jumping to the end position.
void MagazineUiScript::ForceClose_Death() {
    if (instance)
        instance->forceClose_Death = true;
}

void MagazineUiScript::AdLinkOpen() {
    if (!PlatformMaster::PlatformIsComputer()) {
        Log::Error("Link for platform: {}is not implemented!", PlatformMaster::PlatformKindGet());
        return;
    }
    // Follows the same demo test as TranslationUpdate, so that the page opened belongs to the
    // advert shown. A change to one needs the same change in the other.
    if (!Master::IsDemo())
        Links::Open(std::string(PAGE_LINK_MARBLEFOX_DESKTOP));
    else if (IsMember(Master::instance->GAME_PUBLIC_STATE))
        Links::Open(std::string(PAGE_LINK_GRAVEMINT_DESKTOP));
    else
        ReportUnhandledState("MagazineUiScript.AdLinkOpen(): Game public state not handled: ");
    Sound::Play("SoundMenuSelect");
}

void MagazineUiScript::Start() {
    Translation::OnLanguageChanged.Add(this, &MagazineUiScript::TranslationUpdate);
    TranslationUpdate();
    // Hides the magazine and moves it out of view without touching the camera or the cursor.
    Close(true);
}

void MagazineUiScript::Update() {
    if (!PlatformMaster::initialized || !IsEnabled())
        return;
    const float time = Tick::PassedTime();
    // Sways 2 units sideways in an 18 s cycle (360 / 20) and 8 units up and down in an 8 s cycle
    // (360 / 45). It moves the inner transform, so it does not disturb the slide of the outer one.
    magazineWaverRecTr->SetAnchoredPosition({2 * Util::AngleSin(time * 20), 8 * Util::AngleCos(time * 45)});
}

// Called by Start and on each language change. The full game advertises another game, while a demo
// advertises its own, to wishlist or to buy depending on the public state.
void MagazineUiScript::TranslationUpdate() {
    const PublicState state = Master::instance->GAME_PUBLIC_STATE;
    if (!Master::IsDemo())
        ShowAdvert(adTexture_Marblefox, "VARIOUS_MAGAZINE_MARBLEFOX_PROMPT_DESKTOP");
    else if (state == PublicState::wishlistOrPrerelease)
        ShowAdvert(adTexture_GravemintWishlist, "VARIOUS_MAGAZINE_WISHLIST_PROMPT_DESKTOP");
    else if (state == PublicState::released)
        ShowAdvert(adTexture_GravemintBuy, "VARIOUS_MAGAZINE_BUY_PROMPT_DESKTOP");
    else
        ReportUnhandledState("MagazineUiScript.TranslationUpdate(): Call to action kind not handled: ");

    creditsTitleText->text = Translation::Get("VARIOUS_MAGAZINE_CREDITS_TITLE");
    // Cleared first because the loop appends. Without this, each language change would add another
    // copy of the credits.
    creditsBodyText->text.clear();
    for (const char* key : kCredits)
        creditsBodyText->text += Translation::Get(key) + "\n\n";
}

void MagazineUiScript::ShowAdvert(TexturePtr picture, std::string_view promptKey) {
    adRawImage->texture = std::move(picture);
    adPromptText->text = Translation::Get(promptKey);
}

Routine MagazineUiScript::PageRoutine() {
    creditsDelay = 3;
    creditsY = 0;
    // Measured at each opening, since a language change may have rebuilt the text in the meantime.
    // The extra 50 lets the text travel a little beyond its own height before it starts over.
    creditsHeight = creditsBodyText->PreferredHeight() + 50;
    creditsBodyText->rectTransform->SetAnchoredPosition({0, 0});
    hovering = false;

    co_await SlideTo(0);
    // The flag is tested before Read, so a forced close handles no more input.
    while (!forceClose_Death && Read())
        co_await NextFrame();
    Rustle("SoundMagazineClose");
    co_await SlideTo(MAGAZINE_Y_OUT);
    // Comes last, when the magazine has reached its outer position.
    GameplayMaster::FCall_MagazineClose();
}

Routine MagazineUiScript::SlideTo(float y) {
    // Easing alone would not quite arrive, so the loop stops within 1 unit and the line after it
    // sets the exact position. With a forced close the loop is skipped or cut short, and only that
    // final jump remains.
    while (!forceClose_Death && std::abs(magazineHolderRecTr->AnchoredPosition().y - y) > 1) {
        EaseTo(*magazineHolderRecTr, {0, y});
        co_await NextFrame();
    }
    magazineHolderRecTr->SetAnchoredPosition({0, y});
}

bool MagazineUiScript::Read() {
    const Vec2 resolution = canvasScaler->referenceResolution;
    const Vec2 cursor = VirtualCursors::CursorPositionCenteredGet_ReferenceResolution(PLAYER_INDEX, resolution);
    // The cursor is counted from the screen's middle. Dividing by the resolution makes it a share:
    // on a width of 1000, x = 300 gives 0.3 and is on the page, while 450 gives 0.45 and is off
    // it.
    const bool onPage = IsWithin(cursor / resolution, kPageReach);
    // Needs both the menu action and a press of the pointer button in this frame, so a key alone
    // neither follows the advert nor closes the magazine as a tap outside would.
    const bool tapped =
        Controls::ActionButton_PressedGet(PLAYER_INDEX, InputAction::menuSelect) && Touch::ButtonDown("ClickBtn");
    if ((tapped && !onPage) || Controls::ActionButton_PressedGet(PLAYER_INDEX, InputAction::menuBack))
        return false;

    // A pointer hurries the credits only while it is held on their page; a key does wherever the pointer is.
    const bool pointingElsewhere = Touch::ButtonHeld("ClickBtn") && (!onPage || cursor.x <= 0);
    const bool hurried = Controls::ActionButton_HoldGet(PLAYER_INDEX, InputAction::menuSelect) && !pointingElsewhere;
    ScrollCredits(hurried ? 10 : 1);

    // The advert is on the left page, so the cursor must be left of the middle as well as within
    // half the advert's size of its centre.
    HoverAdvert(cursor.x < 0 &&
                IsWithin(cursor - adSelectableRectTr->AnchoredPosition(), adSelectableRectTr->Size() / 2.0f));
    // Checked after HoverAdvert has updated `hovering`, so a tap that lands on the advert without
    // hovering there first still counts.
    if (tapped && hovering) {
        adBounceScript->SetBounceScale(0.1f);
        AdLinkOpen();
    }
    return true;
}

void MagazineUiScript::ScrollCredits(float speed) {
    // The opening pause of 3 s also runs at `speed`: hurried, at 10, it is over in 0.3 s.
    creditsDelay -= speed * Tick::Time();
    if (creditsDelay > 0)
        return;
    // Moves 20 units a second, or 200 when hurried.
    creditsY += speed * Tick::Time() * 20;
    if (creditsY > creditsHeight)
        creditsY = -200;
    // creditsY starts over at -200 rather than 0, so at normal speed the text takes 10 s to climb
    // back to where it first stood.
    creditsBodyText->rectTransform->SetAnchoredPosition({0, creditsY});
}

void MagazineUiScript::HoverAdvert(bool hovered) {
    // Only the frame in which the cursor arrives plays the sound and the bounce; staying on the
    // advert does not repeat them.
    if (hovered && !hovering) {
        Sound::Play("SoundMenuSelectionChange");
        adBounceScript->SetBounceScale(0.05f);
    }
    hovering = hovered;
    // Runs on hovered and unhovered frames alike, so the advert eases up by 10 units and also back
    // down.
    EaseTo(*adPositionShifter, {0, hovered ? 10 : 0});
}
