/*
 * Drives the services that scenes share, from coin text and the clock to scene loading, pools,
 * sounds and music, and checks both results and reported errors. Two groups call plain functions;
 * the others use a game that they step by hand, so delays, fades and pauses are measured in game
 * time. The services are reached through static calls, so a step acts on the same state that the
 * checks read.
 */
#include "engine/render/ParticleSystem.h"
#include "framework/AssetMaster.h"
#include "framework/ClassExtensions.h"
#include "framework/EffectScript.h"
#include "framework/Level.h"
#include "framework/Music.h"
#include "framework/Pool.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Util.h"
#include "support/GameTest.h"

using testing::HasSubstr;

namespace {

constexpr std::string_view kClick = "SoundMenuSelect";

class Services : public GameTest {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so the tests below can rely on the
    // intro scene being current.
    void SetUp() override {
        game.Launch();
        ASSERT_TRUE(game.StepUntil([] { return Level::CurrentSceneIndex() == Level::SceneIndex::Intro; }));
    }
};

GameObject* BuildPuff() {
    // The pool knows the prefab by the name given to AddPrefab, not by this one. Emission ends
    // after 0.1 s and particles live exactly 0.5 s, so the effect is over within about 0.6 s.
    GameObject* puff = GameObject::Create("any name");
    puff->Add<ParticleSystem>(ParticleSettings{.duration = 0.1f, .burst = 3, .lifetime = {0.5f, 0.5f}});
    puff->Add<EffectScript>();
    return puff;
}

} // namespace

