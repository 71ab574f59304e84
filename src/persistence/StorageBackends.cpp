#include "persistence/StorageBackends.h"

#include "engine/core/JsonText.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "persistence/PlatformDataMaster.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <thread>
#include <utility>
#include <vector>

namespace Brivo::StorageBackends {
namespace {

/// What the game knows of a file that it keeps, from its last look at it.
struct Known {
    /// What stood there when the game last read, wrote or set aside there; none before the first look.
    std::optional<Files::Stamp> stamp;
    /// Why the last load read nothing, in the system's words where it gave any.
    std::string whyUnread;
    /// The file there could not be read, though it may be whole: no save replaces it until a load reads it.
    bool unread = false;
    /// What stood there when the last load could not read it: the very file that a save must not take for the
    /// game's own, though nothing of it was read. None after a load that read or found nothing.
    std::optional<Files::Stamp> unreadStamp;
    /// Why the file there, which was of no use, could not be set aside; every save tries again first.
    std::string stuck;
    std::string whyOfNoUse; ///< Why it had to be set aside.
    /// The text that the game last read there whole, or wrote: a file that holds the same record in another form, as
    /// a syncing tool writes it again, is still the game's own. Empty where there is none.
    std::string text;
};

std::map<std::string, Known> known;
/// The files whose last save failed, as the player is shown them, with why.
std::map<std::string, std::string> unsaved;

/// How long a load waits before each new try of a read that failed for a cause that may pass: about a third of a
/// second in all, once for each file at the start.
constexpr int kWaitsBeforeReadingAgainMs[] = {20, 60, 240};

/// Which folder stands at a place, by its device and inode.
struct FolderIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    bool operator==(const FolderIdentity&) const = default;
};

/// The folder around `folder` now; none where it is gone, or `folder` is a link that is not followed.
std::optional<FolderIdentity> AroundOf(const std::string& folder) {
    const Files::Stamp stamp = Files::Look(folder);
    if (!stamp.folderKnown)
        return std::nullopt;
    return FolderIdentity{stamp.folderDevice, stamp.folderInode};
}

/// A folder that stood at the game's first look or that the game made, with the folder around it as it was then.
struct SeenFolder {
    std::optional<FolderIdentity> around;
    /// The folder lay on the drive of the folder around it, and was no mount point of another drive, which once taken
    /// away leaves only an empty folder that a cleaning tool may take too.
    bool onTheSameDrive = false;
};

/// The folders that the game has seen. One that is gone is made again only where the folder around it is still the
/// very one found at the first look, as when a cleaning tool took it for being empty; not where that is gone or
/// another, as when the drive it was on is taken away, so that no save lands hidden on the disk beneath.
std::map<std::string, SeenFolder> folders;

/// Warns of a failed save, with the system's reason where there is one. `shown` names the path as the player sees it.
bool ReportSave(bool saved, const std::string& shown, std::string_view reason = "") {
    if (saved)
        unsaved.erase(shown);
    else
        unsaved[shown] = reason;
    if (!saved) {
        std::string text = "Failed to save file at path: " + shown;
        if (!reason.empty())
            text += fmt::format(" ({})", reason);
        PlatformDataMaster::ReportWarning(text);
    }
    return saved;
}

std::string Shown(const std::string& path) {
    return PlatformDataMaster::ShownPath(path);
}

void RememberFolder(const std::string& folder) {
    if (folders.contains(folder))
        return;
    const std::optional<FolderIdentity> around = AroundOf(folder);
    folders[folder] = {around, around && Files::Look(folder).device == around->device};
}

/// A folder's path in one form, whatever slashes it is written with.
std::filesystem::path Plain(const std::string& folder) {
    std::filesystem::path plain = std::filesystem::path(folder).lexically_normal();
    return plain.has_filename() ? plain : plain.parent_path();
}

/// The folders that the game has seen in this one.
std::vector<std::pair<const std::string, SeenFolder>*> SeenIn(const std::string& folder) {
    std::vector<std::pair<const std::string, SeenFolder>*> within;
    for (auto& each : folders)
        if (Plain(each.first).parent_path() == Plain(folder))
            within.push_back(&each);
    return within;
}

bool FolderStands(const std::string& folder, SeenFolder& seen);

/// Makes again the folder around `folder` where the game saw it, and it went with it, as a tool that removes empty
/// folders takes the folders within first; false where it is gone for good.
bool FolderAroundStands(const std::string& folder) {
    for (auto& each : folders)
        if (Plain(each.first) == Plain(folder).parent_path())
            return FolderStands(each.first, each.second);
    return true;
}

/// Whether a folder that the game has seen stands, made again where it is gone and may be. What the game knew of the
/// files in it went with it: nothing stands there now that a save could cost.
bool FolderStands(const std::string& folder, SeenFolder& seen) {
    if (Files::Exists(folder))
        return true;
    if (!FolderAroundStands(folder) || !seen.onTheSameDrive || AroundOf(folder) != seen.around)
        return false;
    if (const Files::FolderResult made = Files::CreateFolder(folder); !made) {
        Log::Warning("The folder {} is gone and cannot be made again: {}", Shown(folder), made.reason);
        return false;
    }
    Log::Warning("The folder {} was gone, as a tool that removes empty folders leaves it, and is made again.",
                 Shown(folder));
    for (auto& [path, file] : known)
        if (Files::FolderOf(path) == folder)
            file = {.stamp = Files::Look(path)};
    // The folders within it, once gone with it, lie in the game's own folder now.
    for (auto* within : SeenIn(folder))
        within->second.around = AroundOf(within->first);
    return true;
}

/// Makes the folder of `path` where the game has not seen it yet, or again where it may; false where it is gone.
bool PrepareFolder(const std::string& path) {
    const std::string folder = Files::FolderOf(path);
    if (const auto seen = folders.find(folder); seen != folders.end())
        return FolderStands(folder, seen->second);
    if (Files::CreateFolder(folder))
        RememberFolder(folder);
    return true;
}

/// Tries again to set aside the file that a load found of no use; why the save cannot go on, where it cannot.
std::string SetAsideAgain(const std::string& path, Known& file) {
    // Only the very file that was found of no use: whatever stands there instead is a change, which the save sets
    // aside as it does any other.
    const Files::Stamp now = Files::Look(path);
    const std::optional<Files::Stamp>& found = file.unreadStamp ? file.unreadStamp : file.stamp;
    if (!found || !now.present || now.link != found->link || now.device != found->device || now.inode != found->inode) {
        file.stuck.clear();
        return "";
    }
    const Files::SetAsideResult kept = Files::SetAside(path);
    if (!kept && !kept.nothingThere)
        return fmt::format("the file there could not be loaded, and no save replaces it until it can be set aside: {}",
                           kept.reason);
    if (kept)
        PlatformDataMaster::ReportSetAside(path, file.whyOfNoUse, kept.aside);
    file.stuck.clear();
    file.stamp = Files::Look(path);
    file.unreadStamp.reset();
    return "";
}

/// Why no save may go to `path` now; empty where it may.
std::string WhySaveIsBarred(const std::string& path, Known& file) {
    if (file.unread && !Files::Look(path).present)
        file.unread = false; // Nothing is there now that a save could cost.
    if (file.unread)
        return "the file there could not be read, and is kept until the game reads it: " + file.whyUnread;
    return file.stuck.empty() ? "" : SetAsideAgain(path, file);
}

void ReportWhatTheSaveMet(const std::string& path, const Files::WriteResult& written) {
    const std::string_view after = written ? "saved in its place" : "could not save in its place";
    if (!written.changed.empty() && !written.setAside.empty()) {
        // Told where a failed save is, since the player may want what the other program wrote.
        PlatformDataMaster::ReportWarning(
            fmt::format("The saved file {} changed since the game read or wrote it, as {}. The save kept that as {} "
                        "and {}.",
                        Shown(path), written.changed, Shown(written.setAside), after));
    } else if (!written.setAside.empty()) {
        PlatformDataMaster::WarnOfUnfollowedLink(path, written.unfollowedLink, "the link itself is set aside");
        PlatformDataMaster::ReportError(
            fmt::format("A save met a link that it does not follow at {}, as {}. It kept the link as {} and {}.",
                        Shown(path), written.unfollowedLink, Shown(written.setAside), after));
    } else {
        PlatformDataMaster::WarnOfUnfollowedLink(path, written.unfollowedLink, "the save does not take its place");
    }
}

} // namespace

