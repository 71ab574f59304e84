/*
 * Checks models from file bytes to merged meshes, and the animator that moves their parts. The
 * parsing tests build a small binary glTF in memory, so each value can be traced from the JSON to
 * the parsed node. The animation tests share a robot with one arm and advance it in fixed steps
 * through Animator::UpdateAll. Objects live in a world shared by the tests, so those that create
 * them clear it at the end.
 */
#include "engine/render/Model.h"
#include "engine/animation/Animator.h"
#include "engine/core/Content.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelFile.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Copies the values' raw memory, so numbers come out in the machine's byte order; glTF wants
// little-endian.
template <class T>
std::string BytesOf(const std::vector<T>& values) {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

// Pads the body with spaces to a multiple of four, so 13 bytes become 16, and counts the padding
// in the length. Spaces suit JSON; the 36-byte BIN body needs none. Four bytes of the type are
// read, so "BIN" brings its ending null along as the fourth.
std::string Chunk(const char* type, std::string body) {
    body.resize((body.size() + 3) / 4 * 4, ' ');
    return BytesOf<uint32_t>({static_cast<uint32_t>(body.size())}) + std::string(type, 4) + body;
}

/// One triangle on a node that stands at z = 3, turned a quarter to the left, with `corners` corners declared.
std::string TriangleFile(int corners) {
    // The buffer holds three corners of three 4-byte floats, 36 bytes. Only the declared count
    // follows the argument, so any number above 3 asks for data that isn't there.
    const std::string json = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Sign", "mesh": 0, "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068],
                   "extras": {"width": 2.5}}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.216, 0, 1, 1]}}],
        "buffers": [{"byteLength": 36}], "bufferViews": [{"buffer": 0, "byteLength": 36}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": )" +
                             std::to_string(corners) + "}]}";
    const std::string chunks = Chunk("JSON", json) + Chunk("BIN", BytesOf<float>({0, 0, 0, 1, 0, 0, 0, 1, 4}));
    // The length in the header covers the whole file, including these 12 bytes of magic, version
    // and length.
    return "glTF" + BytesOf<uint32_t>({2, static_cast<uint32_t>(chunks.size() + 12)}) + chunks;
}

// The arm rests at x = 1 while both clips work from zero, so a pose left over from a clip can be
// told from the arm's own. Clips find the arm by its name below the animator's object, and "rest",
// added first, is the state it starts in.
class Animation : public testing::Test {
protected:
    Animation() {
        animator->AddEmptyState("rest");
        animator->AddState(AnimationClip("lift").Move("Arm", {{0, {0, 0, 0}}, {1, {0, 4, 0}}}));
        animator->AddState(AnimationClip("spin").Turn("Arm", {{0, {0, 0, 0}}, {1, {0, 360, 0}}}), true);
        arm->SetLocalPosition({1, 0, 0});
    }
    ~Animation() override { World::Clear(); }

    // A quarter is exact in binary, so sums of steps carry no rounding and positions can be
    // compared for equality.
    static void Run(int quarterSeconds) {
        while (quarterSeconds-- > 0)
            Animator::UpdateAll(0.25f);
    }

    Animator* animator = GameObject::Create("Robot")->Add<Animator>();
    Transform* arm = GameObject::Create("Arm", animator->gameObject)->transform;
    std::vector<std::string> heard;
};

} // namespace

TEST(Model, ComesIntoLeftHandedSpaceAndSrgb) {
    const ModelFile::Node node = ModelFile::Parse(TriangleFile(3), "sign.glb").nodes.at(0);
    EXPECT_EQ(node.position, Vec3(1, 2, -3));
    // Flipping z also reverses a turn about y: 90 degrees becomes -90, read back as 270.
    EXPECT_NEAR(ToEuler(node.rotation).y, 270, 0.01f);
    EXPECT_THAT(node.numbers.at("width"), ElementsAre(2.5f));
    const MeshVertex vertex = node.mesh->Parts().at(0).vertices.at(2);
    EXPECT_EQ(vertex.position, Vec3(0, 1, -4));
    // Linear 0.216 is about 0.502 in sRGB, times 255 gives 128. The factor goes into the vertices,
    // so the material stays white.
    EXPECT_EQ(vertex.color, (Pixel{128, 0, 255, 255}));
    EXPECT_EQ(node.materials.at(0)->GetColor(), Color::white);
}

TEST(Model, AMissingOrDamagedFileIsNamed) {
    EXPECT_THAT([] { LoadModel("room/Attic"); }, ThrowsMessage<ContentError>(HasSubstr("room/Attic")));
    // In turn: no glTF at all, a file that ends inside its JSON, and one that declares 300 corners
    // over data for 3.
    for (const std::string& bytes : {std::string("nonsense"), TriangleFile(3).substr(0, 200), TriangleFile(300)})
        EXPECT_THAT([&] { ModelFile::Parse(bytes, "sign.glb"); }, ThrowsMessage<ContentError>(HasSubstr("sign.glb")));
}

