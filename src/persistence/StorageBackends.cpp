#include "persistence/StorageBackends.h"

#include "debug/ConsolePrompt.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "persistence/PlatformDataMaster.h"

namespace Brivo::StorageBackends {
namespace {

bool ReportSave(bool saved, const std::string& path) {
    if (!saved) {
        const std::string text = "Failed to save file at path: " + path;
        Log::Warning(text);
        ConsolePrompt::LogWarning(text);
    }
    return saved;
}

} // namespace

Task<bool> _Save_Desktop(std::string path, std::string data) {
    PlatformDataMaster::WarnOfUnfollowedLink(path, "the save takes the link's place");
    co_return ReportSave(static_cast<bool>(Files::Write(path, data)), path);
}

Task<std::string> _Load_Desktop(std::string path) {
    Files::CreateFolder(Files::FolderOf(path));
    Files::ReadResult read = Files::Read(path);
    co_return read ? std::move(read.bytes) : PlatformDataMaster::LOAD_FAILED_DATA_VALUE;
}

Task<bool> _Delete_Desktop(std::string path) {
    PlatformDataMaster::WarnOfUnfollowedLink(path, "the link itself is deleted");
    const bool deleted = Files::CreateFolder(Files::FolderOf(path)) && Files::Delete(path);
    if (!deleted)
        Log::Warning("Failed to delete file at path: {}", path);
    co_return deleted;
}

Task<bool> _Save_WebGl(std::string path, std::string data) {
    co_return ReportSave(Preferences::Set(path, data), path);
}

Task<std::string> _Load_WebGl(std::string path) {
    co_return Preferences::Get(path, PlatformDataMaster::LOAD_FAILED_DATA_VALUE);
}

Task<bool> _Delete_WebGl(std::string path) {
    const bool deleted = Preferences::Delete(path);
    if (!deleted)
        Log::Warning("Failed to delete file at player preference key: {}", path);
    co_return deleted;
}

Task<bool> _Save_NintendoSwitch(std::string /*path*/, std::string /*data*/) {
    Log::Error("_Save_NintendoSwitch called while not compiling for Nintendo Switch. This should not happen.");
    co_return false;
}

Task<std::string> _Load_NintendoSwitch(std::string /*path*/) {
    Log::Error("_Load_NintendoSwitch called while not compiling for Nintendo Switch. This should not happen.");
    co_return PlatformDataMaster::LOAD_FAILED_DATA_VALUE;
}

Task<bool> _Delete_NintendoSwitch(std::string /*path*/) {
    Log::Error("_Delete_NintendoSwitch called while not compiling for Nintendo Switch. This should not happen.");
    co_return false;
}

} // namespace Brivo::StorageBackends
