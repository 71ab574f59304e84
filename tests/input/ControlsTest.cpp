/*
 * Checks the path from raw device events to game actions and back out as prompts, rumble and
 * stored bindings. Events are queued and one frame is stepped; the maps of player 0 then sum their
 * bound elements into a value, from which presses and releases follow. The same maps are changed
 * by layouts, remaps, resets and loading, so tests read them afresh after a change. Controls, Data
 * and PromptsMaster are reached statically, and a check sees new input only after a step.
 */
#include "input/Controls.h"

#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "framework/PlatformMaster.h"
#include "framework/Tick.h"
#include "input/PromptsMaster.h"
#include "persistence/Data.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

namespace {

using enum InputAction;
using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ControlsTest : public GameTest {
protected:
    void SetUp() override {
        game.Launch();
        ASSERT_TRUE(game.StepUntil(PlatformMaster::IsInitialized));
        // The player is fetched only once the platform is ready and one more frame has run.
        game.Step();
        player = Controls::GetPlayerByIndex(0);
    }

    /// Steps a frame in which these things happen.
    void Frame(std::initializer_list<InputEvent> events) {
        // Everything is queued before the single step, so the events fall into the same frame and
        // their precedence can be tested.
        for (const InputEvent& event : events)
            game.input.Send(event);
        game.Step();
    }

    static InputActionMap& Map(InputAction action) { return *Controls::MapFind_InUse(0, action); }

    PlayerExt* player = nullptr;
};

TEST_F(ControlsTest, BoundElementsAddUpToSignedAxesWithEdges) {
    Frame({KeyEvent{Key::A, true}, KeyEvent{Key::LeftArrow, true}});
    // A and LeftArrow are both bound to moveLeft and add -1 each; the sum is not clamped to -1.
    EXPECT_EQ(Controls::ActionAxisPair_GetValue(0, moveRight, moveLeft), -2);
    EXPECT_TRUE(Controls::ActionButton_PressedGet(player, moveLeft));

    Frame({KeyEvent{Key::A, false}});
    EXPECT_EQ(Controls::ActionAxis_GetValue(0, moveLeft), -1);
    EXPECT_EQ(Controls::ActionAxisPair_GetValuePrevious(0, moveRight, moveLeft), -2);
    // Going from -2 to -1 is no edge: the action counts as released only when its last held
    // element lets go.
    EXPECT_FALSE(Controls::ActionButton_PressedGet(player, moveLeft) ||
                 Controls::ActionButton_ReleasedGet(0, moveLeft));

    Frame({KeyEvent{Key::LeftArrow, false}, GamepadPlugEvent{1, true}, GamepadAxisEvent{1, GamepadAxis::LeftY, 0.05f},
           GamepadAxisEvent{1, GamepadAxis::RightX, -0.5f}});
    EXPECT_TRUE(Controls::ActionButton_ReleasedGet(0, moveLeft));
    EXPECT_FALSE(Controls::ActionButton_HoldGet(0, moveUp)) << "within the dead zone";
    // Both actions read the same stick axis, but each takes only its own direction, so the
    // opposite one stays at 0.
    EXPECT_EQ(Controls::ActionAxis_GetValue(0, cameraLeft), -0.5f);
    EXPECT_EQ(Controls::ActionAxis_GetValue(0, cameraRight), 0);
    EXPECT_FALSE(Controls::ActionButton_HoldGet(0, gameEmptyAction2) || Controls::ActionButton_HoldGet(0, _UNDEFINED));

    Data::settings().controlsInvertCameraY[0] = true;
    Frame({MouseMoveEvent{{}, {0, 10}}});
    // Ten units of mouse travel give 0.5, or 0.05 a unit. The inverted setting decides which of
    // the two camera actions receives it.
    EXPECT_FLOAT_EQ(Controls::ActionAxis_GetValue(0, cameraDown), -0.5f);
    EXPECT_EQ(Controls::ActionAxis_GetValue(0, cameraUp), 0);
}

TEST_F(ControlsTest, ThePressesTheGameAsksForComeFromThePointerAndTheTouchButtons) {
    const auto pressed = [] {
        std::vector<InputAction> actions;
        for (const InputAction action : EnumRange(_COUNT))
            if (Controls::ActionButton_PressedGet(0, action))
                actions.push_back(action);
        return actions;
    };
    Frame({KeyEvent{Key::W, true}, KeyEvent{Key::Return, true}});
    // The overload that takes an index reports no press for these bound keys, although they are
    // held. The overload that takes a player did report moveLeft from the keyboard in the test
    // above.
    EXPECT_THAT(pressed(), IsEmpty());
    EXPECT_TRUE(Controls::ActionButton_HoldGet(0, menuMoveUp));
    Frame({KeyEvent{Key::Esc, true}});
    EXPECT_THAT(pressed(), ElementsAre(menuBack, menuPause));
    // Down and up arrive within one frame, and the press must still not be lost.
    Frame({MouseButtonEvent{MouseButton::Left, true}, MouseButtonEvent{MouseButton::Left, false}});
    EXPECT_THAT(pressed(), ElementsAre(menuSelect, interact));
}

TEST_F(ControlsTest, TheDeviceTouchedLastIsReportedOncePerChange) {
    std::vector<InputKind> changes;
    Controls::onLastInputKindChangedAny.Add(&game,
                                            [&](InputActionMap*) { changes.push_back(player->lastInputKindUsed); });
    Frame({KeyEvent{Key::K, true}});
    Frame({MouseMoveEvent{{}, {1, 0}}}); // A nudge of the desk.
    Frame({KeyEvent{Key::L, true}});
    Frame({KeyEvent{Key::M, true}, WheelEvent{{0, 1}}});
    Frame({GamepadPlugEvent{1, true}});
    Frame({GamepadButtonEvent{1, GamepadButton::North, true}, MouseMoveEvent{{}, {30, 0}}});
    // Within one frame the mouse outranks the keyboard and the gamepad outranks the mouse. The
    // one-unit nudge, the second key in a row and the mere plugging in of a pad add no entry. The
    // handler reads lastInputKindUsed, so that must be set before listeners are called.
    EXPECT_THAT(changes, ElementsAre(InputKind::Keyboard, InputKind::Mouse, InputKind::Joystick));

    // The North button was never released, so unplugging has to clear its held state as well.
    Frame({GamepadPlugEvent{1, false}});
    EXPECT_FALSE(Controls::PlayerIsUsingJoystick(0) || Controls::JoystickButton_HoldGet(0, JoystickElement::ButtonUp));
}

TEST_F(ControlsTest, OthersJoinOnlyWhileInvitedAndTheFirstNeverLeaves) {
    // The new seat has neither keyboard nor mouse, so the W pressed later moves player 0 and not
    // player 1.
    Controls::seats.push_back(std::make_shared<Seat>(Seat{.hasKeyboard = false, .hasMouse = false}));
    game.Step();
    EXPECT_EQ(Controls::GetPlayerByIndex(0), player);
    EXPECT_FALSE(Controls::PlayerJoinTry(1));
    EXPECT_EQ(game.TakeErrors("Players can't join session!"), 1);

    Controls::PlayersJoinSession_Start();
    EXPECT_TRUE(Controls::PlayerJoinTry(1));
    Frame({KeyEvent{Key::W, true}});
    EXPECT_EQ(Controls::PlayingPlayersCount(), 2);
    EXPECT_FALSE(Controls::ActionButton_HoldGet(1, moveUp));
    EXPECT_TRUE(Controls::PlayerLeaveTry(1));
    EXPECT_FALSE(Controls::PlayerLeaveTry(0));
    EXPECT_FALSE(Controls::PlayerIsPlaying(2));
    EXPECT_EQ(game.TakeErrors("Player index is >= players count!"), 1);
}

TEST_F(ControlsTest, ALayoutRebindsOnlyKeysAndDefaultsComeBackByKind) {
    // Emptied first, so that a layout change touching more than keys would show up as joystick
    // elements coming back.
    Map(moveDown).ElementJoystick_Clear();
    Controls::KeyboardLayoutPrevious();
    EXPECT_THAT(Map(moveDown).ElementKeyboard_Get(), ElementsAre(Key::R, Key::DownArrow));
    EXPECT_THAT(Map(menuTabRight).ElementKeyboard_Get(), ElementsAre(Key::F));
    EXPECT_THAT(Map(moveDown).ElementJoystick_Get(), IsEmpty());

    // The last flag stands for the joystick: its elements return while the layout's R stays. In
    // the call for one action further down, the first flag alone brings back the key S.
    Controls::MapsRestoreDefault_AllPlayers(false, false, true);
    EXPECT_THAT(Map(moveDown).ElementKeyboard_Get(), ElementsAre(Key::R, Key::DownArrow));
    EXPECT_THAT(Map(moveDown).ElementJoystick_Get(),
                ElementsAre(JoystickElement::LeftStickY, JoystickElement::DPadDown));
    Controls::MapRestoreDefault_Action(0, moveDown, true, false, false);
    EXPECT_THAT(Map(moveDown).ElementKeyboard_Get(), ElementsAre(Key::S, Key::DownArrow));
}

TEST_F(ControlsTest, ARemapTakesUpToFourAllowedKeysAndLeavesOtherKindsAlone) {
    int refreshes = 0;
    // Sent before the handler is added, so this frame is not counted as a refresh. B stays down
    // when the remap starts, yet is not among the keys taken.
    Frame({KeyEvent{Key::B, true}});
    Controls::onPromptsUpdateRequest.Add(&game, [&](InputActionMap*) { ++refreshes; });
    Controls::RemapStart(0, InputKind::Keyboard, moveUp, true, true);
    for (const Key key : {Key::Esc, Key::K, Key::K, Key::J, Key::I, Key::H, Key::G})
        game.Press(key);
    // The keys taken so far are only pending; the live map keeps its old ones until RemapEnd.
    EXPECT_THAT(Map(moveUp).ElementKeyboard_Get(), ElementsAre(Key::W, Key::UpArrow));
    Controls::RemapEnd(false);
    EXPECT_THAT(Map(moveUp).ElementKeyboard_Get(), ElementsAre(Key::K, Key::J, Key::I, Key::H));
    EXPECT_EQ(Map(moveUp).ElementJoystick_Get().size(), 2u);
    EXPECT_EQ(refreshes, 5);

    Controls::RemapStart(0, InputKind::Keyboard, menuSelect, true, true);
    // The refused start leaves no remap running, so there is none to end.
    EXPECT_FALSE(Controls::RemapIsRunning());
    EXPECT_EQ(game.TakeErrors("Action is not changeable: menuSelect"), 1);
}

TEST_F(ControlsTest, ARemapTakesOnlyAxesThatArePushedFirmly) {
    Controls::RemapStart(0, InputKind::Joystick, interact, true, true);
    Frame({GamepadPlugEvent{1, true}, GamepadButtonEvent{1, GamepadButton::Start, true},
           GamepadAxisEvent{1, GamepadAxis::LeftX, 0.6f}, GamepadAxisEvent{1, GamepadAxis::LeftY, -0.6f},
           GamepadAxisEvent{1, GamepadAxis::RightX, 0.7f}, GamepadAxisEvent{1, GamepadAxis::LeftTrigger, 0.5f},
           GamepadAxisEvent{1, GamepadAxis::RightTrigger, 1}});
    Controls::RemapEnd(false);
    // Of these inputs only LeftY at -0.6 and RightTrigger at 1 are taken. A negative push counts,
    // and LeftTrigger at 0.5 does not suffice. LeftX is refused at the same 0.6, so strength is
    // not the only condition.
    EXPECT_THAT(Map(interact).ElementJoystick_Get(),
                ElementsAre(JoystickElement::LeftStickY, JoystickElement::RightTrigger));

    Controls::RemapStart(0, InputKind::Mouse, interact, true, true);
    Frame({WheelEvent{{0, 1}}});
    Controls::RemapEnd(true);
    EXPECT_THAT(Map(interact).ElementMouse_Get(), ElementsAre(MouseElement::LeftButton));
}

TEST_F(ControlsTest, BindingsSurviveTheirStoredForm) {
    Map(scrollUp).ElementKeyboard_Add(Key::PageUp);
    const std::string text = Controls::SaveMapsToJson();
    const Json collection = Json::parse(text)["mapsToSerialize"][0];
    // The array is stored with all 40 slots, of which the first 23 are in use; index 22 is
    // therefore the last live map.
    EXPECT_EQ(collection["mapsCount"], 23);
    EXPECT_EQ(collection["maps"].size(), 40u);
    // Free element slots hold -1, and the count beside them says how many of the four are used. An
    // ordered_json compares members in sequence, so the order of the fields is pinned too.
    EXPECT_EQ(collection["maps"][22], Json::parse(R"({"myPlayerIndex": 0, "updateIfNotPlaying": false,
        "_mapCanBeRemapped": true, "myGameAction": 23, "myGameActionRange": 0, "inputValue": 0, "inputValuePrevious": 0,
        "keyboardElements": [4, 91, -1, -1], "keyboardElementsCount": 2,
        "mouseElements": [-1, -1, -1, -1], "mouseElementsCount": 0,
        "joystickElements": [15, 14, -1, -1], "joystickElementsCount": 2})"));

    // The defaults lack PageUp on scrollUp, so the texts can match again only if loading really
    // restores it.
    Controls::MapsRestoreDefault_AllPlayers(true, true, true);
    ASSERT_TRUE(Controls::LoadMapsFromJson(text));
    EXPECT_EQ(Controls::SaveMapsToJson(), text);
    Frame({KeyEvent{Key::PageUp, true}});
    EXPECT_TRUE(Controls::ActionButton_HoldGet(0, scrollUp));
}

TEST_F(ControlsTest, DamagedBindingsAreRefusedAndOddSizesRepaired) {
    const std::string good = Controls::SaveMapsToJson();
    // Parses a fresh copy each time and replaces the value at one JSON pointer, so the damage does
    // not pile up.
    const auto with = [&good](const char* path, const Json& value) {
        Json root = Json::parse(good);
        root[Json::json_pointer(std::string("/mapsToSerialize") + path)] = value;
        return root.dump();
    };
    for (const std::string& damaged :
         {std::string(), good.substr(0, 500), std::string("{}"), with("", Json::array()), with("/0", nullptr),
          with("/0/maps", "none"), with("/0/mapsCount", -3), with("/0/maps/2/myGameAction", 77),
          with("/0/maps/2/myGameActionRange", "up"), with("/0/maps/2/keyboardElements", {1, 2}),
          with("/0/maps/2/keyboardElementsCount", 9), with("/0/maps/2/joystickElements/0", 500)}) {
        EXPECT_FALSE(Controls::LoadMapsFromJson(damaged)) << damaged.substr(0, 800);
        // A refused load must change nothing, even where the damage sits in the third map, behind
        // two good ones.
        EXPECT_EQ(Controls::SaveMapsToJson(), good);
    }

    Json maps = Json::parse(good)["mapsToSerialize"][0]["maps"];
    // Cutting 40 slots to 30 loses only unused ones, as the live maps come first. The load
    // succeeds with a warning, and saving writes the full size again.
    maps.erase(maps.begin() + 30, maps.end());
    EXPECT_TRUE(Controls::LoadMapsFromJson(with("/0/maps", maps)));
    EXPECT_THAT(game.warnings, testing::Contains(HasSubstr("array was resized")));
    EXPECT_EQ(Controls::SaveMapsToJson(), good);

    EXPECT_TRUE(Controls::LoadMapsFromJson(with("/0/maps/2/myPlayerIndex", -1)));
    game.Step(3);
    // One error over three frames: the report is not repeated each frame.
    EXPECT_EQ(game.TakeErrors("without a player assigned"), 1);
}

TEST(PlayerMapCollection, ARegistrationNeverReplacesALiveMap) {
    PlayerMapCollection collection;
    const auto add = [&](InputAction action) {
        return InputActionMap::Create(0, action, InputActionRange::positive, &collection, false);
    };
    const auto first = add(moveUp), second = add(moveDown);
    first->MapCollectionRemoveFrom();
    const auto third = add(moveLeft);
    // Removing the first map closes the gap: second moves to slot 0, the count drops to 1, and
    // third goes into slot 1. Were second left in slot 1, writing at the count would overwrite it.
    EXPECT_EQ(collection.mapsCount, 2);
    EXPECT_THAT(std::span(collection.maps).first(3), ElementsAre(second, third, undefinedGameActionMap));
}

TEST_F(ControlsTest, VibrationFadesOnThePadInUseAndIsNotRenewedOnceItIsPutDown) {
    Frame({GamepadPlugEvent{1, true}, GamepadPlugEvent{2, true}, GamepadButtonEvent{2, GamepadButton::South, true}});
    auto& rumble = game.input.lastRumble;
    // Pad 2 sent the last button, so it alone rumbles. The weaker 0.25 does not lower the strength
    // of 1, which then fades by 0.4 in six frames.
    Controls::VibrationSet(player, 1);
    Controls::VibrationSet_PreferMax(player, 0.25f);
    game.Step(6);
    EXPECT_NEAR(rumble[2].left, 0.6f, 1e-4f);
    EXPECT_EQ(rumble[1].left, 0);
    // Each command is short, so a motor that gets no new one soon stops by itself.
    EXPECT_LE(rumble[2].seconds, 0.5f);

    Tick::Paused = true;
    game.Step(6);
    EXPECT_NEAR(Controls::VibrationGet(player), 0.6f, 1e-4f);
    Tick::Paused = false;

    Data::settings().JoystickVibrationEnabledSet(0, false);
    game.Step();
    EXPECT_EQ(rumble[2].left, 0);

    rumble.clear();
    Frame({MouseMoveEvent{{}, {30, 0}}});
    // No command goes out at all now, not even the zero that the disabled setting sent while the
    // pad was in use.
    EXPECT_THAT(rumble, IsEmpty());
}

TEST_F(ControlsTest, EveryElementHasANameAndAGlyph) {
    // This is the text Translation gives for a missing key, so finding it means that an element
    // has no translated name.
    const auto expectName = [](const std::string& name) { EXPECT_THAT(name, Not(HasSubstr("No string found"))); };
    for (const Key key : EnumRange(Key::Count)) {
        expectName(Controls::KeyboardElementName(key));
        EXPECT_TRUE(PromptsMaster::GetSprite_Keyboard(key)) << EnumName(key);
    }
    for (const MouseElement element : EnumRange(MouseElement::Undefined)) {
        expectName(Controls::MouseElementName(element));
        EXPECT_TRUE(PromptsMaster::GetSprite_Mouse(element)) << EnumName(element);
    }
    for (const JoystickElement element : EnumRange(JoystickElement::Undefined)) {
        expectName(Controls::JoystickElementName(element));
        for (const PlatformKind platform : EnumRange(PlatformKind::Count))
            EXPECT_TRUE(PromptsMaster::GetSprite_Joystick(element, platform)) << EnumName(element);
    }
    EXPECT_EQ(Controls::KeyboardElementName(Key::None), "Unknown");
    EXPECT_EQ(PromptsMaster::GetSpriteString_Joystick(JoystickElement::LeftStickX, PlatformKind::PS5),
              R"(<sprite name="prompts_sheet_playstation_19">)");
    EXPECT_EQ(PromptsMaster::GetSpriteName_Mouse(static_cast<MouseElement>(9)), "");
}

TEST_F(ControlsTest, TheGlyphsOfPromptsThatAreGoneMakeWayForThoseOfTheNext) {
    std::vector<SpritePtr> copies;
    // The copies share the names of the old sprites but not their addresses, so a stale lookup is
    // caught by comparing pointers. They are made now because the instance is gone after the
    // destruction.
    for (const SpritePtr& sprite : PromptsMaster::instance->inputSprites)
        copies.push_back(std::make_shared<Sprite>(*sprite));
    PromptsMaster::instance->gameObject->Destroy();
    game.Step();
    ASSERT_FALSE(PromptsMaster::instance);

    World::Assemble([&] { GameObject::Create("Prompts")->Add<PromptsMaster>()->inputSprites = copies; });
    game.Step();
    const std::string& name = PromptsMaster::GetSpriteName_Keyboard(Key::A);
    const auto copyOfA = std::ranges::find(copies, name, &Sprite::name);
    ASSERT_NE(copyOfA, copies.end());
    EXPECT_EQ(PromptsMaster::GetSprite_Keyboard(Key::A), *copyOfA) << "the new prompts' own sprite, not the old one";
}

TEST_F(ControlsTest, PromptsFollowTheLastDeviceButTheGamesOwnFormsShowNone) {
    const std::string click = PromptsMaster::GetSpriteString_Mouse(MouseElement::LeftButton);
    const std::string space = PromptsMaster::GetSpriteString_Keyboard(Key::Space);
    Frame({KeyEvent{Key::K, true}});
    EXPECT_THAT(Controls::MapGetLastInputs_Names(0, menuSelect, false), ElementsAre("Enter", "Space"));
    EXPECT_EQ(Controls::MapGetLastPrompt_TextSprite(player, interact, false, 0), "");
    // The keyboard was used last, but interact is bound to the left mouse button; the flag lets
    // that glyph be shown.
    EXPECT_EQ(Controls::MapGetLastPrompt_TextSprite(player, interact, true, 0), click);
    EXPECT_EQ(Controls::MapGetLastPrompt_TextSprite_FavorMouseOverKeyboard(0, &Map(menuSelect), 0), click);
    // The mouse glyph takes place 0 without shifting the keys: place 1 gives Space, the second
    // key, and not Enter.
    EXPECT_EQ(Controls::MapGetLastPrompt_TextSprite_FavorMouseOverKeyboard(0, &Map(menuSelect), 1), space);
    EXPECT_EQ(Controls::MapGetLastPrompt_TextSprite(0, interact, true, 0), "");

    // Starts with three entries to show that the call empties the list it is given.
    Controls::Glyphs glyphs(3);
    Controls::MapGetLastPrompts_Sprites(0, gameEmptyAction1, glyphs, true);
    EXPECT_THAT(glyphs, IsEmpty());
}

} // namespace
