#include "engine/system/Files.h"

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <optional>
#include <system_error>
#include <vector>

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

/// What a write puts around the name of its temporary file, before the six letters that make it unique: a hidden
/// name that no copy a player makes would carry, so that only the game's own leftovers are ever removed.
constexpr std::string_view kTemporaryStart = ".";
constexpr std::string_view kTemporaryMark = ".unfinished-write-";
constexpr int kTemporaryLetters = 6;
/// As many links as the system follows in one path.
constexpr int kMostLinks = 40;
/// The longest name of a file where the system does not say.
constexpr std::size_t kUsualMostNameBytes = 255;

class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor() {
        if (IsOpen())
            close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number >= 0; }

    const int number;
};

bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

/// Makes a rename durable. Not every file system can, and the file is whole either way.
void SyncFolder(const std::string& path) {
    const Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen())
        fsync(folder.number);
}

WriteResult Failure(const std::string& path, std::string reason) {
    return {fmt::format("Cannot write {}: {}", path, reason), std::move(reason)};
}

std::string SystemReason() {
    return std::generic_category().message(errno);
}

/// A link that the player or the system made; one of another user's could lead the game to write over any file of
/// the player's, or into a folder that another user reads.
bool OwnLink(const struct stat& link) {
    return link.st_uid == geteuid() || link.st_uid == 0;
}

/// The first folder on the way to the path that is a link another user made; empty where there is none.
std::string ForeignFolderOnTheWay(const std::string& path) {
    fs::path folder;
    const fs::path whole(path);
    for (auto part = whole.begin(); part != whole.end() && std::next(part) != whole.end(); ++part) {
        folder /= *part;
        if (struct stat status{}; lstat(folder.c_str(), &status) == 0 && S_ISLNK(status.st_mode) && !OwnLink(status))
            return folder.string();
    }
    return "";
}

/// The path that the links at a path end in, without asking what is there; none for a circle or a link that cannot
/// be read. `foreign` names the first link on the way that another user made, where there is one.
std::optional<std::string> LinkEnd(std::string path, std::string& foreign) {
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        if (!OwnLink(status) && foreign.empty())
            foreign = path;
        std::error_code error;
        const fs::path link(path);
        const fs::path target = fs::read_symlink(link, error);
        if (error)
            return std::nullopt;
        path = (target.is_absolute() ? target : link.parent_path() / target).string();
    }
    return std::nullopt;
}

/// What a link's end is, where it keeps a path's link from being followed; empty where it may be.
std::string_view Refusal(const std::string& end) {
    struct stat status {};
    if (lstat(end.c_str(), &status) != 0) {
        std::error_code error;
        return errno != ENOENT                          ? "a place that cannot be looked at"
               : fs::is_directory(FolderOf(end), error) ? ""
                                                        : "a folder that does not exist";
    }
    if (S_ISREG(status.st_mode))
        return "";
    if (S_ISDIR(status.st_mode))
        return "a folder";
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return "a device";
    if (S_ISFIFO(status.st_mode))
        return "a named pipe";
    if (S_ISSOCK(status.st_mode))
        return "a socket";
    return "something that is not a file";
}

/// Where a path's file is: the end of its links, where that is a regular file or nothing yet in a folder that exists;
/// otherwise the path itself, so that what a link names is never replaced unless it is a file.
struct Place {
    std::string path;
    std::string refusal; ///< Why the path's link is not followed; empty where it is, or where there is none.
};

Place PlaceOf(const std::string& path) {
    if (const std::string foreign = ForeignFolderOnTheWay(path); !foreign.empty())
        return {path, fmt::format("it lies in a folder that is a link another user made, {}", foreign)};
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error)))
        return {path, ""};
    std::string foreign;
    const std::optional<std::string> end = LinkEnd(path, foreign);
    if (!end)
        return {path, "its links go round in a circle"};
    // Such a link could lead the game to write over any file of the player's, as where another user may make the
    // game's folders in a shared place.
    if (!foreign.empty())
        return {path, fmt::format("it is a link that another user made, {}", foreign)};
    if (const std::string_view refusal = Refusal(*end); !refusal.empty())
        return {path, fmt::format("it is a link to {}, {}", refusal, *end)};
    return {*end, ""};
}

/// Asked without changing it, since threads share it. Only a system without the status file needs the swap.
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("Umask:"))
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

