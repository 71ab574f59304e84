#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipFile.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Speakers.h"
#include "engine/core/Content.h"
#include "engine/scene/World.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace engine {
namespace {

/// A folder of sound files made for one test.
class SoundFolder {
public:
    SoundFolder() { EXPECT_TRUE(mkdtemp(path_.data())); }
    ~SoundFolder() { std::filesystem::remove_all(path_); }
    SoundFolder(const SoundFolder&) = delete;
    SoundFolder& operator=(const SoundFolder&) = delete;

    std::filesystem::path Path() const { return path_; }
    std::filesystem::path FileOf(const std::string& name) const { return Path() / (name + ".ogg"); }

    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(FileOf(name), std::ios::binary) << bytes;
    }

private:
    std::string path_ = testing::TempDir() + "sounds-XXXXXX";
};

std::string ShippedFile(std::string_view name) {
    return ReadContent(ContentPath(fmt::format("sounds/{}.ogg", name)));
}

class AudioTest : public testing::Test {
protected:
    AudioTest() { source->clip = AudioClip::Find("SoundFan"); }
    ~AudioTest() override { World::Clear(); }

    void Connect(bool decoded = true) {
        speakers = Speakers::OpenLoopback();
        ASSERT_TRUE(speakers);
        if (decoded)
            speakers->AwaitSound(*source->clip);
        Audio::Attach(speakers.get());
    }

    /// The root mean square of the left and right channels over the next stretch of output.
    Vec2 Listen(float seconds = 0.25f) {
        Audio::Update(seconds);
        const auto frames = speakers->Render(static_cast<int>(seconds * Speakers::kLoopbackRate));
        Vec2 sum(0);
        for (const Vec2& frame : frames)
            sum += frame * frame;
        return glm::sqrt(sum / static_cast<float>(frames.size()));
    }

    Vec2 ListenTo(Vec3 place) {
        source->spatial = true;
        source->minDistance = 0;
        source->maxDistance = 20;
        source->transform->SetPosition(place);
        source->Play();
        return Listen();
    }

    std::unique_ptr<Speakers> speakers;
    Ref<AudioListener> listener = GameObject::Create("Ears")->Add<AudioListener>();
    Ref<AudioSource> source = GameObject::Create("Sound")->Add<AudioSource>();
};

TEST_F(AudioTest, APlacedSoundFadesLinearlyToSilence) {
    Connect();
    const float near = ListenTo({0, 0, 5}).x;
    EXPECT_GT(near, 1e-3f);
    EXPECT_NEAR(ListenTo({0, 0, 15}).x / near, 0.25f / 0.75f, 0.02f);

    listener->gameObject->Add<AudioReverbFilter>();
    EXPECT_LT(ListenTo({0, 0, 25}).x, near / 100) << "its echo must not carry further than it does";
}

TEST_F(AudioTest, APlacedSoundPansAsTheListenerTurns) {
    Connect();
    source->spread = 180;
    const Vec2 onTheRight = ListenTo({5, 0, 0});
    EXPECT_GT(onTheRight.y, onTheRight.x * 1.5f);

    listener->transform->SetEuler({0, 90, 0});
    const Vec2 onTheLeft = ListenTo({0, 0, 5});
    EXPECT_GT(onTheLeft.x, onTheLeft.y * 1.5f);

    source->spatial = false;
    source->transform->SetPosition({0, 0, 500});
    source->Play();
    const Vec2 flat = Listen();
    EXPECT_GT(flat.x, 1e-3f);
    EXPECT_NEAR(flat.x / flat.y, 1, 0.02f);
}

TEST_F(AudioTest, APauseIsSilentUnlessTheRoomEchoes) {
    Connect();
    source->loop = true;
    const auto levelInPause = [this] {
        source->UnPause();
        EXPECT_GT(Listen().x, 1e-3f);
        source->Pause();
        Listen(0.05f);
        return Listen().x;
    };
    source->Play();
    EXPECT_LT(levelInPause(), 1e-5f);
    listener->gameObject->Add<AudioReverbFilter>();
    EXPECT_GT(levelInPause(), 1e-4f);
}

TEST_F(AudioTest, ASoundPlayedBeforeItIsDecodedKeepsToTheClock) {
    Connect(false);
    speakers->HoldDecoding(true);
    const float length = source->clip->length;
    source->Play();
    Audio::Update(0);
    Audio::Update(length / 2); // The frames go on meanwhile, without waiting for the sound.
    EXPECT_TRUE(source->IsPlaying());

    speakers->HoldDecoding(false);
    speakers->AwaitSound(*source->clip);
    EXPECT_GT(Listen().x, 1e-3f) << "it is heard once it is decoded";
    for (float heard = 0.25f; heard < length / 2; heard += 0.25f)
        Listen();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Listen().x, 1e-5f) << "it ends when the clock says, not half its length later";

    speakers->HoldDecoding(true);
    source->clip = AudioClip::Find("SoundMenuSelect");
    source->Play();
    Audio::Update(0);
    Audio::Update(source->clip->length + 1);
    speakers->HoldDecoding(false);
    speakers->AwaitSound(*source->clip);
    EXPECT_LT(Listen().x, 1e-5f) << "a sound whose time is over is not started late";
}

TEST_F(AudioTest, WithoutSpeakersASoundStillLastsItsLength) {
    const float length = source->clip->length;
    EXPECT_NEAR(length, static_cast<float>(source->clip->Decode().size()) / source->clip->sampleRate, 1e-3f);

    source->pitch = 2;
    source->Play();
    Audio::Update(length); // The time before it began.
    Audio::Update(length * 0.4f);
    source->Pause();
    Audio::Update(length);
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    Audio::Update(length * 0.09f);
    EXPECT_TRUE(source->IsPlaying());
    Audio::Update(length * 0.02f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    for (int frame = 0; frame < 5; ++frame)
        Audio::Update(length);
    EXPECT_TRUE(source->IsPlaying());
    source->gameObject->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(AudioClip::Find("NoSuchSound"), nullptr);
}

TEST(SoundFileTest, NothingButARegularFileIsOpened) {
    const SoundFolder folder;
    ASSERT_EQ(mkfifo(folder.FileOf("Pipe").c_str(), 0600), 0);
    folder.Put("Beep", ShippedFile("SoundMenuSelect"));
    alarm(30); // Opening a pipe without a writer stopped the decoding thread, and then the bank's end waited for it.

    EXPECT_EQ(ClipFile::AllNames(folder.Path()), std::vector<std::string>{"Beep"});
    EXPECT_FALSE(ClipFile::Read(folder.Path(), "Pipe"));
    // Find looks in the shipped folder, as the game does at start-up; a name that climbs out of it reaches this one.
    const std::filesystem::path climb = std::filesystem::relative(folder.FileOf("Pipe"), ClipFile::ShippedFolder());
    EXPECT_EQ(AudioClip::Find(climb.parent_path().string() + "/Pipe"), nullptr);

    const auto speakers = Speakers::OpenLoopback();
    ASSERT_TRUE(speakers);
    {
        SoundBank bank(true, folder.Path());
        bank.Await(AudioClip{"Pipe"});
        EXPECT_EQ(bank.BufferOf(AudioClip{"Pipe"}), 0u);
        bank.Await(AudioClip{"Beep"});
        EXPECT_NE(bank.BufferOf(AudioClip{"Beep"}), 0u);
    }
    alarm(0);
}

} // namespace
} // namespace engine
