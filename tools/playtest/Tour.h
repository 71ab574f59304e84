#pragma once

#include "support/Harness.h"
#include "support/Player.h"

#include <set>
#include <span>

namespace engine {
class Text;
}

/// Draws every camera place and every screen of the game into a folder of pictures, and says what is wrong with each.
class Tour {
public:
    /// A group of pictures. All but the first start in a new run, with the player free in the middle of the room.
    struct Chapter {
        const char* name;
        void (*visit)(Tour&);
    };

    /// False if a screen could not be reached, an error was logged or a text was faulty. A label that shrank and a
    /// view over budget are only remarked on.
    static bool Run(const std::string& folder, const std::string& language);

    /// Lets that long pass, then writes `<chapter>-<number>-<name>.png`.
    void Picture(std::string_view name, float afterSeconds = 0);
    /// Checks the labels on show, as Picture does.
    void Proofread();

    Harness game;
    Player player{game};

private:
    Tour(std::string folder, const std::string& language);

    /// Defined in TourChapters.cpp.
    static std::span<const Chapter> Chapters();

    void Visit(const Chapter& chapter);
    void StartNewRun();
    void Proofread(const Text& label);
    void Remark(const std::string& text);
    void Fault(const std::string& text);

    std::string folder;
    std::string chapterName;
    int picturesInChapter = 0, pictures = 0;
    /// Each is said once, under the first picture it applies to.
    std::set<std::string> remarks, faults;
};
