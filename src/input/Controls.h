#pragma once

#include "framework/Prelude.h"
#include "input/InputActionMap.h"

#include <deque>
#include <map>
#include <variant>

namespace engine {
class Sprite;
}

namespace Brivo {

/// The input layer: players and their devices, the maps that turn device elements into actions, vibration, and the
/// names and glyphs of what is bound. A PlayerArg is a player's index or its pointer.
class Controls : public Component {
public:
    using InputAction = Brivo::InputAction;
    using InputActionRange = Brivo::InputActionRange;
    using InputKind = Brivo::InputKind;
    using KeyboardElement = Brivo::KeyboardElement;
    using MouseElement = Brivo::MouseElement;
    using JoystickElement = Brivo::JoystickElement;
    using PlayerExt = Brivo::PlayerExt;
    using InputActionMap = Brivo::InputActionMap;
    using PlayerMapCollection = Brivo::PlayerMapCollection;
    /// The map may be null.
    using MapCallback = Event<InputActionMap*>;

    static constexpr int MAX_PLAYERS_SUPPORTED = 1;

    static inline Ref<Controls> instance;
    static inline MapCallback onLastInputKindChangedAny;
    /// Whatever shows a glyph should look it up again.
    static inline MapCallback onPromptsUpdateRequest;

    /// The kind of device that a player starts with on a computer.
    InputKind PLAYER_DESKTOP_PREFERRED_INPUT = InputKind::Mouse;

    // Players (Players.cpp).

    /// One player is made for each seat.
    static inline std::vector<std::shared_ptr<Seat>> seats{std::make_shared<Seat>()};
    static inline PlayerExt* p1 = nullptr;
    static inline int maxPlayingPlayers = 4;

    static int GetPlayersCount() { return static_cast<int>(playersExtList.size()); }
    static PlayerExt* GetPlayerByIndex(int index);
    static int GetPlayerIndex(const PlayerExt* player);
    static bool PlayerIsUsingKeyboard(PlayerArg player);
    static bool PlayerIsUsingMouse(PlayerArg player);
    static bool PlayerIsUsingJoystick(PlayerArg player);
    /// Whether moving the mouse, with no click, makes it the kind used last.
    static bool MouseMovementSwitchesLastInputGet(int playerIndex);

    static void PlayersJoinSession_Start() { playersCanJoin = true; }
    static void PlayersJoinSession_End() { playersCanJoin = false; }
    static bool PlayersJoinSession_IsRunning() { return playersCanJoin; }
    static bool PlayerJoinTry(PlayerArg player);
    /// The first player can never leave.
    static bool PlayerLeaveTry(PlayerArg player);
    static bool PlayerIsPlaying(PlayerArg player);
    static int PlayingPlayersCount() { return static_cast<int>(playersPlaying.size()); }
    static const std::vector<PlayerExt*>& PlayingPlayersGetList() { return playersPlaying; }

    // Actions (Actions.cpp).

    /// Answers from the touch buttons and the primary pointer, not from the maps, so that the game plays by touch.
    /// Only menuBack, menuPause, interact and menuSelect are ever pressed.
    static bool ActionButton_PressedGet(int playerIndex, InputAction action, bool ignoreIfNotPlaying = true);
    /// Answers from the maps, like the queries below.
    static bool ActionButton_PressedGet(PlayerExt* player, InputAction action, bool ignoreIfNotPlaying = true);
    static bool ActionButton_ReleasedGet(PlayerArg player, InputAction action, bool ignoreIfNotPlaying = true);
    static bool ActionButton_HoldGet(PlayerArg player, InputAction action, bool ignoreIfNotPlaying = true);
    static bool ActionButton_HoldPreviousGet(PlayerArg player, InputAction action, bool ignoreIfNotPlaying = true);
    static bool ActionButton_PressedGetAnyPlayer(InputAction action, bool ignoreIfNotPlaying = true);
    static bool ActionButton_ReleasedGetAnyPlayer(InputAction action, bool ignoreIfNotPlaying = true);
    static bool ActionButton_HoldGetAnyPlayer(InputAction action, bool ignoreIfNotPlaying = true);
    static bool ActionButton_HoldPreviousGetAnyPlayer(InputAction action, bool ignoreIfNotPlaying = true);
    static float ActionAxis_GetValue(PlayerArg player, InputAction action, bool ignoreIfNotPlaying = true);
    static float ActionAxis_GetValuePrevious(PlayerArg player, InputAction action, bool ignoreIfNotPlaying = true);
    /// A signed axis: the minus action's values are negative.
    static float ActionAxisPair_GetValue(PlayerArg player, InputAction actionPlus, InputAction actionMinus,
                                         bool ignoreIfNotPlaying = true);
    static float ActionAxisPair_GetValuePrevious(PlayerArg player, InputAction actionPlus, InputAction actionMinus,
                                                 bool ignoreIfNotPlaying = true);
    static bool MenuDirectionalAny_PressedGet(int playerIndex);
    static bool GameActionIsInverted(int playerIndex, InputAction gameAction);

