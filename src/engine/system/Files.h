#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

/// Whole files, read and written at once. Nothing here throws or logs: the caller knows what a failure means.
/// A path that is a symbolic link stands for its target where that is a regular file, or nothing yet in a folder that
/// exists. Any other link stands for itself, so that what it names, such as a folder, a device or a drive that is not
/// there, is left as it is: reading finds the link unreadable, writing sets the link aside as SetAside does and puts
/// the new file in its place, deleting and setting aside act on the link. Each result tells when a link was not
/// followed, and why, so that the caller can tell the player what was done.
namespace engine::Files {

enum class ReadStatus {
    Ok,
    Missing,
    /// Anything but a regular file, such as a folder or a named pipe, a link that is not followed, or a file that the
    /// system does not let be read.
    Unreadable,
    /// Unreadable too: a file larger than the reader would take, left unread.
    TooLarge,
};

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes; ///< Empty unless the status is Ok.
    /// Why the file could not be read, in the system's words where it gave any, such as "Permission denied" or "it is
    /// a folder"; empty where the status is Ok or Missing.
    std::string reason;
    /// Why the link at the path was not followed, such as "it is a link to a folder, /home/me"; empty where the path
    /// is no link or its link was followed.
    std::string unfollowedLink;

    explicit operator bool() const { return status == ReadStatus::Ok; }
};

struct WriteResult {
    std::string error;          ///< What went wrong, naming the path; empty on success.
    std::string reason;         ///< The system's words for what went wrong, such as "No space left on device".
    std::string unfollowedLink; ///< As in ReadResult.
    std::string setAside;       ///< Where the link that was not followed was kept; empty where none was.

    explicit operator bool() const { return error.empty(); }
};

struct DeleteResult {
    bool deleted = false;       ///< Nothing is there afterwards.
    std::string unfollowedLink; ///< As in ReadResult.

    explicit operator bool() const { return deleted; }
};

struct SetAsideResult {
    std::string aside;          ///< The new path; empty where nothing was there or it could not be renamed.
    bool nothingThere = false;  ///< There was nothing to set aside, which is no failure.
    std::string unfollowedLink; ///< As in ReadResult.

    explicit operator bool() const { return !aside.empty(); }
};

/// Refuses a file of more than `mostBytes` as TooLarge without reading it.
ReadResult Read(const std::string& path, std::size_t mostBytes = std::numeric_limits<std::size_t>::max());
/// Replaces the file, creating its folder. A file that replaces another takes its permissions, those of a followed
/// link's target; only a file that did not exist gets those of a new file. After a failure, a crash or a power cut the
/// old file is still whole.
[[nodiscard]] WriteResult Write(const std::string& path, std::string_view bytes);
/// Removes what writes to this path that were cut short left beside it, and nothing else; answers how many.
int RemoveLeftovers(const std::string& path);

/// Whether there is a file or folder there, following links.
bool Exists(const std::string& path);
DeleteResult Delete(const std::string& path);
/// Renames a file; fails rather than replace another.
bool Move(const std::string& from, const std::string& to);
/// Renames a file to `path` + ".damaged", or ".damaged2" and on where that is taken.
SetAsideResult SetAside(const std::string& path);
/// The first of the names that `nameOf` gives for 1, 2, 3 and on where nothing is, not even a link that leads nowhere.
std::string FreeName(const std::function<std::string(int number)>& nameOf);

/// Creates a folder with its parents; true when it exists afterwards.
bool CreateFolder(const std::string& path);
/// The path without its last part.
std::string FolderOf(const std::string& path);
/// Where this user's files for an application belong, without a closing slash; empty when there is no such place.
std::string UserDataFolder(const std::string& application);

} // namespace engine::Files
