#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/Outline.h"
#include "engine/render/SurfaceRay.h"
#include "input/VirtualCursors.h"
#include "room/AimCrossScript.h"
#include "room/RoomTest.h"
#include "ui/DiegeticMenuController.h"
#include "ui/DiegeticMenuElement.h"
#include "ui/PromptGuideScript.h"
#include "ui/ScreenMenuScript.h"

#include <fmt/format.h>

namespace {

constexpr float kReach = 7;
constexpr int kColumns = 31, kRows = 35;
/// How far from a point, in pixels of the game's picture, the thing that lights may still be what is drawn.
constexpr float kEdgeMargin = 3;
/// How far either side of the reach an element may still light or not: the game's view may have moved a little since
/// the frame's hover was found, and a ray that grazes a box changes its length much for a small turn.
constexpr float kReachMargin = 0.2f;

/// Sweeps the pointer over the view from where the player stands, and at every point compares what the room offers
/// with what is drawn nearest under the pointer.
class WhatThePointerReaches : public RoomTest {
protected:
    struct Tally {
        int points = 0, offered = 0, disagree = 0, atAnEdge = 0, clicks = 0;
    };

    static const Camera& View() { return *CameraGame::firstInstance->myCamera; }
    static DiegeticMenuController& Menu() { return *DiegeticMenuController::ActiveMenu(); }

    /// What the nearest drawn surface on a ray is part of: an element of the open menu, or nothing, and how far along
    /// the ray that element is reached.
    struct Drawn {
        const DiegeticMenuElement* element = nullptr;
        float reach = std::numeric_limits<float>::max();

        const DiegeticMenuElement* WithinReach() const { return reach <= kReach ? element : nullptr; }
    };

    static Drawn DrawnOn(const Ray& ray) {
        const auto surface = RaycastDrawn(View(), ray, 100);
        if (!surface)
            return {};
        for (const GameObject* part = surface->renderer->gameObject; part; part = part->Parent())
            for (const DiegeticMenuElement* element : Menu().elements)
                if (element && element->myOutline && element->myOutline->gameObject == part)
                    return {element, ReachTo(*element, ray)};
        return {};
    }

    /// Reach counts to the nearest of the element's aim boxes, which may stand before it to let it be reached from
    /// further off, or to the box around its drawn shape.
    static float ReachTo(const DiegeticMenuElement& element, const Ray& ray) {
        float reach = ModelBounds(element.myOutline->gameObject).Entry(ray, 100).value_or(100);
        for (const BoxCollider* box : element.gameObject->GetAllInChildren<BoxCollider>())
            if (box->gameObject == element.gameObject && box->IsEnabled())
                reach = std::min(reach, box->Raycast(ray, 100).value_or(100));
        return reach;
    }

    /// The one element that shows its outline, or null; two at once is a fault of its own.
    static const DiegeticMenuElement* Lit() {
        const DiegeticMenuElement* lit = nullptr;
        for (const DiegeticMenuElement* element : Menu().elements)
            if (element && element->myOutline && element->myOutline->IsEnabled()) {
                EXPECT_EQ(lit, nullptr) << "two outlines at once";
                lit = element;
            }
        return lit;
    }

    static const DiegeticMenuElement* Pointed() {
        for (const DiegeticMenuElement* element : Menu().elements)
            if (element && element->IsMouseOnMe())
                return element;
        return nullptr;
    }

    static Ray RayAt(Vec2 viewportPoint) { return View().ViewportPointToRay(viewportPoint); }

    /// Whether what the ray offers matches what is drawn anywhere within the margin of the point.
    static bool DrawnNearby(Vec2 viewportPoint, const DiegeticMenuElement* lit) {
        const Vec2 step = kEdgeMargin / View().PixelSize();
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (DrawnOn(RayAt(viewportPoint + step * Vec2(dx, dy))).WithinReach() == lit)
                    return true;
        return false;
    }

    /// Notes which element a click selects.
    void WatchSelections() {
        for (DiegeticMenuElement* element : Menu().elements)
            if (element)
                element->onSelectCallback.Add(element, [this, element] { selected = element; });
    }

    /// Compares the offer at the pointer with what is drawn there, and at some points clicks.
    void Compare(Vec2 pointer, bool click, const std::string& where, Tally& tally) {
        const Drawn there = DrawnOn(RayAt(pointer));
        const DiegeticMenuElement* drawn = there.WithinReach();
        const DiegeticMenuElement* lit = Lit();
        const DiegeticMenuElement* pointed = Pointed();
        const GuideType prompt =
            PromptGuideScript::IsEnabled() ? PromptGuideScript::GetGuideType() : GuideType::Undefined;
        ++tally.points;
        tally.offered += drawn != nullptr;
        const bool agrees =
            lit == drawn && pointed == drawn && prompt == (drawn ? drawn->promptGuideType : GuideType::Undefined);
        const bool atTheReach = std::abs(there.reach - kReach) <= kReachMargin && (!lit || lit == there.element);
        if (!agrees && lit == pointed && (DrawnNearby(pointer, lit) || atTheReach)) {
            ++tally.atAnEdge;
        } else if (!agrees) {
            ++tally.disagree;
            ADD_FAILURE() << fmt::format("{}, at {:.2f} {:.2f}: drawn {}, lit {}, pointed {}, prompt {}", where,
                                         pointer.x, pointer.y, NameOf(drawn), NameOf(lit), NameOf(pointed), prompt);
        }
        if (click && agrees && (!drawn || drawn->promptGuideType == GuideType::slot_Play))
            ClickAndExpect(drawn, tally);
    }

