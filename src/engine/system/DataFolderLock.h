#pragma once

#include <string>

/// Keeps a second game off a data folder that a game already runs on, where each would write its run over the other's.
namespace engine::DataFolderLock {

enum class Outcome {
    Held,   ///< This process holds the folder until it ends.
    InUse,  ///< Another process holds it.
    Failed, ///< It could not be made, opened or held; the reason says why.
};

struct Result {
    Outcome outcome = Outcome::Failed;
    std::string reason; ///< The system's words, such as "Permission denied"; empty unless the outcome is Failed.
};

/// Holds the folder for the rest of this process, making it where it is missing, and writes nothing in it. The hold is
/// on the folder itself, so any name for it counts, a link, a closing slash or "..". The same process may take it
/// again; a process that ends, however it ends, leaves it free, and the programs it starts hold nothing.
Result Take(const std::string& folder);

/// Shows the text in a message box until it is closed; at once where there is no display to show it on.
void ShowErrorBox(const std::string& title, const std::string& text);

} // namespace engine::DataFolderLock
