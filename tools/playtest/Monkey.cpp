/*
 * Alternates between letting the bot play and upsetting the game with random input. Act first has
 * the bot play up to a random frame or walk up to a random element, then runs a burst of device
 * events, lets go of the devices and has the player back out to a playable state. The frame
 * callback set up in the constructor breaks off the bot's play by throwing through it. Random
 * choices come from one seeded stream, so adding or reordering draws changes what a given seed
 * does.
 */
#include "playtest/Monkey.h"

#include "framework/Level.h"
#include "run/GameplayMaster.h"
#include "ui/DiegeticMenuController.h"
#include "ui/DiegeticMenuElement.h"

namespace {

constexpr float kLongestPlay = 25, kLongestBurst = 12, kPatience = 600;
constexpr int kFingers = 3, kFirstFinger = 10, kGamepad = 0;

// Esc stands here twice, so it is drawn two times in sixteen.
constexpr Key kKeys[] = {Key::W,         Key::A,          Key::S,      Key::D,     Key::UpArrow,   Key::DownArrow,
                         Key::LeftArrow, Key::RightArrow, Key::Return, Key::Space, Key::Backspace, Key::Q,
                         Key::E,         Key::R,          Key::Esc,    Key::Esc};

/// The stick, the click button and the corner buttons, which a finger would otherwise seldom find.
constexpr Vec2 kControls[] = {{115, 115}, {853, 117}, {918, 436}, {918, 366}};

} // namespace

// The seed is read here once, so it must be in the harness's options before the monkey is made.
Monkey::Monkey(Harness& harness, Player& whoActs, Bot& whoDecides)
    : game(harness), player(whoActs), bot(whoDecides), random(static_cast<uint64_t>(harness.options.seed)) {
    game.onFrame.Add(this, [this] {
        // An empty optional equals no frame number, so this stays quiet outside
        // PlayUntilInterrupted.
        if (interruptionFrame == Clock::Frame())
            throw Interruption{};
    });
}

void Monkey::Act() {
    if (Chance(0.5f))
        PlayUntilInterrupted();
    else
        Wander();
    Burst();
    LetGo();
    Recover();
}

void Monkey::PlayUntilInterrupted() {
    // Starts at 1 because the frame must still lie ahead for the callback to meet it. At 60 frames
    // a second the range ends at 25 * 60 = 1500.
    interruptionFrame = Clock::Frame() + random.Range(1, CeilToInt(kLongestPlay * game.options.frameRate));
    try {
        while (true)
            bot.Act();
    } catch (const Interruption&) {
        // The throw may have cut the bot off in mid-gesture, so the hands are put to rest before
        // anything else is tried. Other exceptions pass on to the caller.
        player.hands->Rest();
    }
    interruptionFrame.reset();
}

// Left to itself the monkey would hardly ever hit the things that the bot has no use for.
void Monkey::Wander() {
    const bool leavesSeat = Chance(0.85f);
    // In 85 of 100 cases the bot plays on until the player is free; otherwise being ready to spin
    // is enough to stop.
    while (!Player::IsFree() && (leavesSeat || !Player::IsReadyToSpin()))
        bot.Act();
    if (DiegeticMenuElement* element = OneOf(DiegeticMenuController::ActiveMenu()->elements))
        player.Use(element);
}

void Monkey::Burst() {
    struct Trick {
        void (Monkey::*play)();
        float timesPerSecond;
    };
    constexpr Trick kTricks[] = {{&Monkey::MoveMouse, 12},      {&Monkey::ClickMouse, 6},  {&Monkey::WorkKey, 6},
                                 {&Monkey::WorkFinger, 10},     {&Monkey::WorkGamepad, 4}, {&Monkey::SwitchFocus, 0.2f},
                                 {&Monkey::RestartScene, 0.03f}};
    // Some bursts do without a device, or no screen would stay open for long.
    std::vector<Trick> tricks;
    // The draw is made once per trick and holds for the whole burst.
    std::ranges::copy_if(kTricks, std::back_inserter(tricks), [this](const Trick&) { return Chance(0.6f); });

    for (int left = random.Range(1, CeilToInt(kLongestBurst * game.options.frameRate)); left > 0; --left) {
        // Rates become chances per frame: 12 times a second at 60 frames a second is 0.2, so the
        // pace stays about the same at other frame rates.
        for (const auto& [play, timesPerSecond] : tricks)
            if (Chance(timesPerSecond / game.options.frameRate))
                (this->*play)();
        game.Step();
    }
}