    /// A click where nothing is offered selects nothing; one on the machine offers the bet.
    void ClickAndExpect(const DiegeticMenuElement* drawn, Tally& tally) {
        ++tally.clicks;
        selected = nullptr;
        game.Click();
        EXPECT_EQ(selected, drawn) << "what the click selected";
        if (drawn) {
            EXPECT_TRUE(game.StepUntil(ScreenMenuScript::IsEnabled, 1)) << "the bet is offered";
            player.Keep("the walk to go on", Player::IsFree, [this] { player.BackOut(); });
            game.StepSeconds(0.6f);
        }
    }

    /// Turns the crosshair, from where the player stands, over every point of the view as it is and as it is when
    /// the player looks up, so that the tops of tall things are seen too.
    Tally SweepTheCrosshair(const std::string& where) {
        const Vec3 facing = CameraController::GetFreeCameraRotation();
        Tally tally = SweepTheCrosshair(where, facing);
        const Tally above = SweepTheCrosshair(where + ", looking up", facing - Vec3(30, 0, 0));
        tally.points += above.points;
        tally.disagree += above.disagree;
        tally.atAnEdge += above.atAnEdge;
        tally.offered += above.offered;
        tally.clicks += above.clicks;
        return tally;
    }

    Tally SweepTheCrosshair(const std::string& where, Vec3 eulers) {
        SCOPED_TRACE(where);
        CameraController::SetFreeCameraRotation(eulers);
        game.StepSeconds(1);
        EXPECT_TRUE(AimCrossScript::IsEnabled());
        WatchSelections();
        const Quat facing = Eye().Rotation();
        const Camera& view = View();
        Tally tally;
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                const Vec2 point((column + 0.5f) / kColumns, (row + 0.5f) / kRows);
                const Vec3 local = glm::inverse(Eye().Rotation()) * view.ViewportPointToRay(point).direction;
                const Vec3 sight = facing * local;
                CameraController::SetFreeCameraRotation(
                    {-std::asin(sight.y) * kRadToDeg, std::atan2(sight.x, sight.z) * kRadToDeg, 0});
                std::ignore =
                    game.StepUntil([] { return CameraController::GetEulersDifferenceMagnitude() < 0.01f; }, 2);
                game.Step(2);
                Compare(Vec2(0.5f), (row * kColumns + column) % 23 == 0, where, tally);
            }
        CameraController::SetFreeCameraRotation(eulers);
        game.StepSeconds(0.5f);
        return tally;
    }

    /// Moves the cursor over the view at the seat, short of the edges where it turns the view to the machine's sides.
    Tally SweepTheCursor(const std::string& where) {
        SCOPED_TRACE(where);
        WatchSelections();
        const Vec2 size = View().PixelSize();
        Tally tally;
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                const Vec2 share(0.1f + 0.8f * (column + 0.5f) / kColumns, (row + 0.5f) / kRows);
                game.input.MoveMouseTo(share * size);
                std::ignore =
                    game.StepUntil([] { return CameraController::GetEulersDifferenceMagnitude() < 0.01f; }, 2);
                game.Step(2);
                const Vec2 pointer = VirtualCursors::CursorPositionNormalizedCenteredGet_ReferenceResolution(0, size);
                Compare(pointer + 0.5f, (row * kColumns + column) % 23 == 0, where, tally);
            }
        return tally;
    }

    static std::string NameOf(const DiegeticMenuElement* element) {
        return element ? element->gameObject->name : "nothing";
    }

    void Report(const std::string& where, const Tally& tally) {
        fmt::print("{}: {} points, {} on an element, {} disagree, {} at an edge, {} clicks\n", where, tally.points,
                   tally.offered, tally.disagree, tally.atAnEdge, tally.clicks);
        EXPECT_EQ(tally.disagree, 0) << where;
    }

    /// Walks with the keys that move the player, for that long.
    void Walk(Key key, float seconds) {
        game.input.KeyDown(key);
        game.StepSeconds(seconds);
        game.input.KeyUp(key);
        game.StepSeconds(0.5f);
    }

    void Face(float yaw) {
        CameraController::SetFreeCameraRotation({10, yaw, 0});
        game.StepSeconds(1);
    }

    const DiegeticMenuElement* selected = nullptr;
};

TEST_F(WhatThePointerReaches, WhereARunStartsAndWhereContinuePutsThePlayer) {
    Report("where a run starts", SweepTheCrosshair("where a run starts"));
    game.ReloadSavedGame();
    player.StartRun();
    game.StepSeconds(1);
    Report("after Continue", SweepTheCrosshair("after Continue"));
}

TEST_F(WhatThePointerReaches, AtTheSeat) {
    player.PlaceBet();
    ASSERT_TRUE(game.StepUntil(Player::IsReadyToSpin, 30));
    game.StepSeconds(1);
    Report("at the seat", SweepTheCursor("at the seat"));
}

TEST_F(WhatThePointerReaches, BesideTheMachine) {
    const Vec3 start = Body().Position();
    Face(90);
    Walk(Key::W, 1);
    Walk(Key::S, 1.5f);
    Walk(Key::A, 1);
    Report("front-left of the machine", SweepTheCrosshair("front-left of the machine"));

    Body().SetPosition(start);
    Face(-90);
    Walk(Key::W, 1);
    Walk(Key::S, 1.5f);
    Walk(Key::D, 1);
    Report("front-right of the machine", SweepTheCrosshair("front-right of the machine"));
}

TEST_F(WhatThePointerReaches, BeforeTheAtmTheStoreAndTheTerminal) {
    for (const GuideType prompt : {GuideType::atm_insertCoin, GuideType::store_box1, GuideType::terminal}) {
        const std::string where = fmt::format("before {}", prompt);
        ASSERT_TRUE(player.PointAt(Player::ElementWith(prompt))) << where;
        game.StepSeconds(0.5f);
        Report(where, SweepTheCrosshair(where));
    }
}

} // namespace
