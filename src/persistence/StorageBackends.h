#pragma once

#include "framework/Prelude.h"

#include <map>
#include <string>

/// The places a platform can keep its saves. None of them throws, and a failed load answers the empty text.
namespace Brivo::StorageBackends {

/// Files. A load that fails for a cause that may pass tries again a few times within a moment. A save that fails or is
/// interrupted leaves the old file whole. A save replaces only what the game itself last read or wrote at the path, in
/// whatever form: anything else that stands there is set aside first, and a file that could not be read, or could not
/// be set aside when it had to be, is never replaced. A folder that the game has seen is made again once it is gone
/// only where the folder around it is still the very one that the game found, never where that is gone or another.
Task<bool> _Save_Desktop(std::string path, std::string data);
Task<std::string> _Load_Desktop(std::string path);
Task<bool> _Delete_Desktop(std::string path);
/// Sets aside the file at `path`, of no use for the reason `why`, and tells the player. A file that could not be read
/// though it may be whole is left as it is; one that cannot be renamed is tried again before each save to the path.
void _SetAside_Desktop(const std::string& path, std::string_view why);
/// Keeps a copy of the file at `path`, which was read though not all of it, under the name that a file set aside
/// takes, and leaves it in place, so that its run is found again if the game ends before its next save; where the file
/// system has no second names, sets it aside. The player is told that the game goes on from what it read.
void _KeepCopy_Desktop(const std::string& path, std::string_view why);
/// The files whose last save failed, each with the reason.
const std::map<std::string, std::string>& _Unsaved();
/// Why the last load of `path` gave nothing, such as "it is a folder" or "it is empty".
std::string _WhyUnread_Desktop(const std::string& path);
/// Why the file at `path`, which may be whole, could not be read, such as "Input/output error", where no save
/// replaces it until a load reads it; empty where saves may go there.
std::string _WhyKeptUnread_Desktop(const std::string& path);

/// The engine's preferences, with the path as the key.
Task<bool> _Save_WebGl(std::string path, std::string data);
Task<std::string> _Load_WebGl(std::string path);
Task<bool> _Delete_WebGl(std::string path);

/// These refuse in any build that is not for that console.
Task<bool> _Save_NintendoSwitch(std::string path, std::string data);
Task<std::string> _Load_NintendoSwitch(std::string path);
Task<bool> _Delete_NintendoSwitch(std::string path);

} // namespace Brivo::StorageBackends