/// The longest name that a file in the folder may have, by the system's bound on a name and on a whole path.
std::size_t MostNameBytes(const std::string& folder) {
    const long most = pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::size_t name = most > 0 ? static_cast<std::size_t>(most) : kUsualMostNameBytes;
    // The folder, a slash and the name, and the closing null.
    const std::size_t path = PATH_MAX > folder.size() + 2 ? PATH_MAX - folder.size() - 2 : 0;
    return std::min(name, path);
}

std::uint32_t Fnv1a(std::string_view bytes) {
    std::uint32_t hash = 2166136261u;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
    return hash;
}

/// What names made from a file's name carry of it within `room` bytes: the whole name, or where it is longer, its
/// start, cut where a character ends, and a mark of the whole, so that each name still makes names of its own.
std::string NameStem(std::string_view name, std::size_t room) {
    if (name.size() <= room)
        return std::string(name);
    // Where the room is too small even for the whole mark, as little of it as fits.
    const std::string mark = fmt::format("~{:08x}", Fnv1a(name)).substr(0, room);
    std::size_t kept = room - mark.size();
    while (kept > 0 && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80)
        --kept;
    return std::string(name.substr(0, kept)) + mark;
}

/// The name of a write's temporary files before their letters.
std::string TemporaryStem(std::string_view name, const std::string& folder) {
    const std::size_t around = kTemporaryStart.size() + kTemporaryMark.size() + kTemporaryLetters;
    const std::size_t most = MostNameBytes(folder);
    return NameStem(name, most > around ? most - around : 0);
}