void Monkey::LetGo() {
    // The exchange empties the set while the loop runs over the old contents, so the next burst
    // starts with no key held.
    for (const Key key : std::exchange(heldKeys, {}))
        game.input.KeyUp(key);
    for (const MouseButton button : EnumRange(MouseButton::Count))
        game.input.MouseUp(button);
    // Fingers, like mouse buttons, are not tracked, so each is lifted whether it is down or not.
    for (int finger = 0; finger < kFingers; ++finger)
        game.input.Send(FingerEvent{kFirstFinger + finger, FingerPhase::Up, AnyPixel()});
    game.input.Send(GamepadPlugEvent{kGamepad, false});
    // SwitchFocus may have left the game without focus.
    game.input.Send(FocusEvent{true});
    game.Step(4);
    // The bot's hand is gentle, and a mouse that creeps does not take over from a gamepad, so it takes the mouse
    // up with a shake that leaves the view where it was.
    for (const float shake : {40.0f, -40.0f}) {
        game.input.MoveMouseBy({shake, 0});
        game.Step();
    }

    // It has chosen to quit, so the game is started again.
    if (GameplayMaster::GetGamePhase() == GamePhase::closingGame)
        game.ReloadSavedGame();
}

void Monkey::Recover() {
    // These are the two states in which Bot::Act does something other than back out.
    const auto canPlay = [] { return Player::IsFree() || Player::IsReadyToSpin(); };
    const auto backOut = [this] { player.BackOut(); };
    player.Keep("a way back to the game", canPlay, backOut, kPatience);
}

Vec2 Monkey::AnyPixel() {
    // Menus and answers lie about the middle.
    const float reach = Chance(0.6f) ? 0.3f : 1;
    // A reach of 0.3 narrows x to 336 to 624 around the middle; y keeps its full height.
    return Vec2(480, 270) + Vec2{random.Range(-480.0f, 480.0f) * reach, random.Range(-270.0f, 270.0f)};
}

void Monkey::MoveMouse() {
    game.input.MoveMouseTo(AnyPixel());
}

void Monkey::ClickMouse() {
    const MouseButton button = Chance(0.9f) ? MouseButton::Left : MouseButton::Right;
    game.input.MouseDown(button);
    // One press in ten stays down, to become a drag until a later click or LetGo ends it.
    if (Chance(0.9f))
        game.input.MouseUp(button);
}

void Monkey::WorkKey() {
    const Key key = OneOf(kKeys);
    // Drawing a key that is already held releases it. Otherwise it is tapped, or in 3 of 10 cases
    // held and remembered for LetGo.
    if (heldKeys.erase(key))
        return game.input.KeyUp(key);
    if (Chance(0.7f))
        return game.input.TapKey(key);
    heldKeys.insert(key);
    game.input.KeyDown(key);
}

void Monkey::WorkFinger() {
    // Phases are sent without regard to what the finger did before, so a move or lift can come
    // without a touch.
    constexpr FingerPhase kPhases[] = {FingerPhase::Down, FingerPhase::Down, FingerPhase::Moved, FingerPhase::Up,
                                       FingerPhase::Up};
    game.input.Send(FingerEvent{kFirstFinger + random.Range(0, kFingers), OneOf(kPhases),
                                Chance(0.15f) ? OneOf(kControls) : AnyPixel()});
}

void Monkey::WorkGamepad() {
    // One call in twenty unplugs the gamepad, and the event below is still sent.
    game.input.Send(GamepadPlugEvent{kGamepad, Chance(0.95f)});
    if (Chance(0.5f))
        game.input.Send(GamepadButtonEvent{
            kGamepad, static_cast<GamepadButton>(random.Range(0, ToInt(GamepadButton::Count))), Chance(0.5f)});
    else
        game.input.Send(GamepadAxisEvent{kGamepad,
                                         static_cast<GamepadAxis>(random.Range(0, ToInt(GamepadAxis::LeftTrigger))),
                                         random.Range(-1.0f, 1.0f)});
}

void Monkey::SwitchFocus() {
    game.input.Send(FocusEvent{Chance(0.5f)});
}

void Monkey::RestartScene() {
    // Outside the game scene there is no run to restart.
    if (Level::CurrentSceneIndex() != Level::SceneIndex::Game)
        return;
    if (Chance(0.5f))
        Level::Restart(true);
    else
        game.ReloadSavedGame();
}
