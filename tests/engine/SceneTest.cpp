/*
 * Plays scenes, components and routines frame by frame and checks the order in which their hooks
 * and steps happen. Witness components and the routine Count append lines to one shared list,
 * which TakeStory empties, so a check sees what happened since the list was last taken. Frame
 * stands in for the main loop: work handed to it runs after the components' Update but before
 * routines step, objects are destroyed or scenes changed. TearDown clears the world and stops all
 * routines.
 */
#include "engine/core/Content.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> story;

std::vector<std::string> TakeStory() {
    return std::exchange(story, {});
}

/// Tells the story of its hooks.
class Witness : public Component {
public:
    // Must be set before the updates it is to affect. The scene change test gives the new object
    // -1, which puts its update ahead of the kept one at 0.
    int order = 0;

protected:
    void Awake() override { Tell("awake"); }
    void OnEnable() override { Tell("enable"); }
    void Start() override { Tell("start"); }
    void Update() override { Tell("update"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    int ExecutionOrder() const override { return order; }

private:
    void Tell(const char* hook) { story.push_back(gameObject->name + " " + hook); }
};

class Scene : public testing::Test {
protected:
    void TearDown() override {
        World::Clear();
        Routines::StopAll();
    }

    /// A frame of a quarter of a second. `duringUpdate` stands for what a component's Update might do.
    static void Frame(const std::function<void()>& duringUpdate = [] {}) {
        // The order of these calls is what the expected stories rest on. A component that wakes in
        // ApplyChange, for example, has missed this frame's World::Start, so its start is told in
        // the next frame.
        Clock::Advance(0.25f);
        World::Start();
        World::Update();
        duringUpdate();
        Routines::Step();
        World::DestroyDoomed();
        Scenes::ApplyChange();
    }

    static Component* NewOwner() { return GameObject::Create("owner")->Add<Component>(); }
};

/// Tells when its routine's frame is freed.
struct Local {
    // Local lives in the coroutine's frame, so this runs when the routine reaches its end and also
    // when it is ended during a wait.
    ~Local() { story.emplace_back("freed"); }
};

// The function is taken by value so that the coroutine's frame owns it. A reference to a temporary
// would dangle after the first wait.
Routine Count(std::function<void()> afterFirstWait = [] {}) {
    const Local local;
    story.emplace_back("one");
    co_await NextFrame();
    afterFirstWait();
    story.emplace_back("two");
    co_await NextFrame();
    story.emplace_back("three");
}

Task<int> SlowSum(int a, int b) {
    co_await Seconds(0.5f);
    co_return a + b;
}

// The total shows how far the routine has come: 0 while the sum is awaited, 3 while it is held, -1
// at the end. Both pointers must outlive the routine.
Routine AddUp(int* total, const bool* held) {
    *total = co_await SlowSum(1, 2);
    // The lambda copies the pointer, not the flag, so each check reads the current value.
    co_await While([held] { return *held; });
    *total = -1;
}

} // namespace

TEST_F(Scene, AHandleReadsNullOnceItsTargetIsDestroyedEvenIfTheSlotIsReused) {
    const Ref<GameObject> parent = GameObject::Create("parent");
    const Ref<Witness> component = GameObject::Create("child", parent)->Add<Witness>();
    // Destroy only dooms the objects; they go in DestroyDoomed at the end of the next Frame, and
    // until then both handles must still read as set.
    parent->Destroy();
    EXPECT_TRUE(parent && component) << "until the end of the frame";
    Frame();
    // Several newcomers give the freed slots a chance to be taken again, and the old handles must
    // not read as one of them.
    for (int i = 0; i < 8; ++i)
        GameObject::Create("newcomer")->Add<Witness>();
    EXPECT_FALSE(parent);
    EXPECT_FALSE(component);
    EXPECT_DEATH(component->SetEnabled(false), "missing or destroyed");
}

TEST_F(Scene, AnObjectMovedAwayWhileItIsDestroyedLeavesNoDanglingChild) {
    struct Rescuer : Component {
        // Takes the child out of the parent in the middle of the parent's destruction. The child
        // is doomed all the same, so its new parent must not go on listing it.
        void OnDestroy() override { gameObject->Find("child")->transform->SetParent(World::Find("haven")->transform); }
    };
    const GameObject* haven = GameObject::Create("haven");
    GameObject* parent = GameObject::Create("parent");
    parent->Add<Rescuer>();
    const Ref<GameObject> child = GameObject::Create("child", parent);
    parent->Destroy();
    Frame();
    EXPECT_FALSE(child);
    EXPECT_TRUE(haven->transform->Children().empty());
}

TEST_F(Scene, TheOldSceneIsGoneBeforeTheNewOneWakes) {
    Scenes::Define({[] {
                        GameObject::Create("old")->Add<Witness>();
                        GameObject::Create("kept")->Add<Witness>()->gameObject->KeepAcrossScenes();
                    },
                    [] {
                        // Setting the order after Add is early enough, since new objects wake only
                        // once the whole scene is assembled, as the expected story shows.
                        GameObject::Create("new")->Add<Witness>()->order = -1;
                        story.emplace_back("assembled");
                    }});
    Scenes::Load(0);
    Frame();
    TakeStory();

    // The load is asked for in mid-frame but takes effect at its end, so both old objects still
    // start and update first.
    Frame([] { Scenes::Load(1); });
    EXPECT_THAT(TakeStory(), ElementsAre("old start", "kept start", "old update", "kept update", "old disable",
                                         "old destroy", "assembled", "new awake", "new enable"));
    Frame();
    EXPECT_THAT(TakeStory(), ElementsAre("new start", "new update", "kept update"));
}

TEST_F(Scene, AHeldBackLoadWaitsUntilItIsAllowedIn) {
    Scenes::Define({[] {}});
    const auto load = Scenes::LoadAsync(0);
    load->allowSceneActivation = false;
    for (int i = 0; i < 3; ++i)
        Frame();
    // Held back, the load becomes ready but not done, even after three frames.
    EXPECT_TRUE(load->IsReady() && !load->isDone);
    load->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scenes::ActiveIndex(), 0);
}