Task<bool> _Save_Desktop(std::string path, std::string data) {
    Known& file = known[path];
    if (const std::string barred = WhySaveIsBarred(path, file); !barred.empty())
        co_return ReportSave(false, Shown(path), barred);
    const std::string folder = Files::FolderOf(path);
    const auto seen = folders.find(folder);
    const bool seenBefore = seen != folders.end();
    if (seenBefore)
        FolderStands(folder, seen->second);
    const std::string& ours = file.text;
    const Files::WriteResult written =
        Files::Write(path, data,
                     {.expected = file.stamp ? &*file.stamp : nullptr,
                      .sameMeaning = [&ours](std::string_view bytes) { return json_text::SameValue(ours, bytes); },
                      .mostBytesCopied = PlatformDataMaster::MOST_BYTES_LOADED,
                      .createFolder = !seenBefore});
    ReportWhatTheSaveMet(path, written);
    if (written) {
        file.stamp = written.stamp;
        file.text = std::move(data);
        RememberFolder(folder);
    } else if (!written.setAside.empty()) {
        file.stamp = Files::Look(path);
    }
    co_return ReportSave(static_cast<bool>(written), Shown(path), written.reason);
}

Task<std::string> _Load_Desktop(std::string path) {
    Known& file = known[path];
    if (!PrepareFolder(path)) {
        file.unread = true;
        file.whyUnread = "its folder is not there";
        co_return PlatformDataMaster::LOAD_FAILED_DATA_VALUE;
    }
    Files::ReadResult read = Files::Read(path, PlatformDataMaster::MOST_BYTES_LOADED);
    // A read error of the disk, or a lack of descriptors or memory, often passes within moments: giving up at once
    // would start a new run that no save may write, since the stored one may be whole.
    for (const int waitMs : kWaitsBeforeReadingAgainMs) {
        if (read || !read.passing)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
        read = Files::Read(path, PlatformDataMaster::MOST_BYTES_LOADED);
    }
    if (read.status == Files::ReadStatus::TooLarge)
        Log::Warning("The saved file {} is larger than any save of the game, {} bytes at most, and is not read.",
                     Shown(path), PlatformDataMaster::MOST_BYTES_LOADED);
    file.whyUnread = read.reason;
    file.unread = read.passing;
    if (!read && read.status != Files::ReadStatus::Missing)
        file.unreadStamp = Files::Look(path);
    if (read || read.status == Files::ReadStatus::Missing) {
        file.unreadStamp.reset();
        file.stamp = read.stamp;
        file.stamp->digest = Files::Digest(read.bytes);
        file.stuck.clear();
        file.text = read.bytes;
    }
    co_return read ? std::move(read.bytes) : PlatformDataMaster::LOAD_FAILED_DATA_VALUE;
}