/// Whether anything has this name, a link that leads nowhere too.
bool Taken(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

/// The name that a file set aside from this path takes.
std::string DamagedName(const std::string& path) {
    const std::string folder = FolderOf(path);
    const std::string name = fs::path(path).filename().string();
    const std::size_t most = MostNameBytes(folder);
    return FreeName([&](int number) {
        const std::string ending = number == 1 ? ".damaged" : fmt::format(".damaged{}", number);
        if (name.size() + ending.size() <= most && path.size() + ending.size() < PATH_MAX)
            return path + ending;
        return fmt::format("{}/{}{}", folder, NameStem(name, most > ending.size() ? most - ending.size() : 0), ending);
    });
}

/// Moves what is at the path to the name that a file set aside takes, which `aside` then holds; false where it cannot.
bool KeepAside(const std::string& path, std::string& aside, const std::string& namedFor) {
    aside = DamagedName(namedFor);
    if (Move(path, aside))
        return true;
    aside.clear();
    return false;
}

bool KeepAside(const std::string& path, std::string& aside) {
    return KeepAside(path, aside, path);
}

mode_t ModeOfNewFile() {
    return 0666 & ~CurrentUmask();
}

/// The permissions of what a write replaces, where that is a file; otherwise those of a new file.
mode_t ModeOfReplacement(const Place& place) {
    struct stat status {};
    if (place.refusal.empty() && stat(place.path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        return status.st_mode & 0777;
    return ModeOfNewFile();
}

/// Whether a read that failed so may well succeed at another try, the file being whole.
bool IsPassing(int error) {
    static constexpr int kPassing[] = {EIO,   EMFILE,    ENFILE, ENOMEM, ENOBUFS, EAGAIN,
                                       EINTR, ETIMEDOUT, EBUSY,  ESTALE, ENOTCONN};
    return std::ranges::find(kPassing, error) != std::end(kPassing);
}

ReadResult Unreadable(std::string reason) {
    return {.status = ReadStatus::Unreadable, .reason = std::move(reason)};
}

/// Unreadable for the reason in errno.
ReadResult SystemFailure() {
    const int error = errno;
    ReadResult result = Unreadable(SystemReason());
    result.passing = IsPassing(error);
    return result;
}

/// Where a path's links end, or why they are not followed, as a stamp keeps it.
std::string LinkOf(const std::string& path, const Place& place) {
    if (!place.refusal.empty())
        return place.refusal;
    return place.path == path ? "" : place.path;
}

void Identify(Stamp& stamp, const struct stat& status) {
    stamp.present = true;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.size = static_cast<std::uint64_t>(status.st_size);
    stamp.modifiedSeconds = status.st_mtim.tv_sec;
    stamp.modifiedNanoseconds = status.st_mtim.tv_nsec;
}

void IdentifyFolder(Stamp& stamp, const std::string& place) {
    if (struct stat status{}; stat(FolderOf(place).c_str(), &status) == 0) {
        stamp.folderKnown = true;
        stamp.folderDevice = status.st_dev;
        stamp.folderInode = status.st_ino;
    }
}

/// Why the folder that a path's file stands in is not the one that it stood in; empty where it is, or where that was
/// not known.
std::string FolderDifference(const Stamp& expected, const std::string& place) {
    if (!expected.folderKnown)
        return "";
    Stamp now;
    IdentifyFolder(now, place);
    if (!now.folderKnown)
        return "its folder is not there";
    if (now.folderDevice != expected.folderDevice || now.folderInode != expected.folderInode)
        return "its folder is another than the one the game found there, as where a drive was taken away or a link "
               "was put in the folder's place";
    return "";
}

/// Whether the file at the path, as `now` found it, is the one expected: by its very bytes where they are known, since
/// a file written again in place within one tick of the clock keeps its size and time; otherwise by its identity.
bool SameFile(const Stamp& expected, const Stamp& now, const std::string& path) {
    if (!expected.present || !now.present)
        return false;
    if (!expected.digest.empty()) {
        const ReadResult read = now.size == expected.size ? Read(path, expected.size) : ReadResult();
        return read && Digest(read.bytes) == expected.digest;
    }
    return now.device == expected.device && now.inode == expected.inode && now.size == expected.size &&
           now.modifiedSeconds == expected.modifiedSeconds && now.modifiedNanoseconds == expected.modifiedNanoseconds;
}

/// How what stands at a path differs from what was expected there; empty where it is the same, or where nothing
/// stands there that a write could cost.
std::string Difference(const Stamp& expected, const Stamp& now, const std::string& place) {
    if (now.link != expected.link) {
        if (expected.link.empty())
            return "a link stands there where there was none";
        return now.link.empty() ? "the link that stood there is gone"
                                : fmt::format("it is a link to {}, where it was a link to {}", now.link, expected.link);
    }
    if (!now.present)
        return "";
    if (!expected.present)
        return "a file stands there where there was none";
    if (SameFile(expected, now, place))
        return "";
    const bool sameFile = now.device == expected.device && now.inode == expected.inode;
    return sameFile ? "the file there was written again by another program" : "another file stands there";
}

/// What stands at a path that is not what was expected there, to be set aside before anything takes its place.
struct Change {
    std::string how;  ///< As in WriteResult; empty where nothing need be set aside.
    std::string what; ///< The path itself where its link changed, otherwise where its link ends.
    /// Why nothing may be written there, as where the folder is another; nothing is set aside then.
    std::string refusal;
};

Change ChangeAt(const std::string& path, const Place& place, const Stamp& expected) {
    if (!place.refusal.empty())
        return {}; // Set aside as a link that is not followed.
    const Stamp now = Look(path);
    if (now.link == expected.link)
        if (std::string refusal = FolderDifference(expected, place.path); !refusal.empty())
            return {.refusal = std::move(refusal)};
    Change change{Difference(expected, now, place.path), now.link != expected.link ? path : place.path};
    // A folder is not moved: the write fails on it, and costs nothing.
    if (std::error_code error;
        change.how.empty() || !Taken(change.what) || fs::is_directory(fs::symlink_status(change.what, error)))
        return {};
    return change;
}

/// Sets aside what changed, saying where in `aside`; why it could not, where it could not.
/// Keeps what stands at the path under the name that a file set aside takes, which `aside` then holds: as a second
/// name where the file system has them, so that it keeps a name whatever ends the write, and the new file takes the
/// first in one step; otherwise moved there, which `moved` tells. False where it cannot be kept.
bool KeepBeside(const std::string& path, std::string& aside, bool& moved) {
    aside = DamagedName(path);
    moved = false;
    if (linkat(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), 0) == 0)
        return true;
    moved = true;
    return KeepAside(path, aside);
}

std::string SetAsideChange(const Change& change, std::string& aside, bool& moved) {
    if (change.how.empty() || KeepBeside(change.what, aside, moved))
        return "";
    return "what stands there changed since it was read, and cannot be set aside: " + SystemReason();
}

ReadResult TooLarge(std::size_t mostBytes) {
    return {.status = ReadStatus::TooLarge, .reason = fmt::format("it is larger than {} bytes", mostBytes)};
}

/// What a path that is no regular file is, for a reader told why it cannot read it.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "it is a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "it is a device";
    if (S_ISFIFO(mode))
        return "it is a named pipe";
    if (S_ISSOCK(mode))
        return "it is a socket";
    return "it is no regular file";
}

/// The rest of a file, which its size says is `expected` bytes long, if it stays within `mostBytes` as it is read.
ReadResult ReadAll(const Descriptor& file, std::size_t expected, std::size_t mostBytes) {
    std::string bytes;
    try {
        bytes.reserve(expected);
        std::array<char, 65536> block;
        while (const ssize_t count = read(file.number, block.data(), block.size())) {
            if (count > 0)
                bytes.append(block.data(), static_cast<std::size_t>(count));
            else if (errno != EINTR)
                return SystemFailure();
            // A file may grow while it is read.
            if (bytes.size() > mostBytes)
                return TooLarge(mostBytes);
        }
    } catch (const std::bad_alloc&) {
        ReadResult result = Unreadable("there is not enough memory to read it");
        result.passing = true;
        return result;
    }
    return {ReadStatus::Ok, std::move(bytes)};
}

bool IsTemporaryName(std::string_view name, std::string_view of) {
    if (!name.starts_with(kTemporaryStart))
        return false;
    name.remove_prefix(kTemporaryStart.size());
    if (!name.starts_with(of) || !name.substr(of.size()).starts_with(kTemporaryMark))
        return false;
    const std::string_view letters = name.substr(of.size() + kTemporaryMark.size());
    return letters.size() == kTemporaryLetters &&
           std::ranges::all_of(letters, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

/// Puts a written temporary file in the place, once what must go first has been set aside; why it could not, where
/// it could not.
/// The identity of what stands at the path itself, links not followed.
Stamp LookHere(const std::string& path) {
    Stamp stamp;
    if (struct stat status{}; lstat(path.c_str(), &status) == 0)
        Identify(stamp, status);
    return stamp;
}

/// Renames without replacing anything; where the system cannot tell, as a plain rename.
bool RenameAsNew(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    return !Taken(to) && rename(from.c_str(), to.c_str()) == 0;
}

/// Puts the temporary file in the place of what was expected there. The two change places in one step, so that a
/// file that another program put there since the last look is found beside, and set aside rather than replaced unseen;
/// `changed` then says so. Where it cannot be set aside, it goes back, and the write fails.
std::string ExchangeInto(const std::string& temporary, const std::string& place, const Stamp& expected,
                         std::string& aside, std::string& changed) {
    if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, place.c_str(), RENAME_EXCHANGE) != 0) {
        if (errno == ENOENT)
            return RenameAsNew(temporary, place) ? "" : SystemReason();
        if (errno != EINVAL && errno != ENOSYS)
            return SystemReason();
        return rename(temporary.c_str(), place.c_str()) == 0 ? "" : SystemReason();
    }
    // A folder that stands in the file's place fails the write, and is not moved.
    if (struct stat status{}; lstat(temporary.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, place.c_str(), RENAME_EXCHANGE);
        return std::generic_category().message(EISDIR);
    }
    const Stamp replaced = LookHere(temporary);
    if (!replaced.present || SameFile(expected, replaced, temporary)) {
        unlink(temporary.c_str());
        return "";
    }
    changed = "another file took its place during the save";
    if (KeepAside(temporary, aside, place))
        return "";
    const std::string reason =
        "another file took its place during the save, and cannot be set aside: " + SystemReason();
    renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, place.c_str(), RENAME_EXCHANGE);
    return reason;
}