TEST_F(Scene, AComponentWakesWhenFirstActiveAndOnlyOnce) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject::Create("a", parent)->Add<Witness>();
    Frame();
    EXPECT_THAT(TakeStory(), IsEmpty());
    // Switching on, off and on again wakes the component at the first step only, while enable and
    // disable follow each switch. Start waits for the next Frame.
    for (const bool active : {true, false, true})
        parent->SetActive(active);
    Frame();
    EXPECT_THAT(TakeStory(), ElementsAre("a awake", "a enable", "a disable", "a enable", "a start", "a update"));
}

TEST_F(Scene, ChildrenFollowTheirParentAndReparentingKeepsThePlace) {
    GameObject* parent = GameObject::Create("parent");
    Transform* child = GameObject::Create("child", parent)->transform;
    child->SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child->Position(), Vec3(0, 0, 1));
    parent->transform->SetLocalEuler({0, 90, 0});
    parent->transform->SetLocalScale(Vec3(2));
    // The scale takes the child's (0, 0, 1) to (0, 0, 2), and the turn of 90 degrees about y
    // brings that to (2, 0, 0).
    EXPECT_LT(glm::distance(child->Position(), Vec3(2, 0, 0)), 1e-5f);
    // Without a parent the local place is the place in the world, so the local position has to
    // change from (0, 0, 1) to (2, 0, 0).
    child->SetParent(nullptr);
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(2, 0, 0)), 1e-5f);
    EXPECT_NEAR(child->Euler().y, 90, 1e-3f);
    EXPECT_THAT([&] { parent->Find("child"); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("'child'")));
}

TEST_F(Scene, ARoutineStepsAtOnceAndThenOncePerFrame) {
    RoutineHandle handle;
    // The routine runs to its first wait inside StartRoutine. Routines::Step follows in the same
    // frame, yet must not end that wait, so only "one" is told.
    Frame([&] { handle = NewOwner()->StartRoutine(Count()); });
    EXPECT_THAT(TakeStory(), ElementsAre("one"));
    Frame();
    EXPECT_TRUE(handle.IsRunning());
    Frame();
    EXPECT_THAT(TakeStory(), ElementsAre("two", "three", "freed"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Scene, ARoutineMayEndItselfInAnyWay) {
    RoutineHandle handle;
    Ref<Component> owner;
    // The lambdas refer to the handle and the owner by reference, because both are set anew in
    // each round before the routine calls them.
    const std::function<void()> ways[] = {[&] { handle.Stop(); }, [&] { owner->gameObject->Destroy(); },
                                          [&] { owner->gameObject->SetActive(false); }};
    for (const auto& endItself : ways) {
        owner = NewOwner();
        handle = owner->StartRoutine(Count(endItself));
        for (int i = 0; i < 3; ++i)
            Frame();
        // A routine that ends itself is still running at that moment, so it goes on to its next
        // wait and tells "two". Its frame is freed after that, and "three" is never told.
        EXPECT_THAT(TakeStory(), ElementsAre("one", "two", "freed"));
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(Scene, WaitsCountTheFrameTheyBeginInAndTasksHandBackResults) {
    int total = 0;
    bool held = true;
    // The wait of 0.5 seconds begins in this frame. At 0.25 a frame it has 0.25 behind it after
    // the second frame and 0.5 after the third, when the total becomes 3.
    Frame([&] { StartTask(AddUp(&total, &held)); });
    Frame();
    EXPECT_EQ(total, 0);
    Frame();
    EXPECT_EQ(total, 3);
    Frame();
    EXPECT_EQ(total, 3);
    held = false;
    Frame();
    EXPECT_EQ(total, -1);
}