Task<bool> _Delete_Desktop(std::string path) {
    Known& file = known[path];
    if (const std::string barred = WhySaveIsBarred(path, file); !barred.empty()) {
        Log::Warning("Failed to delete file at path: {} ({})", Shown(path), barred);
        co_return false;
    }
    const Files::DeleteResult deleted =
        PrepareFolder(path) ? Files::Delete(path, file.stamp ? &*file.stamp : nullptr) : Files::DeleteResult();
    PlatformDataMaster::WarnOfUnfollowedLink(path, deleted.unfollowedLink, "the link itself is deleted");
    if (!deleted.setAside.empty())
        PlatformDataMaster::ReportWarning(fmt::format(
            "The saved file {} changed since the game read or wrote it, as {}. It was kept as {} rather than deleted.",
            Shown(path), deleted.changed, Shown(deleted.setAside)));
    if (!deleted)
        Log::Warning("Failed to delete file at path: {}", Shown(path));
    else
        file = {.stamp = Files::Look(path)};
    co_return deleted.deleted;
}

namespace {

/// Sets aside the file at `path`, or where `wasRead` keeps a copy of it, as the two faces below tell.
void SetAsideOrKeepCopy(const std::string& path, std::string_view why, bool wasRead) {
    Known& file = known[path];
    // What was of no use is no record of the game's.
    file.text.clear();
    if (file.unread) {
        PlatformDataMaster::ReportError(
            fmt::format("A saved file could not be read ({}). It is left as it is, and no save replaces it until the "
                        "game has read it: {}",
                        file.whyUnread, Shown(path)));
        return;
    }
    // A file that was read stays in place too where it can, so that its run is found again if the game ends first.
    const Files::SetAsideResult kept = wasRead ? Files::KeepCopy(path) : Files::SetAside(path);
    if (kept.nothingThere || kept.stillThere) {
        if (kept.stillThere)
            PlatformDataMaster::ReportWarning(
                fmt::format("The saved file {} was also kept as {}, as {}: the next save would write over that. The "
                            "game goes on from what it read.",
                            Shown(path), Shown(kept.aside), why));
        return;
    }
    PlatformDataMaster::WarnOfUnfollowedLink(path, kept.unfollowedLink, "the link itself is set aside");
    if (wasRead && kept)
        PlatformDataMaster::ReportWarning(
            fmt::format("The saved file {} was kept as {}, as {}: the next save would write over that. The game goes "
                        "on from what it read.",
                        Shown(path), Shown(kept.aside), why));
    else
        PlatformDataMaster::ReportSetAside(path, why, kept.aside, kept.reason);
    if (kept) {
        file.stamp = Files::Look(path);
        file.unreadStamp.reset();
    } else {
        file.stuck = kept.reason;
        file.whyOfNoUse = why;
    }
}

} // namespace

void _SetAside_Desktop(const std::string& path, std::string_view why) {
    SetAsideOrKeepCopy(path, why, false);
}

void _KeepCopy_Desktop(const std::string& path, std::string_view why) {
    SetAsideOrKeepCopy(path, why, true);
}

std::string _WhyKeptUnread_Desktop(const std::string& path) {
    const Known& file = known[path];
    return file.unread ? file.whyUnread : "";
}

const std::map<std::string, std::string>& _Unsaved() {
    return unsaved;
}

std::string _WhyUnread_Desktop(const std::string& path) {
    const std::string& why = known[path].whyUnread;
    if (why.empty())
        return "it is empty";
    return why.starts_with("it ") ? why : "it could not be read: " + why;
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
