#include "support/Harness.h"

#include "engine/core/StringUtil.h"
#include "engine/render/Graphics.h"
#include "engine/system/Display.h"
#include "engine/system/Files.h"
#include "engine/system/Host.h"
#include "engine/system/WebRequest.h"
#include "framework/Level.h"
#include "mobile/SendToAndroid.h"
#include "persistence/Data.h"
#include "scenes/GameScenes.h"

#include <cstdlib>
#include <filesystem>

namespace {

std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "gravemint-XXXXXX";
    if (!mkdtemp(path.data()))
        throw std::runtime_error("Cannot make a folder like " + path);
    return path;
}

} // namespace

TemporaryFolder::TemporaryFolder() : path(MakeTemporaryFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

Harness::Harness() {
    Log::printing = std::getenv("GRAVEMINT_TEST_LOG") != nullptr;
    Log::onMessage.Add(this, &Harness::Hear);
}

Harness::~Harness() = default;

void Harness::Hear(Log::Severity severity, std::string_view text) {
    if (severity != Log::Severity::Info)
        (severity == Log::Severity::Error ? errors : warnings).emplace_back(text);
}

void Harness::Launch() {
    if (options.display)
        display = OpenOffscreenDisplay();
    if (options.host) {
        host = MakeDesktopHost();
        host->onCode.Add(this, [this](int code) { hostCodes.push_back(code); });
    }
    network = std::make_unique<Network>();
    engine.emplace(Environment{.display = display.get(),
                               .input = &input,
                               .network = network.get(),
                               .host = host.get(),
                               .openLink = [this](const std::string& url) { openedLinks.push_back(url); },
                               .wallClock = [this] { return options.seed * int64_t{1'000'003} + Clock::Frame(); },
                               .dataFolder = DataFolder(),
                               .options = {.language = options.language, .touch = options.touch, .log = true}},
                   Gravemint());
}

void Harness::LaunchIntoRoom() {
    Launch();
    ClickThroughIntro();
}

void Harness::ClickThroughIntro() {
    for (int clicks = 0; Level::CurrentSceneIndex() != Level::SceneIndex::Game; ++clicks) {
        if (clicks == 100)
            throw std::runtime_error("The intro never let the game scene in");
        ClickAt({480, 270});
        std::ignore = StepUntil([] { return Level::CurrentSceneIndex() == Level::SceneIndex::Game; }, 0.5f);
    }
    Step();
}

void Harness::ReloadSavedGame() {
    StartTask(Data::LoadGame(0, true));
    Level::GoTo(Level::SceneIndex::Game, false);
    // At once: the old room must not run a frame on the new record.
    Scenes::ApplyChange();
    Step();
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine->Step(1 / options.frameRate);
        onFrame.Raise();
    }
}

void Harness::StepSeconds(float seconds) {
    Step(CeilToInt(seconds * options.frameRate));
}

bool Harness::StepUntil(const std::function<bool()>& condition, float patienceSeconds) {
    for (int left = CeilToInt(patienceSeconds * options.frameRate); !condition(); --left) {
        if (left == 0)
            return false;
        Step();
    }
    return true;
}

void Harness::Click() {
    input.MouseDown();
    Step();
    input.MouseUp();
    Step();
}

void Harness::ClickAt(Vec2 pixel) {
    input.MoveMouseTo(pixel);
    Step(2);
    Click();
}

void Harness::Press(Key key) {
    input.KeyDown(key);
    Step();
    input.KeyUp(key);
    Step();
}

Bitmap Harness::Draw() {
    if (!display)
        throw std::logic_error("Set options.display before launching to draw");
    Bitmap picture;
    engine->StepAndDraw(1 / options.frameRate, [&picture] { picture = Graphics::ReadScreen(); });
    onFrame.Raise();
    return picture;
}

void Harness::Screenshot(const std::string& pngPath) {
    if (const Files::WriteResult written = Files::Write(pngPath, Draw().EncodePng()); !written)
        throw std::runtime_error("Cannot write " + pngPath + ": " + written.error);
}

int Harness::TakeErrors(std::string_view text) {
    return static_cast<int>(std::erase_if(errors, [text](const std::string& error) { return Contains(error, text); }));
}
