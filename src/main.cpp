#include "engine/Engine.h"
#include "engine/audio/Speakers.h"
#include "engine/system/DataFolderLock.h"
#include "engine/system/Display.h"
#include "engine/system/Files.h"
#include "engine/system/Host.h"
#include "engine/system/WebRequest.h"
#include "mobile/SendToAndroid.h"
#include "persistence/PlatformDataMaster.h"
#include "scenes/GameScenes.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>

using namespace engine;

namespace {

constexpr int kUsageError = 2;

int64_t WallClock() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// Where the saves keep every file of a data folder. Another data folder may lead to the same one through a link.
constexpr const char* kSavesFolder = "/SaveData";

/// The text in lines of at most about `width` characters, broken at spaces, so that a box shows it whole on a small
/// screen; a word longer than that, as a path may be, has a line of its own.
std::string InLines(const std::string& text, std::size_t width = 80) {
    std::string lines;
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (at > lineStart && end - lineStart > width) {
            lines.back() = '\n';
            lineStart = lines.size();
        }
        lines.append(text, at, end - at);
        if (end < text.size())
            lines += ' ';
        at = end + 1;
    }
    return lines;
}

/// Says why the game does not start, on the terminal and, where there is a display, in a box until it is closed.
void Refuse(const std::string& text) {
    std::cerr << text << std::endl;
    DataFolderLock::ShowErrorBox("Gravemint", InLines(text));
}

/// Why a folder cannot be made where a link on its way leads nowhere, as to a drive that is not there; empty where
/// none does.
std::string LinkThatLeadsNowhere(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::path on = folder; !on.empty() && on != on.root_path(); on = on.parent_path())
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(on, error)) &&
            !std::filesystem::exists(on, error))
            return fmt::format("{} is a link that leads nowhere", on.string());
    return "";
}

/// False, once said, where another game runs on the folder or on its saves: each would write its run over the other's.
/// False too where another user could hold it so, at will. The saves' folder is held first, and made where it is
/// missing, so that it is held from the first start on, and so that a game refused for saves that another data
/// folder leads to through a link leaves nothing in its own.
bool HoldDataFolder(const std::string& folder) {
    for (const std::string& name : {folder + kSavesFolder, folder}) {
        const DataFolderLock::Result lock = DataFolderLock::Take(name);
        if (lock.outcome == DataFolderLock::Outcome::InUse) {
            Refuse("Gravemint is already running with the data folder " + folder);
            return false;
        }
        if (lock.outcome == DataFolderLock::Outcome::OtherUsers) {
            Refuse(fmt::format("Gravemint does not start with the data folder {}: the file {}. A game holds that "
                               "file to keep a second game off the folder, and another user could hold it so at will. "
                               "Remove the file, or start with --data-dir and a folder of your own.",
                               folder, lock.reason));
            return false;
        }
        if (lock.outcome == DataFolderLock::Outcome::NotTheGames) {
            Refuse(fmt::format("Gravemint does not start with the data folder {}: the file {} there is not the game's "
                               "own, and the game leaves it as it is. Start with --data-dir and a folder of its own.",
                               folder, lock.reason));
            return false;
        }
        if (lock.outcome != DataFolderLock::Outcome::Failed)
            continue;
        // No save could be had in a folder that is not there, as one behind a link that leads nowhere.
        if (std::error_code error; !std::filesystem::is_directory(name, error)) {
            const std::string nowhere = LinkThatLeadsNowhere(name);
            Refuse(fmt::format("Gravemint does not start: the folder {}, where it keeps its saves, cannot be made: "
                               "{}. Start with --data-dir and a folder that can hold them.",
                               name, nowhere.empty() ? lock.reason : nowhere));
            return false;
        }
        std::cerr << "The folder " << name << " cannot be kept from a second game: " << lock.reason << '\n';
    }
    return true;
}

/// Why the data folder can keep no saves, as where the folder for them is a file; empty where it can.
std::string WhyNoSavesFolder(const std::string& folder) {
    const std::string saves = folder + kSavesFolder;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(saves, error);
    if (!std::filesystem::exists(status) || std::filesystem::is_directory(status))
        return "";
    return fmt::format("Gravemint does not start: {}, where it keeps its saves, is no folder, and no game could be "
                       "saved. Move it away, or start with --data-dir and another folder.",
                       saves);
}

/// Why the folder that --data-dir names can hold no saves, as where it is a file; empty where it can or is not there.
std::string WhyNoDataFolder(const std::string& folder) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    if (error && error != std::errc::no_such_file_or_directory)
        return fmt::format("The option --data-dir names no folder that saves can be kept in, {}: {}", folder,
                           error.message());
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
        return fmt::format("The option --data-dir names something that is no folder, {}: give it a folder.", folder);
    return "";
}

int Play(const LaunchOptions& options) {
    const std::string dataFolder = options.dataDir.empty() ? Files::UserDataFolder("Gravemint") : options.dataDir;
    if (dataFolder.empty())
        throw std::runtime_error("There is no folder for saves. Name one with --data-dir.");
    if (const std::string problem = WhyNoSavesFolder(dataFolder); !problem.empty()) {
        Refuse(problem);
        return EXIT_FAILURE;
    }
    if (!HoldDataFolder(dataFolder))
        return EXIT_FAILURE;

    const std::unique_ptr<Window> window = OpenWindow("Gravemint");
    const std::unique_ptr<Speakers> speakers = Speakers::Open();
    const std::unique_ptr<Host> host = MakeDesktopHost();
    Network network;

    Engine engine({.display = window.get(),
                   .input = window.get(),
                   .speakers = speakers.get(),
                   .network = &network,
                   .host = host.get(),
                   .openLink = Links::OpenInBrowser,
                   .wallClock = WallClock,
                   .dataFolder = dataFolder,
                   .options = options},
                  Gravemint());
    engine.Run();
    // The window is gone: what the game ends without is told where whoever started it sees it.
    const std::map<std::string, std::string> unsaved = PlatformDataMaster::Unsaved();
    for (const auto& [file, reason] : unsaved)
        std::cerr << "Gravemint ended without saving " << file << (reason.empty() ? "" : ": ") << reason << '\n';
    return unsaved.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    // A reader of the game's output that stops, as a pager that is quit, must not end the game mid-frame or mid-save:
    // the output is lost instead.
    std::signal(SIGPIPE, SIG_IGN);
    const LaunchOptions::Parsed parsed = LaunchOptions::Parse({argv + 1, argv + argc});
    const std::optional<LaunchOptions>& options = parsed.options;
    if (!options || options->help) {
        if (!parsed.problem.empty())
            std::cerr << parsed.problem << '\n';
        (options ? std::cout : std::cerr) << LaunchOptions::Usage();
        return options ? EXIT_SUCCESS : kUsageError;
    }
    if (const std::string problem = options->dataDir.empty() ? "" : WhyNoDataFolder(options->dataDir);
        !problem.empty()) {
        std::cerr << problem << '\n' << LaunchOptions::Usage();
        return kUsageError;
    }
    try {
        return Play(*options);
    } catch (const std::exception& error) {
        std::cerr << "Gravemint cannot go on: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