    // Maps and their defaults (Bindings.cpp), and their stored form (ControlMapsJson.cpp).

    static inline std::array<PlayerMapCollection, MAX_PLAYERS_SUPPORTED> mapsPerPlayerCollection_InUse;
    /// The bindings as they were at start-up.
    static inline std::array<PlayerMapCollection, MAX_PLAYERS_SUPPORTED> mapsPerPlayerCollection_Default;

    static InputActionMap* MapFindInArray(std::span<const std::shared_ptr<InputActionMap>> array, InputAction action);
    static InputActionMap* MapFind_InUse(int playerIndex, InputAction action);
    static InputActionMap* MapFind_InUse(PlayerExt* player, InputAction action);
    static InputActionMap* MapFind_Default(int playerIndex, InputAction action);
    static InputActionMap* MapFind_Default(PlayerExt* player, InputAction action);

    /// Binds the chosen kinds as the table says: on new maps in USE_THIS_COLLECTION, or else on the maps in use.
    static void MenuMapsRedefine(bool generateNew, int playerIndex, PlayerMapCollection* USE_THIS_COLLECTION,
                                 bool redefineKeyboard, bool redefineMouse, bool redefineJoystick);
    static void GameMapsRedefine(bool generateNew, int playerIndex, PlayerMapCollection* USE_THIS_COLLECTION,
                                 bool redefineKeyboard, bool redefineMouse, bool redefineJoystick);
    /// The key that an action has under the settings' keyboard layout.
    static KeyboardElement KeyboardLayoutGetElement(InputAction action);
    static void KeyboardLayoutNext();
    static void KeyboardLayoutPrevious();

    static void MapsRestoreDefault_AllPlayers(bool affectKeyboard, bool affectMouse, bool affectJoystick);
    static void MapRestoreDefault_AllActionsOfPlayer(PlayerArg player, bool affectKeyboard, bool affectMouse,
                                                     bool affectJoystick, bool callback = true);
    static void MapRestoreDefault_Action(PlayerArg player, InputAction action, bool affectKeyboard, bool affectMouse,
                                         bool affectJoystick);

    static std::string SaveMapsToJson();
    /// False, with the maps in use unchanged, for a text that is empty or unusable.
    static bool LoadMapsFromJson(const std::string& json, bool saveSettingsIfWrongVersion = false);
    /// Throws JsonError where the text is no control maps, as a value of another kind in them; usable or not.
    static void CheckMapsJson(const std::string& json);

    // Remapping (Remapping.cpp).

    static inline MapCallback onRemap_Start;
    static inline MapCallback onRemap_InputAdded;
    static inline MapCallback onRemap_End_Generic;
    static inline MapCallback onRemap_End_Success;
    static inline MapCallback onRemap_End_Abort;

    /// Starts capturing what the player presses on one kind of device as the new bindings of an action.
    static void RemapStart(int playerIndex, InputKind remapInputKind, InputAction action, bool allowButtons,
                           bool allowAxes);
    static void RemapEnd(bool abortRemapping);
    static bool RemapIsRunning();
    static bool _IsElementBanned_Keyboard(KeyboardElement element);
    static bool _IsElementBanned_Mouse(MouseElement element);
    static bool _IsElementBanned_Joystick(JoystickElement element);

    // Vibration (Vibration.cpp). A level fades by itself.

    static constexpr float VIBRATION_MENU_HOVER = 0.1f;
    static constexpr float VIBRATION_MENU_SELECT = 0.25f;
    static constexpr float VIBRATION_MENU_SELECT_STRONG = 0.5f;
    static constexpr float VIBRATION_SLOT_KATLAK = 0.25f;
    static constexpr float VIBRATION_SLOT_SCORE = 0.25f;
    static constexpr float VIBRATION_SLOT_SCORE_666 = 0.5f;
    static constexpr float VIBRATION_SLOT_SCORE_999 = 0.5f;
    static constexpr float VIBRATION_SLOT_FINALIZE = 0.25f;
    static constexpr float VIBRATION_MOMENT_IMPACT = 0.75f;
    static constexpr float VIBRATION_MOMENT_IMPACT_STRONG = 1.0f;

