/*
 * Turns a player's gestures into scripted mouse, key and finger events on a Harness and steps the
 * game so that it meets them. Both kinds of hands read the touch panel's walking controls to
 * steer, so the camera's interface must exist by then. Keys and fingers stay down from one Steer
 * to the next, until a Steer without a walk or a Rest lets go. What Rest releases reaches the game
 * with the next step.
 */
#include "support/Hands.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "framework/CameraUiGlobal.h"
#include "mobile/MobileTouchPanel.h"
#include "persistence/Data.h"

#include <set>

namespace {

/// Clear of every control, and of the look pad.
constexpr Vec2 kNowhere{440, 330};

const MobileTouchPanel& Panel() {
    return *CameraUiGlobal::instance->mobileTouchPanel;
}

template <class Control>
const Control& WalkingControl() {
    return *Panel().normalCanvasGroup->gameObject->GetInChildren<Control>();
}

/// The pixels of motion that turn the view that far.
Vec2 MotionFor(Vec2 turn, float degreesPerPixel) {
    // The parts are swapped: a turn to the right goes by sensitivity.y, one upward by
    // sensitivity.x. With a sensitivity of (1, 2) and 0.1 degrees a pixel, 12 degrees to the right
    // take 12 / 2 / 0.1 = 60 pixels.
    const Vec2 sensitivity = Data::settings().CameraSensitivityGet(0);
    return turn / Vec2(sensitivity.y, sensitivity.x) / degreesPerPixel;
}

class MouseAndKeys final : public Hands {
public:
    explicit MouseAndKeys(Harness& harness) : game(harness) {}

    void HoverAt(Vec2 pixel) override {
        // A hand is never quite still, and a hidden cursor shows only when the mouse moves.
        game.input.MoveMouseTo(pixel + Vec2(Clock::Frame() % 2, 0));
        game.Step();
    }

    bool CanHover() const override { return true; }

    void ClickAt(Vec2 pixel) override {
        // The pixel shifts with the parity of the frame, so the second hover moves the mouse even
        // if the first found it there already.
        HoverAt(pixel);
        HoverAt(pixel);
        game.Click();
    }

    void ClickAnywhere() override {
        if (!game.input.mouseCaptured)
            game.input.MoveMouseTo(kNowhere);
        game.Click();
    }

    void Steer(Vec2 turn, Vec2 walk) override {
        HoldKeysFor(walk);
        game.input.MoveMouseBy(MotionFor(turn, WalkingControl<TouchPad>().mouseSpeed));
        game.Step();
    }

    void Rest() override { HoldKeysFor(Vec2(0)); }
    void Interact() override { game.Click(); }
    void Back() override { game.Press(Key::Esc); }
    void Pause() override { game.Press(Key::Esc); }
    void LookAhead() override { game.Press(Key::R); }

private:
    // Keys know eight directions, so a unit vector goes to the nearest: (0.5, 0.87) holds D and W,
    // (0.3, 0.95) W alone. Zero lets all four go.
    void HoldKeysFor(Vec2 walk) {
        // Half way between a straight direction and a diagonal one.
        constexpr float kLean = 0.38f;
        Hold(Key::D, walk.x > kLean);
        Hold(Key::A, walk.x < -kLean);
        Hold(Key::W, walk.y > kLean);
        Hold(Key::S, walk.y < -kLean);
    }

    // Sends an event only when the set changes, so a key held over many frames goes down once.
    void Hold(Key key, bool wanted) {
        if (wanted && held.insert(key).second)
            game.input.KeyDown(key);
        else if (!wanted && held.erase(key))
            game.input.KeyUp(key);
    }

    Harness& game;
    std::set<Key> held;
};

class ScriptedFinger {
public:
    ScriptedFinger(ScriptedInput& source, int number) : input(source), id(number) {}

    void PutAt(Vec2 pixel) {
        input.Send(FingerEvent{id, position ? FingerPhase::Moved : FingerPhase::Down, pixel});
        position = pixel;
    }

    void Lift() {
        // Lifting a finger that is off the screen sends nothing, so Rest can lift all three
        // unasked.
        if (const auto last = std::exchange(position, std::nullopt))
            input.Send(FingerEvent{id, FingerPhase::Up, *last});
    }

    /// Empty while it is off the screen.
    std::optional<Vec2> position;

private:
    ScriptedInput& input;
    int id;
};

class Fingers final : public Hands {
public:
    explicit Fingers(Harness& harness) : game(harness) {}

    void HoverAt(Vec2) override { game.Step(); }
    bool CanHover() const override { return false; }

    void ClickAt(Vec2 pixel) override {
        tapper.PutAt(pixel);
        game.Step(3);
        tapper.Lift();
        game.Step();
    }

    void ClickAnywhere() override { ClickAt(kNowhere); }

    void Steer(Vec2 turn, Vec2 walk) override {
        const TouchStick& stick = WalkingControl<TouchStick>();
        if (walk == Vec2(0))
            leftThumb.Lift();
        else
            leftThumb.PutAt(PixelOf(*stick.rectTransform) + walk * stick.radius);
        Drag(WalkingControl<TouchPad>(), turn);
        game.Step();
    }

    void Rest() override {
        for (ScriptedFinger* finger : {&leftThumb, &rightThumb, &tapper})
            finger->Lift();
    }

    void Interact() override {
        // The button appears with the prompt, a frame after the aim has arrived.
        std::ignore = game.StepUntil([] { return Panel().clickBtn->IsUsable(); }, 0.1f);
        // Pressed even if the button was still not usable after that wait, six frames at 60 a
        // second.
        Press(*Panel().clickBtn);
    }

    void Back() override { Press(*Panel().backBtn); }
    void Pause() override { Press(*Panel().settingsBtn); }
    void LookAhead() override { Press(*Panel().resetBtn); }

private:
    void Press(const TouchButton& button) { ClickAt(PixelOf(*button.rectTransform)); }

    /// A long turn takes several strokes, each from the middle of the pad.
    void Drag(const TouchPad& pad, Vec2 turn) {
        // Landing and lifting each take a whole call that turns nothing, so one Steer may not turn
        // the view at all. At 60 pixels a call the thumb lands, moves to 60, 120 and 180 from the
        // middle, lifts, and lands anew; the limit is checked before a move, so a stroke can end
        // beyond it.
        constexpr float kStroke = 150;
        const Vec2 home = PixelOf(*pad.rectTransform);
        if (!rightThumb.position)
            rightThumb.PutAt(home);
        else if (glm::distance(*rightThumb.position, home) > kStroke)
            rightThumb.Lift();
        else
            rightThumb.PutAt(*rightThumb.position + MotionFor(turn, pad.fingerSpeed));
    }

    // Must stay ahead of the fingers, whose initializers read game.input.
    Harness& game;
    ScriptedFinger leftThumb{game.input, 1}, rightThumb{game.input, 2}, tapper{game.input, 3};
};

} // namespace

std::unique_ptr<Hands> Hands::Make(Kind kind, Harness& game) {
    if (kind == Kind::fingers)
        return std::make_unique<Fingers>(game);
    return std::make_unique<MouseAndKeys>(game);
}

Vec2 PixelOf(const RectTransform& piece) {
    const Vec3 centre = piece.transform->TransformPoint(Vec3(piece.LocalRect().Center(), 0));
    // The piece must be under a Canvas. Where that has no camera, its world units are taken as
    // pixels already.
    const Camera* camera = piece.gameObject->GetInParent<Canvas>()->worldCamera;
    return camera ? camera->WorldToScreenPoint(centre) : centre;
}
