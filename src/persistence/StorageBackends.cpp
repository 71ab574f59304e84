#include "persistence/StorageBackends.h"

#include "debug/ConsolePrompt.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "persistence/PlatformDataMaster.h"

namespace Brivo::StorageBackends {
namespace {

/// Warns of a failed save, with the system's reason where there is one.
bool ReportSave(bool saved, const std::string& path, std::string_view reason = "") {
    if (!saved) {
        std::string text = "Failed to save file at path: " + path;
        if (!reason.empty())
            text += fmt::format(" ({})", reason);
        Log::Warning(text);
        ConsolePrompt::LogWarning(text);
    }
    return saved;
}

} // namespace

Task<bool> _Save_Desktop(std::string path, std::string data) {
    const Files::WriteResult written = Files::Write(path, data);
    if (!written.setAside.empty()) {
        PlatformDataMaster::WarnOfUnfollowedLink(path, written.unfollowedLink, "the link itself is set aside");
        PlatformDataMaster::ReportSetAside(path, written.unfollowedLink, written.setAside);
    } else {
        PlatformDataMaster::WarnOfUnfollowedLink(path, written.unfollowedLink, "the save does not take its place");
    }
    co_return ReportSave(static_cast<bool>(written), path, written.reason);
}

Task<std::string> _Load_Desktop(std::string path) {
    Files::CreateFolder(Files::FolderOf(path));
    Files::ReadResult read = Files::Read(path, PlatformDataMaster::MOST_BYTES_LOADED);
    if (read.status == Files::ReadStatus::TooLarge)
        Log::Warning("The saved file {} is larger than any save of the game, {} bytes at most, and is not read.", path,
                     PlatformDataMaster::MOST_BYTES_LOADED);
    co_return read ? std::move(read.bytes) : PlatformDataMaster::LOAD_FAILED_DATA_VALUE;
}

Task<bool> _Delete_Desktop(std::string path) {
    const Files::DeleteResult deleted =
        Files::CreateFolder(Files::FolderOf(path)) ? Files::Delete(path) : Files::DeleteResult();
    PlatformDataMaster::WarnOfUnfollowedLink(path, deleted.unfollowedLink, "the link itself is deleted");
    if (!deleted)
        Log::Warning("Failed to delete file at path: {}", path);
    co_return deleted.deleted;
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