TEST(Model, WhatIsNoRegularFileIsNamedAtOnce) {
    std::string folder = testing::TempDir() + "content-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    const std::string pipe = folder + "/Attic.glb";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    alarm(30); // Should the reader wait on the pipe for a writer, the alarm ends the test rather than let it hang.
    for (const std::string& path : {pipe, folder})
        EXPECT_THAT([&] { ReadContent(path); }, ThrowsMessage<ContentError>(HasSubstr(path)));
    // A pending alarm would end the whole test process during some later test.
    alarm(0);
    std::filesystem::remove_all(folder);
}

TEST(Model, MergingKeepsTheShapeInOnePartForEachLook) {
    GameObject* pile = GameObject::Create("Pile");
    pile->transform->SetPosition({0, 5, 0});
    GameObject* coin = LoadModel("props/Coin", pile);
    coin->Clone(pile)->transform->SetLocalPosition({3, 0, 0});
    // Taken before the merge, which leaves the pile's renderer as the only one.
    const Bounds before = ModelBounds(pile);
    const MeshPtr single = coin->GetInChildren<MeshRenderer>()->mesh;

    MergeStatic(pile);
    ASSERT_THAT(Registry<MeshRenderer>::All(), ElementsAre(pile->Get<MeshRenderer>()));
    const MeshRenderer* merged = pile->Get<MeshRenderer>();
    // Both coins look the same, so their parts are joined: as many materials as one coin has, with
    // twice the indices in each part.
    ASSERT_EQ(merged->materials.size(), single->Parts().size());
    EXPECT_EQ(merged->mesh->Parts()[0].indices.size(), 2 * single->Parts()[0].indices.size());
    EXPECT_LT(glm::distance(merged->WorldBounds().max, before.max), 0.001f);
    World::Clear();
}

TEST_F(Animation, ATriggerPlaysAClipOnceWithItsEventsAndLeavesThePoseAsItWas) {
    animator->AddTriggerTransition("rest", "lift", "play");
    animator->AddExitTransition("lift", "rest");
    animator->AddEvent("lift", 1, [this] { heard.push_back("end"); });
    animator->AddEvent("lift", 0, [this] { heard.push_back("start"); });
    animator->speed = 2;

    animator->SetTrigger("play");
    // At speed 2 this step covers half of the one-second clip, so the arm is at 2 of 4.
    Run(1);
    EXPECT_EQ(animator->NormalizedTime(), 0.5f);
    EXPECT_EQ(arm->LocalPosition(), Vec3(0, 2, 0));
    Run(8);
    EXPECT_THAT(heard, ElementsAre("start", "end"));
    EXPECT_TRUE(animator->IsInState("rest"));
    EXPECT_EQ(arm->LocalPosition(), Vec3(1, 0, 0));
}

TEST_F(Animation, AnIntegerHoldsALoopWhoseEventsComeOnceALap) {
    animator->AddIntegerTransition(Animator::kAnyState, "spin", "mood", 2);
    animator->AddIntegerTransition(Animator::kAnyState, "lift", "mood", 1);
    animator->AddEvent("spin", 1, [this] { heard.push_back("lap"); });
    animator->SetInteger("mood", 2);
    // 3.5 seconds make three full laps and half a turn. The condition stays true throughout, yet
    // must not start the clip afresh.
    Run(14);
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_NEAR(arm->LocalEuler().y, 180, 0.01f);

    animator->SetInteger("mood", 1);
    Run(20);
    EXPECT_EQ(arm->LocalPosition(), Vec3(0, 4, 0)) << "a clip without an exit holds its last pose";
}

TEST_F(Animation, AnEventMayHideItsObjectAndACloneMovesOnlyItself) {
    animator->AddEvent("lift", 0.1f, [this] { animator->gameObject->SetActive(false); });
    animator->AddEvent("lift", 0.2f, [this] { heard.push_back("too late"); });
    GameObject* clone = animator->gameObject->Clone();
    clone->Get<Animator>()->Play("lift");
    // The clone also passes 0.1 and 0.2, yet heard must stay empty: the original's events do not
    // fire for it.
    Run(2);
    EXPECT_EQ(clone->Find("Arm")->transform->LocalPosition(), Vec3(0, 2, 0));
    EXPECT_EQ(arm->LocalPosition(), Vec3(1, 0, 0));

    animator->Play("lift");
    // One step passes both event times, but the first hides the object, so the second must not
    // fire.
    Run(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(animator->IsInState("rest"));
}
