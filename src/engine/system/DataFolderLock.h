#pragma once

#include <string>
#include <string_view>

/// Keeps a second game off a data folder that a game already runs on, where each would write its run over the other's.
namespace engine::DataFolderLock {

enum class Outcome {
    Held,  ///< This process holds the folder until it ends.
    InUse, ///< Another process holds it.
    /// The lock file in it belongs to another user, who could hold it at will; the reason names the file and its owner.
    OtherUsers,
    /// Something of that name in it is no game's, and is left as it is: a file that holds what no game wrote, a link,
    /// a folder, a pipe, or a second name of a file. The reason names it.
    NotTheGames,
    Failed, ///< It could not be made, opened or held; the reason says why.
};

struct Result {
    Outcome outcome = Outcome::Failed;
    /// The system's words, such as "Permission denied", where the outcome is Failed; empty where it is Held or InUse.
    std::string reason;
};

/// The file in a folder that holds it.
inline constexpr const char* kLockFile = ".lock";
/// What the lock file holds, so that a tool that removes empty files leaves it.
inline constexpr std::string_view kLockText = "A game of Gravemint holds this file while it runs on this folder.\n";

/// Holds the folder for the rest of this process, making it where it is missing, by a lock on the file kLockFile in
/// it, which only this user may open: made whole with kLockText where it is missing, and given it where it is empty,
/// as an earlier build left it; never followed where it is a link, and never changed where it holds anything else. The
/// hold is on that one file, so any name for the folder counts, a link, a closing slash or "..". The same process may
/// take it again; a process that ends, however it ends, leaves it free, and the programs it starts hold nothing.
Result Take(const std::string& folder);

/// Shows the text in a message box until it is closed; at once where there is no display to show it on.
void ShowErrorBox(const std::string& title, const std::string& text);

} // namespace engine::DataFolderLock
