/*
 * Launches the game on the display, goes through the chapters in order and saves a numbered
 * picture of each view. Every picture also prints its drawing cost, checks the active labels and
 * collects the errors logged since the last check. What turns up goes into the remarks or the
 * faults, two sets that print each text once, and only faults make the run fail. A chapter that
 * gets stuck leaves a last picture and a fault, and the tour goes on with the next one.
 */
#include "playtest/Tour.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/StringUtil.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "framework/Level.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "room/DrawersScript.h"
#include "support/TextFaults.h"
#include "ui/GeneralUiScript.h"
#include "ui/MemoScript.h"

#include <filesystem>

namespace {

constexpr int kMostTriangles = 15'000, kMostDrawCalls = 200;
/// No label should have to give up more of its size than this, nor one on the screen end below that many pixels.
constexpr float kLeastShare = 0.6f, kLeastPixels = 13;

// The pixel limit applies only to shrunk labels on a canvas outside the world. At font size 20 a
// share of 0.625 passes the first test, but its 12.5 pixels fail the second.
bool HasShrunkTooFar(const Text& label) {
    const Canvas* canvas = label.gameObject->GetInParent<Canvas>();
    const bool isOnScreen = canvas && canvas->mode != Canvas::Mode::World;
    const float share = label.FitScale();
    return share < kLeastShare || (isOnScreen && share < 1 && share * label.fontSize < kLeastPixels);
}

// The result is part of the text by which repeats are recognised, so it must stay the same from
// one picture to the next.
std::string Describe(const Text& label) {
    std::string opening(Utf8::Substring(label.text, 0, 70));
    ReplaceAll(opening, "\n", "\\n");
    const GameObject* parent = label.gameObject->Parent();
    return fmt::format("{}/{} \"{}\"", parent ? parent->name : "", label.gameObject->name, opening);
}

} // namespace

Tour::Tour(std::string pictureFolder, const std::string& language) : folder(std::move(pictureFolder)) {
    std::filesystem::create_directories(folder);
    game.options.display = true;
    game.options.language = language;
    game.Launch();
}

bool Tour::Run(const std::string& folder, const std::string& language) {
    Tour tour(folder, language);
    for (const Chapter& chapter : Chapters())
        tour.Visit(chapter);
    fmt::print("{} pictures in {}, {} remarks, {} faults\n", tour.pictures, folder, tour.remarks.size(),
               tour.faults.size());
    return tour.faults.empty();
}

void Tour::Visit(const Chapter& chapter) {
    chapterName = chapter.name;
    picturesInChapter = 0;
    try {
        // Compared by address, which works because Chapters() hands out the same static array at
        // every call.
        if (&chapter != &Chapters().front())
            StartNewRun();
        chapter.visit(*this);
    } catch (const Player::Stuck& stuck) {
        Picture("STUCK");
        Fault(stuck.what());
    }
}

void Tour::StartNewRun() {
    Data::game()->GameplayDataReset(false);
    Data::game()->drawersUnlocked.assign(DrawersScript::MAX_DRAWERS, false);
    Data::game()->tutorialQuestionEnabled = false;
    GeneralUiScript::requestedNewSessionReset = true;
    Level::GoTo(Level::SceneIndex::Game, false);
    Scenes::ApplyChange();
    game.Step();
    player.StartRun();
    MemoScript::Close(true);
    game.StepSeconds(1);
}

void Tour::Picture(std::string_view name, float afterSeconds) {
    game.StepSeconds(afterSeconds);
    // The number rises with each picture, so a name used twice in a chapter does not overwrite the
    // earlier file.
    const std::string file = fmt::format("{}-{:02}-{}.png", chapterName, ++picturesInChapter, name);
    game.Screenshot(folder + "/" + file);
    ++pictures;

    const FrameStats& cost = Graphics::Stats();
    fmt::print("{:<44} {:>6} triangles {:>4} draw calls\n", file, cost.triangles, cost.drawCalls);
    if (cost.triangles > kMostTriangles || cost.drawCalls > kMostDrawCalls)
        Remark(file + " is over budget");
    Proofread();
    // Output to a pipe or file is buffered; without this, a crash would lose the lines of pictures
    // already made.
    std::fflush(stdout);
}

void Tour::Proofread() {
    for (const GameObject* root : World::Roots())
        for (const Text* label : root->GetAllInChildren<Text>())
            if (label->IsActiveAndEnabled())
                Proofread(*label);
    // The exchange empties the game's list, so an error is reported under one picture and not
    // again under the next.
    for (const std::string& error : std::exchange(game.errors, {}))
        Fault("logged: " + error);
}

void Tour::Proofread(const Text& label) {
    for (const std::string& fault : TextFaults(label.text))
        Fault(Describe(label) + " " + fault);
    if (HasShrunkTooFar(label))
        Remark(fmt::format("{} shrank to {:.0f}%", Describe(label), 100 * label.FitScale()));
}

void Tour::Remark(const std::string& text) {
    if (remarks.insert(text).second)
        fmt::print("    remark: {}\n", text);
}

void Tour::Fault(const std::string& text) {
    if (faults.insert(text).second)
        fmt::print("    FAULT: {}\n", text);
}