std::string PutInPlace(const std::string& temporary, const Place& place, const Change& change, const Stamp* expected,
                       WriteResult& result) {
    bool moved = false;
    if (std::string reason = SetAsideChange(change, result.setAside, moved); !reason.empty())
        return reason;
    if (!place.refusal.empty() && !KeepBeside(place.path, result.setAside, moved))
        return "the link there cannot be set aside: " + SystemReason();
    if (moved)
        return RenameAsNew(temporary, place.path) ? "" : "another file took its place during the save";
    if (!result.setAside.empty()) {
        if (rename(temporary.c_str(), place.path.c_str()) == 0)
            return "";
        // What was kept beside is still where it stood, and needs no second name.
        std::string reason = SystemReason();
        unlink(result.setAside.c_str());
        result.setAside.clear();
        return reason;
    }
    if (expected)
        return ExchangeInto(temporary, place.path, *expected, result.setAside, result.changed);
    return rename(temporary.c_str(), place.path.c_str()) == 0 ? "" : SystemReason();
}

/// Reads what the path's links end in, as Read does, leaving the stamp's link to the caller.
ReadResult ReadPlace(const Place& place, std::size_t mostBytes) {
    if (!place.refusal.empty())
        return {.status = ReadStatus::Unreadable, .reason = place.refusal, .unfollowedLink = place.refusal};
    // A device is not even opened. A pipe that takes the place of the file between the two looks is opened without
    // waiting for a writer, which it would do for ever.
    if (struct stat kind{}; stat(place.path.c_str(), &kind) == 0 && !S_ISREG(kind.st_mode))
        return Unreadable(KindOf(kind.st_mode));
    const Descriptor file(open(place.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    if (!file.IsOpen())
        return errno == ENOENT || errno == ENOTDIR ? ReadResult{} : SystemFailure();
    struct stat kind {};
    if (fstat(file.number, &kind) != 0)
        return SystemFailure();
    if (!S_ISREG(kind.st_mode))
        return Unreadable(KindOf(kind.st_mode));
    if (static_cast<std::uintmax_t>(kind.st_size) > mostBytes)
        return TooLarge(mostBytes);
    ReadResult result = ReadAll(file, static_cast<std::size_t>(kind.st_size), mostBytes);
    if (result)
        Identify(result.stamp, kind);
    return result;
}

/// The name for mkostemp of a write's temporary file beside the file it becomes.
std::string TemporaryPattern(const std::string& place) {
    const std::string folder = FolderOf(place);
    return fmt::format("{}/{}{}{}{}", folder, kTemporaryStart,
                       TemporaryStem(fs::path(place).filename().string(), folder), kTemporaryMark,
                       std::string(kTemporaryLetters, 'X'));
}

/// What a write put at the path: the file that it wrote, not what may have taken its place since.
Stamp StampOfWritten(const std::string& path, const Place& place, const struct stat& written, std::string_view bytes) {
    Stamp stamp{.link = place.refusal.empty() ? LinkOf(path, place) : ""};
    Identify(stamp, written);
    IdentifyFolder(stamp, place.path);
    stamp.digest = Digest(bytes);
    return stamp;
}

/// Fails the write where its folder is not there, making it first where that is asked.
bool CheckFolder(const std::string& path, const WriteOptions& options, WriteResult& result) {
    const std::string folder = FolderOf(path);
    if (options.createFolder) {
        if (const FolderResult made = CreateFolder(folder); !made)
            result = Failure(path, "its folder cannot be created: " + made.reason);
    } else if (struct stat status{}; stat(folder.c_str(), &status) != 0) {
        result = Failure(path, "its folder is not there: " + SystemReason());
    } else if (!S_ISDIR(status.st_mode)) {
        result = Failure(path, "its folder is not there: something that is no folder is there");
    }
    return result.error.empty();
}

} // namespace

ReadResult Read(const std::string& path, std::size_t mostBytes) {
    const Place place = PlaceOf(path);
    ReadResult result = ReadPlace(place, mostBytes);
    result.stamp.link = LinkOf(path, place);
    if (place.refusal.empty())
        IdentifyFolder(result.stamp, place.path);
    return result;
}

Stamp Look(const std::string& path) {
    const Place place = PlaceOf(path);
    Stamp stamp = LookHere(place.path);
    stamp.link = LinkOf(path, place);
    if (place.refusal.empty())
        IdentifyFolder(stamp, place.path);
    return stamp;
}

WriteResult Write(const std::string& path, std::string_view bytes, const WriteOptions& options) {
    WriteResult result;
    if (!CheckFolder(path, options, result))
        return result;
    // The new file takes the place of a followed link's target, so that the link stays; where the link itself is not
    // the one expected, it goes aside, and the file takes its place.
    Place place = PlaceOf(path);
    const Change before = options.expected ? ChangeAt(path, place, *options.expected) : Change();
    if (!before.refusal.empty())
        return Failure(path, before.refusal);
    if (before.what == path)
        place.path = path;
    const std::string folder = FolderOf(place.path);
    std::string temporary = TemporaryPattern(place.path);
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.IsOpen())
        return Failure(path, SystemReason());
    // A temporary file is made for the owner alone; the file it becomes keeps what it replaces open to as many.
    fchmod(file.number, before.how.empty() ? ModeOfReplacement(place) : ModeOfNewFile());
    result.unfollowedLink = place.refusal;
    struct stat written {};
    if (!WriteAll(file, bytes) || fsync(file.number) != 0 || fstat(file.number, &written) != 0) {
        result.reason = SystemReason();
    } else {
        // Looked at again at the last moment before the file takes its place.
        const Change change = options.expected ? ChangeAt(path, place, *options.expected) : Change();
        result.changed = change.how;
        result.reason = change.refusal;
        if (change.what == path && place.path != path)
            result.reason = "the link there changed during the save";
        if (result.reason.empty())
            result.reason = PutInPlace(temporary, place, change, options.expected, result);
    }
    if (result.reason.empty()) {
        SyncFolder(folder);
        result.stamp = StampOfWritten(path, place, written, bytes);
    } else {
        result.error = Failure(path, result.reason).error;
        unlink(temporary.c_str());
    }
    return result;
}

