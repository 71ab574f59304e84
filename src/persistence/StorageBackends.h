#pragma once

#include "framework/Prelude.h"

#include <string>

/// The places a platform can keep its saves. None of them throws, and a failed load answers the empty text.
namespace Brivo::StorageBackends {

/// Files. A save that fails or is interrupted leaves the old file whole.
Task<bool> _Save_Desktop(std::string path, std::string data);
Task<std::string> _Load_Desktop(std::string path);
Task<bool> _Delete_Desktop(std::string path);

/// The engine's preferences, with the path as the key.
Task<bool> _Save_WebGl(std::string path, std::string data);
Task<std::string> _Load_WebGl(std::string path);
Task<bool> _Delete_WebGl(std::string path);

/// These refuse in any build that is not for that console.
Task<bool> _Save_NintendoSwitch(std::string path, std::string data);
Task<std::string> _Load_NintendoSwitch(std::string path);
Task<bool> _Delete_NintendoSwitch(std::string path);

} // namespace Brivo::StorageBackends
