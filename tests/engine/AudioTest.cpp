#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipFile.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Speakers.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <dlfcn.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <complex>
#include <fstream>
#include <functional>
#include <new>
#include <numbers>
#include <thread>

namespace {

/// While a limit is set, every allocation on any thread is watched, and one above the limit fails as if memory had run
/// out, so that a test of a decoder that asks for gigabytes costs none.
std::atomic<std::size_t> allocationLimit = 0;
std::atomic<std::size_t> largestAllocation = 0;

} // namespace

// The allocation itself is left to the operator new that this one hides, which the sanitizers' delete expects.
void* operator new(std::size_t size) {
    if (const std::size_t limit = allocationLimit.load(std::memory_order_relaxed); limit != 0) {
        std::size_t largest = largestAllocation.load(std::memory_order_relaxed);
        while (size > largest && !largestAllocation.compare_exchange_weak(largest, size, std::memory_order_relaxed)) {
        }
        if (size > limit)
            throw std::bad_alloc();
    }
    using New = void* (*)(std::size_t);
    static const auto hidden = reinterpret_cast<New>(dlsym(RTLD_NEXT, "_Znwm"));
    return hidden(size);
}

namespace engine {
namespace {

/// Watches allocations while it lives.
class AllocationLimit {
public:
    explicit AllocationLimit(std::size_t bytes) {
        largestAllocation = 0;
        allocationLimit = bytes;
    }
    ~AllocationLimit() { allocationLimit = 0; }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;
};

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

/// Clips made for the tests: "StereoTones" holds half a second of 440 Hz at half of full scale on the left, and of
/// 660 Hz at a quarter on the right.
std::filesystem::path TestClipFolder() {
    return ContentPath("../tests/engine/sounds");
}

/// The name under which AudioClip::Find, which looks in the shipped folder, reaches a clip in another.
std::string NameReaching(const std::filesystem::path& folder, const std::string& name) {
    return (std::filesystem::relative(folder, ClipFile::ShippedFolder()) / name).string();
}

/// The amplitude of the tone of this frequency in a sound, as a fraction of full scale.
double LevelOf(const std::vector<std::int16_t>& samples, double frequency, int sampleRate) {
    std::complex<double> sum = 0;
    const double step = -2 * std::numbers::pi * frequency / sampleRate;
    for (std::size_t at = 0; at < samples.size(); ++at)
        sum += static_cast<double>(samples[at]) * std::polar(1.0, step * static_cast<double>(at));
    return 2 * std::abs(sum) / static_cast<double>(samples.size()) / 32768;
}

/// The checksum of an Ogg page, whose own checksum field counts as zero.
std::uint32_t OggChecksum(std::string_view page) {
    std::uint32_t sum = 0;
    for (const char byte : page) {
        sum ^= static_cast<std::uint32_t>(static_cast<unsigned char>(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit)
            sum = (sum & 0x80000000u) != 0 ? (sum << 1) ^ 0x04c11db7u : sum << 1;
    }
    return sum;
}

/// The Ogg file with its last page claiming that the sound has `samples` in all.
std::string ClaimingLength(std::string file, std::uint64_t samples) {
    constexpr std::size_t kGranule = 6, kChecksum = 22, kSegmentCount = 26;
    const std::size_t last = file.rfind("OggS");
    const auto byteAt = [&](std::size_t at) { return static_cast<unsigned char>(file.at(last + at)); };
    std::size_t pageSize = kSegmentCount + 1 + byteAt(kSegmentCount);
    for (std::size_t segment = 0; segment < byteAt(kSegmentCount); ++segment)
        pageSize += byteAt(kSegmentCount + 1 + segment);
    EXPECT_EQ(last + pageSize, file.size()) << "the last page was not found";

    for (std::size_t at = 0; at < 8; ++at)
        file[last + kGranule + at] = static_cast<char>(samples >> (8 * at));
    for (std::size_t at = 0; at < 4; ++at)
        file[last + kChecksum + at] = 0;
    const std::uint32_t sum = OggChecksum(std::string_view(file).substr(last));
    for (std::size_t at = 0; at < 4; ++at)
        file[last + kChecksum + at] = static_cast<char>(sum >> (8 * at));
    return file;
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

TEST_F(AudioTest, AStereoClipIsPlacedInTheRoomAsAnyOther) {
    source->clip = AudioClip::Find(NameReaching(TestClipFolder(), "StereoTones"));
    ASSERT_TRUE(source->clip);
    Connect();
    source->spread = 180;
    const Vec2 onTheRight = ListenTo({5, 0, 0});
    EXPECT_GT(onTheRight.x, 1e-3f);
    EXPECT_GT(onTheRight.y, onTheRight.x * 1.5f);
}

TEST_F(AudioTest, AClipThatFailsToDecodeIsNamedWithWhyOnTheThreadOfTheFrames) {
    const SoundFolder folder;
    struct Case {
        std::string name;
        std::function<void()> spoil; ///< What befalls the clip's file between the game's first look and the decoding.
        std::string why;
    };
    const std::vector<Case> cases = {
        {"Garbled", [&] { folder.Put("Garbled", "no sound in here"); }, "it is no Ogg Vorbis file"},
        {"Gone", [&] { std::filesystem::remove(folder.FileOf("Gone")); }, "there is no such file"},
        {"Cut", [&] { folder.Put("Cut", ShippedFile("SoundFan").substr(0, 3000)); },
         "its set-up header is damaged or cut short"},
        {"Folder",
         [&] {
             std::filesystem::remove(folder.FileOf("Folder"));
             std::filesystem::create_directory(folder.FileOf("Folder"));
         },
         "it is a folder"},
    };
    std::vector<const AudioClip*> clips;
    for (const Case& clip : cases) {
        folder.Put(clip.name, ShippedFile("SoundFan"));
        clips.push_back(AudioClip::Find(NameReaching(folder.Path(), clip.name)));
        ASSERT_TRUE(clips.back()) << clip.name;
        clip.spoil();
    }

    struct Line {
        Log::Severity severity;
        std::string text;
        std::thread::id thread;
    };
    std::vector<Line> heard;
    Log::onMessage.Add(listener->gameObject, [&heard](Log::Severity severity, std::string_view text) {
        heard.push_back({severity, std::string(text), std::this_thread::get_id()});
    });
    Connect(false);
    for (const AudioClip* clip : clips) {
        source->clip = clip;
        source->Play();
        Audio::Update(0);
        speakers->AwaitSound(*clip);
    }
    Audio::Update(0);
    Log::onMessage.RemoveAll(listener->gameObject);

    ASSERT_EQ(heard.size(), cases.size());
    for (std::size_t at = 0; at < cases.size(); ++at) {
        SCOPED_TRACE(cases[at].name);
        EXPECT_EQ(heard[at].severity, Log::Severity::Warning) << "the game goes on without it";
        EXPECT_EQ(heard[at].text, fmt::format("The sound {} cannot be played: {}", clips[at]->name, cases[at].why));
        EXPECT_EQ(heard[at].thread, std::this_thread::get_id());
    }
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

TEST_F(AudioTest, ASoundThatClaimsMoreThanItHoldsIsNotStartedAfterItsEnd) {
    Connect(false);
    speakers->HoldDecoding(true);
    const AudioClip* real = AudioClip::Find("SoundMenuSelect");
    const AudioClip liar{real->name, real->length + 10, real->sampleRate}; // As the last page of its file may claim.
    source->clip = &liar;
    source->Play();
    Audio::Update(0);
    Audio::Update(real->length + 1);
    EXPECT_TRUE(source->IsPlaying()) << "by the clock, it lasts what it claims";

    speakers->HoldDecoding(false);
    speakers->AwaitSound(liar);
    EXPECT_LT(Listen().x, 1e-5f) << "its sound was over when it came";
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

TEST(SoundFileTest, NothingButARegularFileIsOpenedAndWhatStandsThereIsNamed) {
    const SoundFolder folder;
    ASSERT_EQ(mkfifo(folder.FileOf("Pipe").c_str(), 0600), 0);
    ASSERT_TRUE(std::filesystem::create_directory(folder.FileOf("Folder")));
    folder.Put("Beep", ShippedFile("SoundMenuSelect"));
    alarm(30); // Should anything wait on the pipe for a writer, the alarm ends the test rather than let it hang.
    std::vector<std::string> errors;
    Log::onMessage.Add(nullptr, [&errors](Log::Severity severity, std::string_view text) {
        if (severity == Log::Severity::Error)
            errors.emplace_back(text);
    });

    EXPECT_EQ(ClipFile::AllNames(folder.Path()), std::vector<std::string>{"Beep"});
    const std::pair<std::string, std::string> cases[] = {{"Pipe", "it is a named pipe"}, {"Folder", "it is a folder"}};
    for (const auto& [name, why] : cases) {
        SCOPED_TRACE(name);
        const ClipFile::ReadResult read = ClipFile::Read(folder.Path(), name);
        EXPECT_FALSE(read);
        EXPECT_EQ(read.error, why);
        // Find looks in the shipped folder, as the game does at start-up; a name that climbs out of it reaches this
        // one. Decode meets a file that has become unreadable since its header was read.
        const std::string reaching = NameReaching(folder.Path(), name);
        const std::string logged = fmt::format("Cannot read the sound {}: {}",
                                               (ClipFile::ShippedFolder() / (reaching + ".ogg")).string(), why);
        errors.clear();
        EXPECT_EQ(AudioClip::Find(reaching), nullptr);
        EXPECT_TRUE(AudioClip{reaching}.Decode().empty());
        EXPECT_EQ(errors, (std::vector<std::string>{logged, logged}));
    }

    const auto speakers = Speakers::OpenLoopback();
    ASSERT_TRUE(speakers);
    {
        SoundBank bank(true, folder.Path());
        for (const auto& [name, why] : cases) {
            bank.Await(AudioClip{name});
            EXPECT_EQ(bank.BufferOf(AudioClip{name}), 0u);
        }
        bank.Await(AudioClip{"Beep"});
        EXPECT_NE(bank.BufferOf(AudioClip{"Beep"}), 0u);
    }
    Log::onMessage.Clear();
    alarm(0);
}

TEST(SoundFileTest, AStereoClipDecodesToTheMeanOfItsChannels) {
    const ClipFile::ReadResult stereo = ClipFile::Read(TestClipFolder(), "StereoTones");
    ASSERT_TRUE(stereo) << stereo.error;
    const ClipFile::Contents& mono = *stereo.contents;
    EXPECT_EQ(mono.samples.size(), mono.clip.sampleRate / 2) << "one sample for each frame of two";
    EXPECT_NEAR(mono.clip.length, 0.5f, 1e-4f);
    EXPECT_NEAR(LevelOf(mono.samples, 440, mono.clip.sampleRate), 0.5 / 2, 0.01);
    EXPECT_NEAR(LevelOf(mono.samples, 660, mono.clip.sampleRate), 0.25 / 2, 0.01);

    // Among others in the folder, as every clip of the game is decoded at start-up.
    const SoundFolder folder;
    folder.Put("StereoTones", ReadContent(TestClipFolder() / "StereoTones.ogg"));
    folder.Put("Beep", ShippedFile("SoundMenuSelect"));
    const auto speakers = Speakers::OpenLoopback();
    ASSERT_TRUE(speakers);
    SoundBank bank(true, folder.Path());
    for (const std::string name : {"StereoTones", "Beep"}) {
        bank.Await(AudioClip{name});
        EXPECT_NE(bank.BufferOf(AudioClip{name}), 0u) << name;
    }
    EXPECT_TRUE(bank.TakeFailures().empty());
}

TEST(SoundFileTest, AClipThatClaimsAHugeLengthCostsNoMoreThanItsFileCouldHold) {
    const SoundFolder folder;
    const std::string shipped = ShippedFile("SoundMenuSelect");
    const ClipFile::ReadResult read = ClipFile::Read(ClipFile::ShippedFolder(), "SoundMenuSelect");
    ASSERT_TRUE(read);
    const ClipFile::Contents& truth = *read.contents;
    // A Vorbis packet takes at least a byte of the file and gives at most 4096 samples.
    const std::size_t most = shipped.size() * 4096;

    const std::vector<std::string> liars = {"Claims2To28", "Claims2To31"};
    folder.Put(liars[0], ClaimingLength(shipped, std::uint64_t{1} << 28));
    folder.Put(liars[1], ClaimingLength(shipped, std::uint64_t{1} << 31));
    const auto check = [&](const std::string& name) {
        SCOPED_TRACE(name);
        std::optional<ClipFile::Contents> liar;
        {
            const AllocationLimit limit(std::size_t{64} << 20);
            EXPECT_NO_THROW(liar = ClipFile::Read(folder.Path(), name).contents);
            EXPECT_LE(largestAllocation, most * sizeof(std::int16_t));
        }
        ASSERT_TRUE(liar);
        // It decodes to its real sound, with the end of its last packet, which its false length does not cut off.
        ASSERT_GE(liar->samples.size(), truth.samples.size());
        EXPECT_LE(liar->samples.size(), truth.samples.size() + 4096);
        EXPECT_TRUE(std::equal(truth.samples.begin(), truth.samples.end(), liar->samples.begin()));
        EXPECT_LE(liar->clip.length * static_cast<float>(liar->clip.sampleRate), static_cast<float>(most))
            << "by the clock, it lasts no longer than its file could hold";
    };
    for (const std::string& name : liars)
        check(name);

    // On the decoding thread, a clip that fails, as with memory short, costs only itself.
    folder.Put("Long", ShippedFile("SoundFan"));
    folder.Put("Short", shipped);
    const auto speakers = Speakers::OpenLoopback();
    ASSERT_TRUE(speakers);
    const AllocationLimit limit(std::size_t{1} << 20); // Less than the long one decodes to, more than any other.
    SoundBank bank(true, folder.Path());
    for (const std::string name : {"Long", "Short", "Claims2To28", "Claims2To31"}) {
        bank.Await(AudioClip{name});
        EXPECT_EQ(bank.BufferOf(AudioClip{name}) != 0, name != "Long") << name;
    }
    const std::vector<SoundBank::Failure> failures = bank.TakeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].name, "Long");
    EXPECT_EQ(failures[0].error, "there is not enough memory");
}

} // namespace
} // namespace engine
