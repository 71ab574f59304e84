#include "engine/system/Files.h"

#include "engine/system/FilesForTests.h"
#include "engine/system/Md5.h"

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
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <optional>
#include <random>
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
std::string_view KindThatIsNotFollowed(const std::string& end) {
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
    std::string whyNotFollowed; ///< Why the path's link is not followed; empty where it is, or where there is none.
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
    if (const std::string_view kind = KindThatIsNotFollowed(*end); !kind.empty())
        return {path, fmt::format("it is a link to {}, {}", kind, *end)};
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

/// What names made from a file's name carry of it within `room` bytes: the whole name, or where it is longer, its
/// start, cut where a character ends, and a mark of the whole, so that each name still makes names of its own.
std::string NameStem(std::string_view name, std::size_t room) {
    if (name.size() <= room)
        return std::string(name);
    // Where the room is too small even for the whole mark, as little of it as fits.
    const std::string mark = ("~" + Md5(name).substr(0, 8)).substr(0, room);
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

/// Renames without replacing anything; where the system cannot tell, as a plain rename.
bool RenameAsNew(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    return !Taken(to) && rename(from.c_str(), to.c_str()) == 0;
}

/// Sets aside what is at `path` under the name that a file set aside from `namedFor` takes; that name, or empty
/// where it cannot be moved.
std::string SetAsideAt(const std::string& path, const std::string& namedFor) {
    std::string aside = DamagedName(namedFor);
    return RenameAsNew(path, aside) ? aside : "";
}

mode_t ModeOfNewFile() {
    return 0666 & ~CurrentUmask();
}

/// The permissions of what a write replaces, where that is a file; otherwise those of a new file.
mode_t ModeOfReplacement(const Place& place) {
    struct stat status {};
    if (place.whyNotFollowed.empty() && stat(place.path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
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
LinkState LinkStateOf(const std::string& path, const Place& place) {
    if (!place.whyNotFollowed.empty())
        return {.whyNotFollowed = place.whyNotFollowed};
    return {.end = place.path == path ? "" : place.path};
}

/// A link state as a sentence says it.
std::string Describe(const LinkState& link) {
    return link.whyNotFollowed.empty() ? link.end : link.whyNotFollowed;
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
        return "its folder is not the one the game found there: it was moved, or removed and made again, or a link "
               "was put in its place, or the drive it was on was taken away";
    return "";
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
        bytes.reserve(std::min(expected, mostBytes));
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

/// The whole of an open file from its start, within `mostBytes`.
ReadResult ReadFromStart(const Descriptor& file, std::size_t mostBytes) {
    struct stat status {};
    if (fstat(file.number, &status) != 0 || lseek(file.number, 0, SEEK_SET) != 0)
        return SystemFailure();
    if (static_cast<std::uintmax_t>(status.st_size) > mostBytes)
        return TooLarge(mostBytes);
    return ReadAll(file, static_cast<std::size_t>(status.st_size), mostBytes);
}

/// How many bytes the caller's own test of meaning is given at most.
std::size_t MostBytesAsked(const Stamp& expected, const WriteOptions& options) {
    if (options.mostBytesAsked > 0)
        return options.mostBytesAsked;
    constexpr std::uint64_t kMargin = 65536;
    const std::uint64_t most = expected.size < (std::numeric_limits<std::uint64_t>::max() - kMargin) / 4
                                   ? 4 * expected.size + kMargin
                                   : std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::size_t>(std::min<std::uint64_t>(most, std::numeric_limits<std::size_t>::max()));
}

/// How large a file a write copies in full at most, where it cannot give it a second name.
std::size_t MostBytesCopied(const WriteOptions& options) {
    if (options.mostBytesCopied > 0)
        return options.mostBytesCopied;
    return options.expected ? MostBytesAsked(*options.expected, options) : std::numeric_limits<std::size_t>::max();
}

/// Reads again, once, what could not be read for a cause that may pass.
ReadResult ReadTwiceIfNeeded(const std::function<ReadResult(std::size_t)>& read, std::size_t most) {
    ReadResult bytes = read(most);
    return bytes || !bytes.passing ? bytes : read(most);
}

/// Why a file could not be read to tell whether it is the one expected, for a cause that may pass, even at a second
/// try; empty where it could, or failed for good.
std::string WhyNotTold(const ReadResult& bytes) {
    return !bytes && bytes.passing ? bytes.reason : "";
}

/// Whether the file that `now` stamps, whose bytes `read` gives within a bound, is the one expected: by its very bytes
/// where they are known, since a file written again in place within one tick of the clock keeps its size and time;
/// otherwise by its identity. Where it is not, the caller may still call it its own, by its meaning. `whyNotTold` says
/// why it could not be read to tell, where that may pass: it is then no other file, nor the expected one.
bool IsExpected(const Stamp& expected, const Stamp& now, const std::function<ReadResult(std::size_t)>& read,
                const WriteOptions* options, std::string& whyNotTold) {
    if (!expected.present || !now.present)
        return false;
    if (!expected.digest.empty()) {
        if (now.size == expected.size) {
            const ReadResult bytes = ReadTwiceIfNeeded(read, expected.size);
            if (bytes && Digest(bytes.bytes) == expected.digest)
                return true;
            if (whyNotTold = WhyNotTold(bytes); !whyNotTold.empty())
                return false;
        }
    } else if (now.device == expected.device && now.inode == expected.inode && now.size == expected.size &&
               now.modifiedSeconds == expected.modifiedSeconds &&
               now.modifiedNanoseconds == expected.modifiedNanoseconds) {
        return true;
    }
    if (!options || !options->sameMeaning)
        return false;
    const ReadResult bytes = ReadTwiceIfNeeded(read, MostBytesAsked(expected, *options));
    whyNotTold = WhyNotTold(bytes);
    return bytes && options->sameMeaning(bytes.bytes);
}

/// The same, of the file at a path.
bool IsExpectedAt(const Stamp& expected, const Stamp& now, const std::string& path, const WriteOptions* options,
                  std::string& whyNotTold) {
    return IsExpected(
        expected, now, [&](std::size_t most) { return Read(path, most); }, options, whyNotTold);
}

/// How what stands at a path differs from what was expected there; empty where it is the same, or where nothing
/// stands there that a write could cost.
std::string Difference(const Stamp& expected, const Stamp& now, const std::string& place, const WriteOptions* options,
                       std::string& whyNotTold) {
    if (now.link != expected.link) {
        if (expected.link == LinkState())
            return "a link stands there where there was none";
        return now.link == LinkState() ? "the link that stood there is gone"
                                       : fmt::format("it is a link to {}, where it was a link to {}",
                                                     Describe(now.link), Describe(expected.link));
    }
    if (!now.present)
        return "";
    if (!expected.present)
        return "a file stands there where there was none";
    if (IsExpectedAt(expected, now, place, options, whyNotTold) || !whyNotTold.empty())
        return "";
    const bool sameFile = now.device == expected.device && now.inode == expected.inode;
    return sameFile ? "the file there was written again by another program" : "another file stands there";
}

/// Why a write or a delete leaves the file as it is where it cannot be read to tell whether it is the expected one.
std::string CannotTell(const std::string& reason) {
    return "the file there cannot be read to tell whether it is the one the game read or wrote, and is left as it "
           "is: " +
           reason;
}

/// What stands at a path that is not what was expected there, of which a copy is kept before anything takes its
/// place.
struct Change {
    std::string how;  ///< As in WriteResult; empty where nothing need be kept.
    std::string what; ///< The path itself where its link changed, otherwise where its link ends.
    /// Why nothing may be written there, as where the folder is another; nothing is kept then.
    std::string whyNotWritten;
};

/// The identity of what stands at the path itself, links not followed.
Stamp LookHere(const std::string& path) {
    Stamp stamp;
    if (struct stat status{}; lstat(path.c_str(), &status) == 0)
        Identify(stamp, status);
    return stamp;
}

Change ChangeAt(const std::string& path, const Place& place, const Stamp& expected, const WriteOptions* options) {
    if (!place.whyNotFollowed.empty())
        return {}; // A copy of the link is kept as of a link that is not followed.
    const Stamp now = Look(path);
    if (now.link == expected.link)
        if (std::string why = FolderDifference(expected, place.path); !why.empty())
            return {.whyNotWritten = std::move(why)};
    std::string whyNotTold;
    Change change{Difference(expected, now, place.path, options, whyNotTold),
                  now.link != expected.link ? path : place.path};
    if (!whyNotTold.empty())
        return {.whyNotWritten = CannotTell(whyNotTold)};
    // A folder is not moved, not even for an instant that a kill could make lasting: the write fails on it before
    // any exchange of names, and costs nothing.
    if (std::error_code error; fs::is_directory(fs::symlink_status(change.what, error)))
        return {.whyNotWritten = "it is a folder, which a save does not move"};
    if (change.how.empty() || !Taken(change.what))
        return {};
    return change;
}

/// The name for mkostemp of a write's temporary file beside the file it becomes.
std::string TemporaryPattern(const std::string& place) {
    const std::string folder = FolderOf(place);
    return fmt::format("{}/{}{}{}{}", folder, kTemporaryStart,
                       TemporaryStem(fs::path(place).filename().string(), folder), kTemporaryMark,
                       std::string(kTemporaryLetters, 'X'));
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

std::function<void(ForTests::WriteStep, const std::string&)>& StepActor() {
    static std::function<void(ForTests::WriteStep, const std::string&)> act;
    return act;
}

void BeforeStep(ForTests::WriteStep step, const std::string& place) {
    if (const auto& act = StepActor())
        act(step, place);
}

/// Removes a file that this write made, and only that: where another has taken its name since, it stays.
void RemoveOwn(const std::string& path, const struct stat& made) {
    if (struct stat now{}; lstat(path.c_str(), &now) == 0 && now.st_dev == made.st_dev && now.st_ino == made.st_ino)
        unlink(path.c_str());
}

/// Whether two open files hold the same bytes.
bool SameBytes(const Descriptor& one, const Descriptor& other) {
    if (lseek(one.number, 0, SEEK_SET) != 0 || lseek(other.number, 0, SEEK_SET) != 0)
        return false;
    std::array<char, 65536> a, b;
    for (;;) {
        const ssize_t got = read(one.number, a.data(), a.size());
        if (got < 0)
            return false;
        for (ssize_t matched = 0; matched < got;) {
            const ssize_t more = read(other.number, b.data() + matched, static_cast<std::size_t>(got - matched));
            if (more <= 0)
                return false;
            matched += more;
        }
        if (got == 0)
            return read(other.number, b.data(), 1) == 0;
        if (std::memcmp(a.data(), b.data(), static_cast<std::size_t>(got)) != 0)
            return false;
    }
}

/// Copies all that an open file holds into another, and makes it durable.
bool CopyInto(const Descriptor& from, const Descriptor& to) {
    if (lseek(from.number, 0, SEEK_SET) != 0)
        return false;
    std::array<char, 65536> block;
    for (;;) {
        const ssize_t got = read(from.number, block.data(), block.size());
        if (got == 0)
            return fsync(to.number) == 0;
        if (got < 0 || !WriteAll(to, std::string_view(block.data(), static_cast<std::size_t>(got))))
            return false;
    }
}

/// A copy kept of what stood at a path: the very file under a second name, or what it held.
struct Kept {
    std::string name;      ///< Where it was kept; empty where it could not be.
    std::string reason;    ///< Why it could not be, in the system's words.
    struct stat status {}; ///< Of the kept name.
    bool sameFile = false; ///< A second name of the very file, not a copy.
    bool tooLarge = false; ///< It could only be copied, and is larger than the bound on a copy.
};

/// Keeps a copy of what stands at `path` under the name that a file set aside takes, leaving it in place: as a
/// second name where the file system has them, so that it keeps a name whatever ends the write; otherwise written in
/// full beside it, and given that name only then, so that a copy cut short is a leftover, not a kept file.
Kept KeepCopyAt(const std::string& path, std::uintmax_t mostBytesCopied = std::numeric_limits<std::uintmax_t>::max()) {
    Kept kept{.name = DamagedName(path)};
    if (linkat(AT_FDCWD, path.c_str(), AT_FDCWD, kept.name.c_str(), 0) == 0) {
        kept.sameFile = lstat(kept.name.c_str(), &kept.status) == 0;
        return kept;
    }
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        kept = {.reason = SystemReason()};
        return kept;
    }
    if (S_ISLNK(status.st_mode)) {
        std::error_code error;
        const fs::path target = fs::read_symlink(path, error);
        if (error || symlink(target.c_str(), kept.name.c_str()) != 0 || lstat(kept.name.c_str(), &kept.status) != 0)
            kept = {.reason = error ? error.message() : SystemReason()};
        return kept;
    }
    if (S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) > mostBytesCopied) {
        kept = {.reason = fmt::format("it is larger than {} bytes", mostBytesCopied), .tooLarge = true};
        return kept;
    }
    const Descriptor from(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    std::string copy = TemporaryPattern(path);
    const Descriptor to(from.IsOpen() && S_ISREG(status.st_mode) ? mkostemp(copy.data(), O_CLOEXEC) : -1);
    if (!to.IsOpen()) {
        kept = {.reason = from.IsOpen() && !S_ISREG(status.st_mode) ? KindOf(status.st_mode) : SystemReason()};
        return kept;
    }
    fchmod(to.number, status.st_mode & 0777);
    struct stat made {};
    if (!CopyInto(from, to) || fstat(to.number, &made) != 0 || !RenameAsNew(copy, kept.name)) {
        kept = {.reason = SystemReason()};
        unlink(copy.c_str());
        return kept;
    }
    kept.status = made;
    return kept;
}

/// What a write may drop once the new file has taken its place: the file that the caller expected there, or one of
/// which a copy is kept.
struct Droppable {
    const Stamp* expected = nullptr;
    const WriteOptions* options = nullptr;
    const Kept* kept = nullptr;
};

/// What stood at a place, held open while a write decides whether it may drop it: under a lease where the system
/// gives one, so that no program has it open for writing while it is looked at, and any that opens it for writing
/// since is known. A program that opened it before, and writes after the look, would write into a dropped file.
class Held {
public:
    explicit Held(const std::string& path) : present(lstat(path.c_str(), &status) == 0), file(OpenFile(path)) {
        // Anything but a file is never opened: a device might act on it.
        if (!file.IsOpen() || fstat(file.number, &status) != 0 || !S_ISREG(status.st_mode))
            return;
        // Told by the state of the lease, never by a signal: the one sent by default would end the game. Until the
        // owner is taken away, one that is ignored by default stands in.
        fcntl(file.number, F_SETSIG, SIGURG);
        if (fcntl(file.number, F_SETLEASE, F_RDLCK) == 0) {
            lease = Lease::Held;
            fcntl(file.number, F_SETOWN, 0);
        } else {
            lease = errno == EAGAIN ? Lease::OpenForWriting : Lease::None;
        }
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    /// No program has had it open for writing since it was held, as far as the system tells.
    bool Unwritten() const {
        return lease == Lease::None || (lease == Lease::Held && fcntl(file.number, F_GETLEASE) == F_RDLCK);
    }
    bool IsRegular() const { return file.IsOpen() && S_ISREG(status.st_mode); }
    bool IsLink() const { return present && S_ISLNK(status.st_mode); }
    bool IsFolder() const { return present && S_ISDIR(status.st_mode); }
    /// It still has this name.
    bool NamedAt(const std::string& path) const {
        struct stat now {};
        return lstat(path.c_str(), &now) == 0 && now.st_dev == status.st_dev && now.st_ino == status.st_ino;
    }

    /// Why the file there could not be opened, for a cause that may pass at another try; empty where it could.
    std::string WhyNotOpened() const { return IsPassing(openError) ? std::generic_category().message(openError) : ""; }

    struct stat status {};
    int openError = 0;
    const bool present;
    const Descriptor file;

private:
    enum class Lease { None, Held, OpenForWriting };

    int OpenFile(const std::string& path) {
        if (!present || !S_ISREG(status.st_mode))
            return -1;
        const int number = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        openError = number < 0 ? errno : 0;
        return number;
    }

    Lease lease = Lease::None;
};

/// Holds what stands at a path, opening it again once where that failed for a cause that may pass.
void HoldAt(std::optional<Held>& held, const std::string& path) {
    held.emplace(path);
    if (!held->WhyNotOpened().empty())
        held.emplace(path);
}

/// Whether what was held may be dropped: always where it is nothing or has the kept name too; so long as no program
/// writes it where it is a copy of what is kept, or the file expected; otherwise never. Where it cannot be read to
/// tell whether it is the file expected, for a cause that may pass, it is none of these, and `whyNotTold` says why.
enum class Verdict { Keep, Drop, DropIfUnwritten, CannotTell };

Verdict Judge(const Held& held, const Droppable& may, const std::string& heldAt, std::string& whyNotTold) {
    if (!held.present)
        return Verdict::Drop;
    if (may.kept) {
        const struct stat& kept = may.kept->status;
        if (held.status.st_dev == kept.st_dev && held.status.st_ino == kept.st_ino)
            return Verdict::Drop;
        if (held.IsLink() && S_ISLNK(kept.st_mode)) {
            std::error_code one, other;
            const bool same = fs::read_symlink(heldAt, one) == fs::read_symlink(may.kept->name, other);
            return same && !one && !other ? Verdict::Drop : Verdict::Keep;
        }
        const Descriptor copy(open(may.kept->name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        const bool same = held.IsRegular() && held.Unwritten() && copy.IsOpen() && SameBytes(held.file, copy);
        return same ? Verdict::DropIfUnwritten : Verdict::Keep;
    }
    if (!may.expected)
        return Verdict::Drop;
    if (whyNotTold = held.WhyNotOpened(); !whyNotTold.empty())
        return Verdict::CannotTell;
    if (!held.IsRegular() || !held.Unwritten())
        return Verdict::Keep;
    Stamp now;
    Identify(now, held.status);
    const bool expected = IsExpected(
        *may.expected, now, [&](std::size_t most) { return ReadFromStart(held.file, most); }, may.options, whyNotTold);
    if (!whyNotTold.empty())
        return Verdict::CannotTell;
    return expected ? Verdict::DropIfUnwritten : Verdict::Keep;
}

/// Why a write keeps what it replaced, as the player is told: where a program had it open for writing, that is the
/// cause whatever it holds, since the program may still write into it once it is replaced.
std::string WhyKept(const Held& held) {
    return held.IsRegular() && !held.Unwritten()
               ? "a program had it open for writing during the save, and may still write into it"
               : "another file took its place during the save";
}

/// Adds a name under which a file was kept to those of the write.
void AddKept(std::string& setAside, const std::string& name) {
    setAside = setAside.empty() ? name : setAside + " and " + name;
}

/// Settles what came out of the place into the temporary name when the new file went in: dropped where it may be,
/// otherwise set aside. Where it can be neither, it goes back, and the write fails; where it cannot even go back, it
/// stays under the temporary name, which the write then leaves, and says so.
std::string SettleReplaced(const std::string& temporary, const std::string& place, const Droppable& may,
                           WriteResult& result) {
    std::optional<Held> holding;
    HoldAt(holding, temporary);
    const Held& held = *holding;
    std::string whyNotTold;
    const Verdict verdict = Judge(held, may, temporary, whyNotTold);
    BeforeStep(ForTests::WriteStep::AfterReplaced, place);
    // What cannot be told from the file expected goes back, and the write fails; where it cannot, it is kept.
    if (verdict == Verdict::CannotTell &&
        renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, place.c_str(), RENAME_EXCHANGE) == 0)
        return CannotTell(whyNotTold);
    // A program that opened it for writing between the look and now is known by the lease.
    const bool drop = verdict == Verdict::Drop || (verdict == Verdict::DropIfUnwritten && held.Unwritten());
    if (drop && (!held.present || (held.NamedAt(temporary) && unlink(temporary.c_str()) == 0)))
        return "";
    if (result.changed.empty())
        result.changed = verdict == Verdict::CannotTell
                             ? "it could not be read to tell whether it was the game's own file: " + whyNotTold
                             : WhyKept(held);
    if (const std::string aside = SetAsideAt(temporary, place); !aside.empty()) {
        AddKept(result.setAside, aside);
        return "";
    }
    const std::string reason =
        "another file took its place during the save, and cannot be set aside: " + SystemReason();
    if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, place.c_str(), RENAME_EXCHANGE) == 0)
        return reason;
    return fmt::format("{}; nor can it be put back, and it stays as {}", reason, temporary);
}

/// Where the file system cannot exchange two names: what stands there is held and looked at, a copy of it is kept
/// where it may not be dropped, and the new file replaces it. What another program puts there in the last instant
/// before the replacement is replaced unseen.
std::string ReplaceHolding(const std::string& temporary, const std::string& place, const Droppable& may,
                           WriteResult& result) {
    std::optional<Held> holding;
    HoldAt(holding, place);
    const Held& held = *holding;
    if (!held.present)
        return RenameAsNew(temporary, place) ? "" : SystemReason();
    if (held.IsFolder())
        return std::generic_category().message(EISDIR);
    Kept kept;
    std::string whyNotTold;
    const Verdict verdict = Judge(held, may, place, whyNotTold);
    if (verdict == Verdict::CannotTell)
        return CannotTell(whyNotTold);
    if (verdict == Verdict::Keep) {
        kept = KeepCopyAt(place);
        if (kept.name.empty())
            return "another file took its place during the save, and no copy of it can be kept: " + kept.reason;
        if (result.changed.empty())
            result.changed = WhyKept(held);
        AddKept(result.setAside, kept.name);
    }
    BeforeStep(ForTests::WriteStep::AfterReplaced, place);
    if (rename(temporary.c_str(), place.c_str()) != 0)
        return SystemReason();
    if (verdict != Verdict::DropIfUnwritten || held.Unwritten())
        return "";
    // Written by another program since it was looked at: what it holds now is kept.
    std::string copy = TemporaryPattern(place);
    const Descriptor to(mkostemp(copy.data(), O_CLOEXEC));
    const std::string aside = DamagedName(place);
    if (!to.IsOpen() || !CopyInto(held.file, to) || !RenameAsNew(copy, aside)) {
        unlink(copy.c_str());
        return "another program wrote the file during the save, and no copy of it can be kept: " + SystemReason();
    }
    if (result.changed.empty())
        result.changed = WhyKept(held);
    AddKept(result.setAside, aside);
    return "";
}

/// Puts the new file in the place of what stands there. The two change places in one step, so that what is replaced
/// is found beside, under the temporary name, and looked at there: a file that another program put there since the
/// last look is set aside rather than replaced unseen.
std::string ExchangeInto(const std::string& temporary, const std::string& place, const Droppable& may,
                         WriteResult& result) {
    BeforeStep(ForTests::WriteStep::Exchange, place);
    if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, place.c_str(), RENAME_EXCHANGE) != 0) {
        if (errno == ENOENT)
            return RenameAsNew(temporary, place) ? "" : SystemReason();
        if (errno != EINVAL && errno != ENOSYS)
            return SystemReason();
        return ReplaceHolding(temporary, place, may, result);
    }
    // A folder that stands in the file's place fails the write, and is not moved.
    if (struct stat status{}; lstat(temporary.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, place.c_str(), RENAME_EXCHANGE) != 0)
            return fmt::format("a folder took its place during the save, and stays as {}", temporary);
        return std::generic_category().message(EISDIR);
    }
    return SettleReplaced(temporary, place, may, result);
}

/// Puts a written temporary file in the place, once a copy is kept of what may not be lost; why it could not, where
/// it could not.
std::string PutInPlace(const std::string& temporary, const Place& place, const Change& change,
                       const WriteOptions& options, WriteResult& result) {
    // What was expected there may be replaced; anything else only once a copy of it is kept.
    Kept kept;
    if (!change.how.empty() || !place.whyNotFollowed.empty()) {
        kept = change.how.empty() ? KeepCopyAt(place.path) : KeepCopyAt(change.what, MostBytesCopied(options));
        if (kept.tooLarge) {
            // Set aside by its name, and the new file takes the empty place: a write ended in between leaves it kept,
            // and the new file whole beside the place, which the next start puts there.
            const std::string aside = SetAsideAt(change.what, change.what);
            if (aside.empty())
                return "what stands there changed since it was read, and can be neither copied nor set aside: " +
                       SystemReason();
            AddKept(result.setAside, aside);
        } else if (kept.name.empty()) {
            return change.how.empty()
                       ? "the link there cannot be kept: " + kept.reason
                       : "what stands there changed since it was read, and no copy of it can be kept: " + kept.reason;
        } else {
            AddKept(result.setAside, kept.name);
        }
    }
    if (!options.expected && kept.name.empty()) {
        BeforeStep(ForTests::WriteStep::Exchange, place.path);
        return rename(temporary.c_str(), place.path.c_str()) == 0 ? "" : SystemReason();
    }
    const Droppable may{.expected = options.expected, .options = &options, .kept = kept.name.empty() ? nullptr : &kept};
    return ExchangeInto(temporary, place.path, may, result);
}

/// Reads what the path's links end in, as Read does, leaving the stamp's link to the caller.
ReadResult ReadPlace(const Place& place, std::size_t mostBytes) {
    if (!place.whyNotFollowed.empty())
        return {
            .status = ReadStatus::Unreadable, .reason = place.whyNotFollowed, .unfollowedLink = place.whyNotFollowed};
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

/// What a write put at the path: the file that it wrote, not what may have taken its place since.
Stamp StampOfWritten(const std::string& path, const Place& place, const struct stat& written, std::string_view bytes) {
    Stamp stamp{.link = place.whyNotFollowed.empty() ? LinkStateOf(path, place) : LinkState()};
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

/// The leftovers of writes to a place, newest first.
std::vector<fs::path> LeftoversOf(const fs::path& place) {
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    std::error_code error;
    const std::string name = TemporaryStem(place.filename().string(), FolderOf(place.string()));
    // Stepping with an error code, so that a folder that cannot be listed to the end stops the search quietly.
    for (fs::directory_iterator entry(place.parent_path(), error), end; !error && entry != end; entry.increment(error))
        if (std::error_code ignored; IsTemporaryName(entry->path().filename().string(), name) &&
                                     entry->is_regular_file(ignored) && !entry->is_symlink(ignored))
            found.emplace_back(entry->last_write_time(ignored), entry->path());
    std::ranges::sort(found, std::greater<>());
    std::vector<fs::path> paths;
    for (auto& [time, path] : found)
        paths.push_back(std::move(path));
    return paths;
}

/// A name for a write's temporary file beside the place that nothing has yet; empty where none was found.
std::string FreeTemporaryName(const std::string& place) {
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    for (int tries = 0; tries < 100; ++tries) {
        std::string name = TemporaryPattern(place);
        for (std::size_t at = name.size() - kTemporaryLetters; at < name.size(); ++at)
            name[at] = kLetters[random() % kLetters.size()];
        if (!Taken(name))
            return name;
    }
    return "";
}

/// Deletes the expected file at a place: takes what stands there away under a name of the delete's own first, so that
/// what is looked at is what goes; anything else is set aside, or where it cannot be, put back.
void TakeAway(const std::string& place, const Stamp& expected, DeleteResult& result) {
    // A folder is not moved, nor removed: the delete fails on it.
    if (std::error_code error; fs::is_directory(fs::symlink_status(place, error)))
        return;
    const std::string taken = FreeTemporaryName(place);
    if (taken.empty() || !RenameAsNew(place, taken)) {
        result.deleted = !Taken(place);
        return;
    }
    std::optional<Held> holding;
    HoldAt(holding, taken);
    const Held& held = *holding;
    std::string whyNotTold;
    const Verdict verdict =
        held.IsFolder() ? Verdict::CannotTell : Judge(held, {.expected = &expected}, taken, whyNotTold);
    // A folder, or what cannot be told from the file expected, goes back, and the delete fails.
    if (verdict == Verdict::CannotTell && RenameAsNew(taken, place))
        return;
    const bool drop = verdict == Verdict::Drop || (verdict == Verdict::DropIfUnwritten && held.Unwritten());
    if (drop && (!held.present || (held.NamedAt(taken) && unlink(taken.c_str()) == 0))) {
        SyncFolder(FolderOf(place));
        result.deleted = !Taken(place);
        return;
    }
    result.changed = "another file took its place, or another program wrote it, during the delete";
    if (std::string aside = SetAsideAt(taken, place); !aside.empty()) {
        result.setAside = std::move(aside);
        result.deleted = !Taken(place);
    } else if (!RenameAsNew(taken, place)) {
        // Kept all the same: the next start finds it whole beside the place.
        result.setAside = taken;
    }
}

/// What a leftover is worth beside the file that stands at its place.
enum class LeftoverWorth { Nothing, OnlyCopy, Other, Unknown };

LeftoverWorth WorthOf(const ReadResult& leftover, const std::string& place,
                      const std::function<bool(std::string_view bytes)>& isWhole, std::size_t mostBytes,
                      const std::function<bool(std::string_view, std::string_view)>& same) {
    if (!leftover)
        // Too large or closed to the game, it may still be another program's file; a read error may pass.
        return leftover.passing ? LeftoverWorth::Unknown : LeftoverWorth::Other;
    if (!isWhole(leftover.bytes))
        return LeftoverWorth::Nothing;
    if (!Taken(place))
        return LeftoverWorth::OnlyCopy;
    const ReadResult standing = Read(place, mostBytes);
    if (!standing)
        return standing.passing ? LeftoverWorth::Unknown : LeftoverWorth::Other;
    const bool sameAsStanding = standing.bytes == leftover.bytes || (same && same(leftover.bytes, standing.bytes));
    return sameAsStanding ? LeftoverWorth::Nothing : LeftoverWorth::Other;
}

/// Removes, puts in place or sets aside one leftover of a write to `place`, as RemoveLeftovers tells.
void SettleLeftover(const std::string& leftover, const std::string& place,
                    const std::function<bool(std::string_view bytes)>& isWhole, std::size_t mostBytes,
                    const std::function<bool(std::string_view, std::string_view)>& same, LeftoversResult& result) {
    const LeftoverWorth worth =
        isWhole ? WorthOf(Read(leftover, mostBytes), place, isWhole, mostBytes, same) : LeftoverWorth::Nothing;
    if (worth == LeftoverWorth::Nothing) {
        if (std::error_code ignored; fs::remove(leftover, ignored))
            ++result.removed;
    } else if (worth == LeftoverWorth::OnlyCopy && RenameAsNew(leftover, place)) {
        SyncFolder(FolderOf(place));
        result.putInPlace = leftover;
    } else if (worth != LeftoverWorth::Unknown) {
        if (std::string aside = SetAsideAt(leftover, place); !aside.empty()) {
            SyncFolder(FolderOf(place));
            result.setAside.push_back(std::move(aside));
        }
    }
}

} // namespace

namespace ForTests {

void ActBetweenSteps(std::function<void(WriteStep step, const std::string& place)> act) {
    StepActor() = std::move(act);
}

} // namespace ForTests

ReadResult Read(const std::string& path, std::size_t mostBytes) {
    const Place place = PlaceOf(path);
    ReadResult result = ReadPlace(place, mostBytes);
    result.stamp.link = LinkStateOf(path, place);
    if (place.whyNotFollowed.empty())
        IdentifyFolder(result.stamp, place.path);
    return result;
}

Stamp Look(const std::string& path) {
    const Place place = PlaceOf(path);
    Stamp stamp = LookHere(place.path);
    stamp.link = LinkStateOf(path, place);
    if (place.whyNotFollowed.empty())
        IdentifyFolder(stamp, place.path);
    return stamp;
}

WriteResult Write(const std::string& path, std::string_view bytes, const WriteOptions& options) {
    WriteResult result;
    if (!CheckFolder(path, options, result))
        return result;
    // The new file takes the place of a followed link's target, so that the link stays; where the link itself is not
    // the one expected, a copy of it is kept, and the file takes its place.
    Place place = PlaceOf(path);
    const Change before = options.expected ? ChangeAt(path, place, *options.expected, &options) : Change();
    if (!before.whyNotWritten.empty())
        return Failure(path, before.whyNotWritten);
    if (before.what == path)
        place.path = path;
    const std::string folder = FolderOf(place.path);
    std::string temporary = TemporaryPattern(place.path);
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    struct stat made {};
    if (!file.IsOpen() || fstat(file.number, &made) != 0)
        return Failure(path, SystemReason());
    // A temporary file is made for the owner alone; the file it becomes keeps what it replaces open to as many.
    fchmod(file.number, before.how.empty() ? ModeOfReplacement(place) : ModeOfNewFile());
    result.unfollowedLink = place.whyNotFollowed;
    struct stat written {};
    if (!WriteAll(file, bytes) || fsync(file.number) != 0 || fstat(file.number, &written) != 0) {
        result.reason = SystemReason();
    } else {
        BeforeStep(ForTests::WriteStep::LastLook, place.path);
        // Looked at again at the last moment before the file takes its place.
        const Change change = options.expected ? ChangeAt(path, place, *options.expected, &options) : Change();
        result.changed = change.how;
        result.reason = change.whyNotWritten;
        if (change.what == path && place.path != path)
            result.reason = "the link there changed during the save";
        if (result.reason.empty())
            result.reason = PutInPlace(temporary, place, change, options, result);
    }
    if (result.reason.empty()) {
        SyncFolder(folder);
        result.stamp = StampOfWritten(path, place, written, bytes);
    } else {
        result.error = Failure(path, result.reason).error;
        RemoveOwn(temporary, made);
    }
    return result;
}

LeftoversResult RemoveLeftovers(const std::string& path, const std::function<bool(std::string_view bytes)>& isWhole,
                                std::size_t mostBytes,
                                const std::function<bool(std::string_view leftover, std::string_view standing)>& same) {
    LeftoversResult result;
    std::vector<std::string> places{path};
    if (const std::string target = PlaceOf(path).path; target != path)
        places.push_back(target);
    for (const fs::path place : places)
        for (const fs::path& leftover : LeftoversOf(place))
            SettleLeftover(leftover.string(), place.string(), isWhole, mostBytes, same, result);
    return result;
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

DeleteResult Delete(const std::string& path, const Stamp* expected) {
    const Place place = PlaceOf(path);
    DeleteResult result{.unfollowedLink = place.whyNotFollowed};
    if (expected) {
        const Change change = ChangeAt(path, place, *expected, nullptr);
        if (!change.whyNotWritten.empty())
            return result;
        if (!change.how.empty()) {
            result.setAside = SetAsideAt(change.what, change.what);
            result.changed = result.setAside.empty() ? "" : change.how;
            // What is set aside is gone, and nothing else is removed: where it was the link, its new end stays.
            result.deleted = !result.setAside.empty() && !Taken(change.what);
            return result;
        }
    }
    BeforeStep(ForTests::WriteStep::Delete, place.path);
    if (!expected || !place.whyNotFollowed.empty()) {
        result.deleted = unlink(place.path.c_str()) == 0 || errno == ENOENT;
        return result;
    }
    TakeAway(place.path, *expected, result);
    return result;
}

bool Move(const std::string& from, const std::string& to) {
    return RenameAsNew(from, to);
}

SetAsideResult SetAside(const std::string& path) {
    const Place place = PlaceOf(path);
    SetAsideResult result{.unfollowedLink = place.whyNotFollowed};
    if (!Taken(place.path))
        result.nothingThere = true;
    else if (result.aside = SetAsideAt(place.path, place.path); result.aside.empty())
        result.reason = SystemReason();
    return result;
}

SetAsideResult KeepCopy(const std::string& path) {
    const Place place = PlaceOf(path);
    if (!place.whyNotFollowed.empty())
        return SetAside(path);
    SetAsideResult result;
    if (!Taken(place.path)) {
        result.nothingThere = true;
        return result;
    }
    const Kept kept = KeepCopyAt(place.path);
    result.aside = kept.name;
    result.reason = kept.reason;
    result.stillThere = !kept.name.empty();
    return result;
}

std::string Digest(std::string_view bytes) {
    return Md5(bytes);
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