    static void VibrationSet(PlayerArg player, float force);
    static void VibrationSetLeft(PlayerArg player, float force);
    static void VibrationSetRight(PlayerArg player, float force);
    /// Never lowers a vibration that is already stronger.
    static void VibrationSet_PreferMax(PlayerArg player, float vibration);
    static float VibrationGet(PlayerArg player);
    static float VibrationGetLeft(PlayerArg player);
    static float VibrationGetRight(PlayerArg player);
    static void VibrationSetDecaySpeed(PlayerArg player, float speed);
    static void VibrationSetDecaySpeedLeft(PlayerArg player, float speed);
    static void VibrationSetDecaySpeedRight(PlayerArg player, float speed);
    static float VibrationGetDecaySpeed(PlayerArg player);
    static float VibrationGetDecaySpeedLeft(PlayerArg player);
    static float VibrationGetDecaySpeedRight(PlayerArg player);
    static void VibrationSetDecaySpeedMult(PlayerArg player, float mult);
    static float VibrationGetDecaySpeedMult(PlayerArg player);
    static void VibrationSetPausable(PlayerArg player, bool pausable);
    static bool VibrationGetPausable(PlayerArg player);

    // Single elements (DeviceReads.cpp). A finger counts as the left mouse button; gamepad reads use the pad that
    // the player touched last.

    static bool KeyboardButton_PressedGet(PlayerArg player, KeyboardElement element);
    static bool KeyboardButton_ReleasedGet(PlayerArg player, KeyboardElement element);
    static bool KeyboardButton_HoldGet(PlayerArg player, KeyboardElement element);
    static bool MouseButton_PressedGet(PlayerArg player, MouseElement element);
    static bool MouseButton_ReleasedGet(PlayerArg player, MouseElement element);
    static bool MouseButton_HoldGet(PlayerArg player, MouseElement element);
    static float MouseAxis_ValueGet(PlayerArg player, MouseElement element);
    static float MouseAxis_ValuePreviousGet(PlayerArg player, MouseElement element);
    static bool JoystickButton_PressedGet(PlayerArg player, JoystickElement element);
    static bool JoystickButton_ReleasedGet(PlayerArg player, JoystickElement element);
    static bool JoystickButton_HoldGet(PlayerArg player, JoystickElement element);
    static float JoystickAxis_ValueGet(PlayerArg player, JoystickElement element);
    static float JoystickAxis_ValuePreviousGet(PlayerArg player, JoystickElement element);

    static constexpr float AXIS_REMAP_DEADZONE = 0.8f;

    /// Of two axes that together are pushed beyond that dead zone, picks the one pushed further.
    static bool PickStickAxis_Joystick(PlayerArg player, JoystickElement xElement, JoystickElement yElement,
                                       JoystickElement& pickedElement);
    static bool PickStickAxis_Mouse(PlayerArg player, MouseElement xElement, MouseElement yElement,
                                    MouseElement& pickedElement);

    static bool KeyboardElement_IsButton(KeyboardElement) { return true; }
    static bool KeyboardElement_IsAxis(KeyboardElement) { return false; }
    static bool MouseElement_IsButton(MouseElement element);
    static bool MouseElement_IsAxis(MouseElement element);
    static bool JoystickElement_IsButton(JoystickElement element);
    static bool JoystickElement_IsAxis(JoystickElement element);

    // Translated names of elements (ElementNames.cpp).

    static std::string KeyboardElementName(KeyboardElement element);
    static std::string MouseElementName(MouseElement element);
    static std::string JoystickElementName(JoystickElement element);
    static JoystickElement JoystickSelectionButton_GetByPlatform();
    static JoystickElement JoystickBackButton_GetByPlatform();

    // What is bound to a map, or to a player's action (MapPrompts.cpp). Where there is nothing the answer is empty.
    // "Last" is by the kind of device used last; with the fallback, keyboard and mouse stand in for each other.

    using MapArg = std::variant<const InputActionMap*, InputAction>;
    using Glyph = std::shared_ptr<const Sprite>;
    using Glyphs = std::vector<Glyph>;
    using Texts = std::vector<std::string>;

    static std::vector<KeyboardElement> MapGetKeyboardInputs(PlayerArg player, MapArg map);
    static std::vector<MouseElement> MapGetMouseInputs(PlayerArg player, MapArg map);
    static std::vector<JoystickElement> MapGetJoystickInputs(PlayerArg player, MapArg map);

