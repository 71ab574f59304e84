#include "engine/audio/ClipFile.h"
#include "engine/core/Content.h"
#include "framework/AssetMaster.h"
#include "framework/Level.h"
#include "framework/Sound.h"
#include "support/GameTest.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using testing::Contains;
using testing::HasSubstr;

namespace {

/// The name under which the game, which looks in its own sounds folder, reaches a clip in another.
std::string NameReaching(const std::filesystem::path& file) {
    return (std::filesystem::relative(file.parent_path(), ClipFile::ShippedFolder()) / file.stem()).string();
}

class SoundClips : public GameTest {
protected:
    void SetUp() override {
        game.options.speakers = true;
        game.Launch();
        ASSERT_TRUE(game.StepUntil([] { return Level::CurrentSceneIndex() == Level::SceneIndex::Intro; }));
    }

    /// Steps while the clips are decoded on their own thread, which the frames do not wait for.
    [[nodiscard]] bool StepUntilWarned(std::string_view line) {
        return game.StepUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return std::ranges::find(game.warnings, line) != game.warnings.end();
        });
    }
};

} // namespace

TEST_F(SoundClips, AStereoClipPlaysAndOneThatCannotBeDecodedIsNamedWithoutEndingTheGame) {
    const std::string stereo = NameReaching(ContentPath("../tests/engine/sounds/StereoTones.ogg"));
    const TemporaryFolder folder;
    const std::filesystem::path garbled = std::filesystem::path(folder.path) / "Garbled.ogg";
    std::filesystem::copy_file(ContentPath("sounds/SoundMenuSelect.ogg"), garbled);
    // The game has read its header, and the file is spoilt before its sound is decoded.
    ASSERT_TRUE(AssetMaster::GetSound(NameReaching(garbled)));
    std::ofstream(garbled, std::ios::binary) << "no sound in here";

    ASSERT_TRUE(Sound::Play3D(stereo, {0, 6, 0}, 20));
    game.StepSeconds(0.5f);
    ASSERT_TRUE(Sound::Play(NameReaching(garbled)));
    EXPECT_TRUE(
        StepUntilWarned(fmt::format("The sound {} cannot be played: it is no Ogg Vorbis file", NameReaching(garbled))));
    EXPECT_THAT(game.warnings, testing::Not(Contains(HasSubstr("StereoTones"))));
}