int RemoveLeftovers(const std::string& path) {
    int removed = 0;
    std::vector<std::string> places{path};
    if (const std::string target = PlaceOf(path).path; target != path)
        places.push_back(target);
    for (const fs::path place : places) {
        std::error_code error;
        const std::string name = TemporaryStem(place.filename().string(), FolderOf(place.string()));
        // Stepping with an error code, so that a folder that cannot be listed to the end stops the search quietly.
        for (fs::directory_iterator entry(place.parent_path(), error), end; !error && entry != end;
             entry.increment(error))
            if (std::error_code ignored; IsTemporaryName(entry->path().filename().string(), name) &&
                                         entry->is_regular_file(ignored) && !entry->is_symlink(ignored) &&
                                         fs::remove(entry->path(), ignored))
                ++removed;
    }
    return removed;
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

DeleteResult Delete(const std::string& path, const Stamp* expected) {
    DeleteResult result{.unfollowedLink = PlaceOf(path).refusal};
    if (expected) {
        const Change change = ChangeAt(path, PlaceOf(path), *expected);
        bool moved = false;
        if (!change.refusal.empty() || !SetAsideChange(change, result.setAside, moved).empty())
            return result;
        result.changed = change.how;
    }
    result.deleted = unlink(PlaceOf(path).path.c_str()) == 0 || errno == ENOENT;
    return result;
}

bool Move(const std::string& from, const std::string& to) {
    return RenameAsNew(from, to);
}

SetAsideResult SetAside(const std::string& path) {
    const Place place = PlaceOf(path);
    SetAsideResult result{.unfollowedLink = place.refusal};
    if (!Taken(place.path))
        result.nothingThere = true;
    else if (!KeepAside(place.path, result.aside))
        result.reason = SystemReason();
    return result;
}

SetAsideResult KeepCopy(const std::string& path) {
    const Place place = PlaceOf(path);
    if (!place.refusal.empty())
        return SetAside(path);
    SetAsideResult result;
    bool moved = false;
    if (!Taken(place.path))
        result.nothingThere = true;
    else if (KeepBeside(place.path, result.aside, moved))
        result.stillThere = !moved;
    else
        result.reason = SystemReason();
    return result;
}

std::string Digest(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
}

std::string FreeName(const std::function<std::string(int number)>& nameOf) {
    std::string name = nameOf(1);
    for (int number = 2; Taken(name); ++number)
        name = nameOf(number);
    return name;
}

FolderResult CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (std::error_code ignored; fs::is_directory(path, ignored))
        return {};
    return {error ? error.message() : "something that is no folder is there"};
}

std::string FolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

std::string UserDataFolder(const std::string& application) {
#if defined(__linux__) && !defined(__ANDROID__)
    // A folder for data, or a home, that is empty or relative counts as none, rather than put the files at the root
    // or wherever the game was started from.
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (!data || !fs::path(data).is_absolute())
        return home && fs::path(home).is_absolute() ? fmt::format("{}/.local/share/{}", home, application) : "";
#endif
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", application.c_str()), SDL_free);
    return path ? FolderOf(path.get()) : "";
}

} // namespace engine::Files
