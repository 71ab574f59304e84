#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files, read and written at once. Nothing here throws or logs: the caller knows what a failure means.
/// A path that is a symbolic link stands for its target where that is a regular file, or nothing yet in a folder that
/// exists: writing, deleting and setting aside then keep the link. Any other link stands for itself, so that what it
/// names, such as a folder or a device, is left as it is.
namespace engine::Files {

enum class ReadStatus { Ok, Missing, Unreadable };

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes; ///< Empty unless the status is Ok.

    explicit operator bool() const { return status == ReadStatus::Ok; }
};

struct WriteResult {
    std::string error; ///< What went wrong; empty on success.

    explicit operator bool() const { return error.empty(); }
};

/// Anything but a regular file, such as a folder or a named pipe, is unreadable.
ReadResult Read(const std::string& path);
/// Replaces the file, creating its folder, with the permissions that a new file gets. After a failure, a crash or a
/// power cut the old file is still whole.
[[nodiscard]] WriteResult Write(const std::string& path, std::string_view bytes);
/// Removes what writes to this path that were cut short left beside it, and nothing else; answers how many.
int RemoveLeftovers(const std::string& path);

/// Why the link at this path stands for itself, such as "it is a link to a folder, /home/me"; empty where the path
/// is no link or its link is followed.
std::string UnfollowedLink(const std::string& path);

bool Exists(const std::string& path);
/// True when no file is there afterwards.
bool Delete(const std::string& path);
/// Renames a file; fails rather than replace another.
bool Move(const std::string& from, const std::string& to);
/// Renames a file to `path` + ".damaged", with a number if that is taken, and answers the new path.
std::optional<std::string> SetAside(const std::string& path);

/// Creates a folder with its parents; true when it exists afterwards.
bool CreateFolder(const std::string& path);
/// The path without its last part.
std::string FolderOf(const std::string& path);
/// Where this user's files for an application belong, without a closing slash; empty when there is no such place.
std::string UserDataFolder(const std::string& application);

} // namespace engine::Files
