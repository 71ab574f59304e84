#pragma once

#include "framework/PlatformKind.h"
#include "framework/Prelude.h"

namespace Brivo {

/// The few components whose place in a frame matters; all others are at 0.
namespace RunsAt {
inline constexpr int master = -200;
inline constexpr int input = -100;
inline constexpr int cursor = -90;
inline constexpr int gameMaster = 100;
} // namespace RunsAt

/// Holds the build's configuration, starts the game, and steps the clock, the sounds and the music.
class Master : public Component {
public:
    enum class GamePublicState { wishlistOrPrerelease, released };

    static constexpr bool IS_DEMO = true;
    static constexpr PlatformKind PLATFORM_KIND = PlatformKind::PC;

    static bool IsDemo() { return IS_DEMO; }
    static bool IsDebugBuild() { return instance && instance->_isDebugBuild; }
    /// Undefined, with an error, while there is no master.
    static PlatformKind _PlatformKind();
    static ApiKind _ApiKind() { return ApiKind::Noone; }

    static inline Ref<Master> instance;

    bool _isDebugBuild = false;
    int HIGHEST_FRAME_RATE = 360;
    bool VSYNC_DEFAULT = true;
    /// The room and the interface are drawn into a low-resolution target. Excludes SPLIT_SCREEN_ALLOW.
    bool RENDER_TO_TEXTURE = true;
    bool SPLIT_SCREEN_ALLOW = true;
    bool REND_AUTO_UPDATE_CAMERAS = true;
    bool SHOW_CURSOR_ON_START = true;
    bool SHOW_AUTOSAVE_WARNING_STARTUP = true;
    bool SHOW_SAVE_MEMO_WARNING = false;
    bool POSTER_TEXT_SCALES_WITH_VALUES = true;
    /// Other patterns still score beside a jackpot, which is then worth less.
    bool SCORE_PATTERNS_INSIDE_JACKPOT = true;
    bool ESCAPE_CAN_CLOSE_GAME = true;
    bool DEMO_HAS_DEVELOPER_LETTER = true;
    bool ENGLISH_ONLY_BUILD = false;
    GamePublicState GAME_PUBLIC_STATE = GamePublicState::wishlistOrPrerelease;

    /// The parent of every sound and music object.
    Ref<Transform> audioHolderTr;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    int ExecutionOrder() const override { return RunsAt::master; }

private:
    void OnQuit();
};

} // namespace Brivo