TEST(CoinText, IsGroupedAndThenScientific) {
    // Grouping ends at 9,999,999. Above it four decimals are kept: 12,345,500 is 1.23455E7 and
    // rounds up to 1.2346, while 99,999,500 is 9.99995E7, rounds to 10.0000 and so carries into
    // the exponent. The negative amounts stay grouped, even at -25,000,000.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {-123, "-123"},
        {1234, "1,234"},
        {9'999'999, "9,999,999"},
        {10'000'000, "1.0000E+007"},
        {12'344'999, "1.2345E+007"},
        {12'345'500, "1.2346E+007"},
        {99'999'500, "1.0000E+008"},
        {-25'000'000, "-25,000,000"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(ToStringSmart(amount), text);
    EXPECT_EQ(ToStringSmart(BigInt::Pow(10, 1200)), "1.0000E+1200");
    EXPECT_EQ(CastToInt(BigInt::Pow(2, 31)), std::numeric_limits<int>::max());
}

TEST(Angles, AStickMovesTheWayThePlayerFaces) {
    EXPECT_LT(glm::distance(Util::AxisToFpsVec3({0, 1}, 0), kForward), 1e-5f);
    EXPECT_LT(glm::distance(Util::AxisToFpsVec3({1, 0}, 0), kRight), 1e-5f);
    EXPECT_LT(glm::distance(Util::AxisToFpsVec3({0, 1}, 90), kRight), 1e-5f);
    EXPECT_LT(glm::distance(Util::AxisToAngle3D(Util::AngleToAxis3D(40, 25)), Vec3(0, 40, 25)), 1e-3f);
}

TEST_F(GameTest, PausableTimesStandStillInAPauseAndPhasesLoseOneAFrame) {
    game.options.frameRate = 20; // two and a half fixed steps a frame
    game.Launch();
    game.Step(3);
    const float phase = Tick::_timePassed01;
    const float passed = Tick::PassedTime();
    const float pausable = Tick::PassedTimePausable();
    Tick::Paused = true;
    game.Step();
    // A 0.05 s frame adds 2.5 fixed steps to the phase and takes 1 off, which leaves 1.5; the
    // pause does not stop it.
    EXPECT_NEAR(Tick::_timePassed01 - phase, 1.5f, 1e-3f);
    EXPECT_NEAR(Tick::PassedTime() - passed, 0.05f, 1e-5f);
    EXPECT_NEAR(Tick::_timePassedUnscaled, Tick::PassedTime(), 1e-4f);
    EXPECT_EQ(Tick::PassedTimePausable(), pausable);
    EXPECT_EQ(Tick::_timePassedPausableUnscaled, pausable);
    Tick::Paused = false;
}

TEST_F(GameTest, AnUnknownNameIsReportedByItsKindEvenWithoutAnAssetMaster) {
    EXPECT_EQ(AssetMaster::GetSound("Nothing"), nullptr);
    EXPECT_EQ(AssetMaster::GetMusic("Nothing"), nullptr);
    EXPECT_EQ(AssetMaster::GetSprite("Nothing"), nullptr);
    for (const char* kind : {"sound", "ost", "sprite"})
        EXPECT_EQ(game.TakeErrors(fmt::format("ASSET MASTER: {} 'Nothing' not found", kind)), 1) << kind;
}

TEST_F(Services, ARestartGoesThroughTheLoadingSceneAndRefusesASecond) {
    Level::Restart(true);
    Level::GoTo(Level::SceneIndex::Game, true);
    EXPECT_THAT(game.warnings, testing::Contains(HasSubstr("Cannot start the loading")));
    game.Step();
    EXPECT_EQ(Level::CurrentSceneIndex(), Level::SceneIndex::Loading);
    ASSERT_TRUE(game.StepUntil([] { return Level::CurrentSceneIndex() != Level::SceneIndex::Loading; }));
    // Intro, not Game: the refused GoTo left the pending restart untouched.
    EXPECT_EQ(Level::CurrentSceneIndex(), Level::SceneIndex::Intro);
}

TEST_F(Services, AnEffectHoldsDuringAFreezeThenReturnsToItsPoolForReuse) {
    AssetMaster::AddPrefab({"Puff", BuildPuff}, false);
    const Ref<GameObject> puff = Spawn::FromPool("Puff", {1, 2, 3});
    // Without the freeze the puff would be finished well before 1.9 s. At 2.9 s it has run for
    // about 0.9 s, more than the 0.6 s it needs.
    Tick::FreezeTimer(2);
    game.StepSeconds(1.9f);
    EXPECT_TRUE(puff->IsActiveSelf());
    game.StepSeconds(1);
    EXPECT_FALSE(puff->IsActiveSelf());
    EXPECT_EQ(Pool::Get("Puff"), puff);
    // The Get above took the puff out again, so a second caller must receive another object.
    EXPECT_NE(Pool::Get("Puff"), puff);

    EXPECT_EQ(Pool::Get("Nothing"), nullptr);
    EXPECT_EQ(game.TakeErrors("ASSET MASTER: prefab 'Nothing' not found inside the asset master system!"), 1);
}

TEST_F(Services, ASoundWaitsOutItsDelayAndAPauseAndLastsItsLength) {
    Sound::PlayDelayed(kClick, 0.5f);
    game.StepSeconds(0.4f);
    // Find also sees a sound that is waiting or suspended; IsPlaying does not.
    EXPECT_TRUE(Sound::Find(kClick) && !Sound::IsPlaying(kClick));
    ASSERT_TRUE(game.StepUntil([] { return Sound::IsPlaying(kClick); }, 0.15f));

    Tick::Paused = true;
    game.StepSeconds(5);
    EXPECT_TRUE(Sound::Find(kClick) && !Sound::IsPlaying(kClick));
    Tick::Paused = false;
    game.Step();
    EXPECT_TRUE(Sound::IsPlaying(kClick));
    game.StepSeconds(AssetMaster::GetSound(kClick)->length + 1.1f);
    EXPECT_EQ(Sound::Find(kClick), nullptr);
}

TEST_F(Services, StoppingOneSoundTakesTheNewest) {
    const Sound::SoundCapsule* older = Sound::Play(kClick);
    Sound::Play(kClick);
    Sound::Stop(kClick, false);
    EXPECT_EQ(Sound::Find(kClick), older);
}

TEST_F(Services, TheAmbienceFadesInOverFourSeconds) {
    game.StepSeconds(2);
    EXPECT_TRUE(Music::IsPlaying("SoundtrackLoopAmbience1"));
    // Two of four seconds give 0.5; after five the value must be exactly 1, without overshoot.
    EXPECT_NEAR(Music::GetVolumeFade(), 0.5f, 0.02f);
    game.StepSeconds(3);
    EXPECT_EQ(Music::GetVolumeFade(), 1);
}
