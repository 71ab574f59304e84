#pragma once

#include "framework/Prelude.h"

#include <array>

namespace engine {
class MeshRenderer;
}
class PowerupScript;

/// The desk's four lockable drawers, for one spare charm each. Which charm lies where is PowerupScript's to know.
class DrawersScript : public Component {
public:
    static constexpr int MAX_DRAWERS = 4;

    /// Locks all four.
    static void Initialize();

    /// Whether it opened. A locked drawer does not, even when this unlocks it with the player's key.
    static bool OpenTry(int index);
    static void Close(int index);
    static void CloseAll();
    static bool IsDrawerOpen(int index) { return instance && instance->drawerIsOpen.at(index); }
    static bool IsAnyDrawerOpened();
    static int GetLastOpenedDrawer() { return lastOpenedIndex; }
    /// -1 when all are shut.
    static int GetOpenedDrawer();

    /// Whether the player holds a drawer key. Any key fits any drawer.
    static bool IsInConditionToUnlock();
    static void Unlock(int index);
    /// Also throws away what is in them, and saves.
    static void LockAll();
    static bool IsDrawerUnlocked(int index);
    /// As last saved.
    static int GetDrawersUnlockedNum();
    /// As they are in the room.
    static int GetDrawersUnlockedNum_Local();
    static bool IsKeyAnimationPlaying();

    /// Draws a charm as the store would, for that drawer or, with -1, the first available. Null when none qualifies.
    PowerupScript* PutRandomCharmIntoDrawer(int desiredDrawerIndex);
    /// Replaces every charm in the drawers, and answers how many there were.
    static int RerollCharmsIntoDrawer();
    /// Replaces one, and answers its drawer or -1.
    static int RerollARandomCharmInDrawer();

    static inline Ref<DrawersScript> instance;

    // By drawer. The bodies are shut at local zero and open at local z 1.
    std::array<Ref<Transform>, MAX_DRAWERS> drawerTransforms, keyTransforms;
    std::array<Ref<MeshRenderer>, MAX_DRAWERS> keyMeshRenderers;
    /// Shown while a skeleton piece lies in the drawer.
    std::array<Ref<GameObject>, MAX_DRAWERS> fliesDrawerHolders;

protected:
    void Awake() override { instance = this; }
    void Update() override;

private:
    static bool Exists(std::string_view operation);
    static void _SpawnInfoDialogue();
    static void _CloseDrawer() { Close(lastOpenedIndex); }
    /// Whether there was a charm in it.
    static bool EmptyQuietly(int index);

    void Open(int index);
    void Slide(int index);
    void FindSkeleton(int index);
    void UpdateFlies();
    Routine HorrorRoutine(int index);

    void KeysInit();
    void UpdateKeys();
    void KeyAnimationStart(int keyIndex);
    void KeyAnimationAnswer_EndYes() { answerRoutine = StartRoutine(AnswerRoutine(false)); }
    void KeyAnimationAnswer_EndNo() { answerRoutine = StartRoutine(AnswerRoutine(true)); }
    Routine KeyRoutine(Ref<Transform> key);
    static Routine AnswerRoutine(bool die);

    static inline int lastOpenedIndex = -1;
    static inline bool skeletonHorrorSoundPlayed = false;

    std::array<bool, MAX_DRAWERS> drawerIsUnlocked{}, drawerIsOpen{}, hasFlies{}, skeletonUnclockCalled_PerDrawer{};
    std::array<RoutineHandle, MAX_DRAWERS> keyRoutines;
    Vec3 cameraRotOld{0};
    RoutineHandle answerRoutine;
    float shakeTimer = 0;
    float fliesVolume = 1;
    bool fliesAreHeard = false;
};