    static Texts MapGetKeyboardInputs_Names(PlayerArg player, MapArg map);
    static Texts MapGetMouseInputs_Names(PlayerArg player, MapArg map);
    static Texts MapGetJoystickInputs_Names(PlayerArg player, MapArg map);
    static Texts MapGetLastInputs_Names(PlayerArg player, MapArg map, bool keyboardMouseFallback);

    static void MapGetKeyboardPrompts_Sprites(PlayerArg player, MapArg map, Glyphs& spritesOut);
    static void MapGetMousePrompts_Sprites(PlayerArg player, MapArg map, Glyphs& spritesOut);
    static void MapGetJoystickPrompts_Sprites(PlayerArg player, MapArg map, Glyphs& spritesOut);
    static void MapGetLastPrompts_Sprites(PlayerArg player, MapArg map, Glyphs& spritesOut, bool keyboardMouseFallback);

    static void MapGetKeyboardPrompts_TextSprites(PlayerArg player, MapArg map, Texts& textSpritesOut);
    static void MapGetMousePrompts_TextSprites(PlayerArg player, MapArg map, Texts& textSpritesOut);
    static void MapGetJoystickPrompts_TextSprites(PlayerArg player, MapArg map, Texts& textSpritesOut);
    static void MapGetLastPrompts_TextSprites(PlayerArg player, MapArg map, Texts& textSpritesOut,
                                              bool keyboardMouseFallback);

    static Glyph MapGetKeyboardPrompt_Sprite(PlayerArg player, MapArg map, int index);
    static Glyph MapGetMousePrompt_Sprite(PlayerArg player, MapArg map, int index);
    static Glyph MapGetJoystickPrompt_Sprite(PlayerArg player, MapArg map, int index);
    static Glyph MapGetLastPrompt_Sprite(PlayerArg player, MapArg map, bool keyboardMouseFallback, int index);

    static std::string MapGetKeyboardPrompt_TextSprite(PlayerArg player, MapArg map, int index);
    static std::string MapGetMousePrompt_TextSprite(PlayerArg player, MapArg map, int index);
    static std::string MapGetJoystickPrompt_TextSprite(PlayerArg player, MapArg map, int index);
    static std::string MapGetLastPrompt_TextSprite(PlayerArg player, MapArg map, bool keyboardMouseFallback, int index);
    static std::string MapGetLastPrompt_TextSprite_FavorMouseOverKeyboard(PlayerArg player, MapArg map, int index);
    static std::string MapGetLastPrompt_TextSprite_FavorKeyboardOverMouse(PlayerArg player, MapArg map, int index);

    // The forms that the game's texts use. This edition is played by touch, so they show no glyph.
    static std::string MapGetLastPrompt_TextSprite(int, InputAction, bool, int) { return {}; }
    static std::string MapGetLastPrompt_TextSprite_FavorMouseOverKeyboard(int, InputAction, int) { return {}; }
    static std::string MapGetLastPrompt_TextSprite_FavorMouseOverKeyboard(PlayerExt*, InputAction, int) { return {}; }
    static std::string MapGetLastPrompt_TextSprite_FavorKeyboardOverMouse(int, InputAction, int) { return {}; }

protected:
    void Awake() override;
    void Update() override;
    int ExecutionOrder() const override;

private:
    static constexpr float VIBRATION_DECAY_SPEED_DEFAULT = 4;

    struct VibrationData {
        float motorLevelLeft = 0;
        float motorLevelRight = 0;
        float decaySpeedLeft = VIBRATION_DECAY_SPEED_DEFAULT;
        float decaySpeedRight = VIBRATION_DECAY_SPEED_DEFAULT;
        float decaySpeedMult = 1;
        bool pausable = true;
    };

    void PlayersInit() const;
    static void _PlayersListUpdate();
    static void PlayersUpdate();
    static void SplitScreenUpdate();

    static void GameControlsInit();
    static void GameMapsInit();
    static void _MappingDefaultGenerate();
    static bool CanRestoreDefaults();
    static void InputActionsUpdate();

    static void CallbacksInit();
    static void _RemapContextUpdate();

    static VibrationData& VibrationDataGet(const PlayerExt* player);
    static void VibrationUpdate();

    static inline std::deque<PlayerExt> playersPool; ///< Owns every player that there ever was.
    static inline std::vector<PlayerExt*> playersExtList;
    static inline std::vector<PlayerExt*> playersPlaying;
    static inline bool playersCanJoin = false;
    /// Made on first read, one entry a player.
    static inline std::vector<bool> mouseMovementSwitchesLastInput;
    static inline bool systemReady = false;
    static inline std::map<const PlayerExt*, VibrationData> vibrations;
};

} // namespace Brivo
