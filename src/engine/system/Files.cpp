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

/// The path that the links at a path end in, without asking what is there; none for a circle or a link that cannot
/// be read.
std::optional<std::string> LinkEnd(std::string path) {
    for (int links = 0; links <= kMostLinks; ++links) {
        std::error_code error;
        const fs::path link(path);
        if (!fs::is_symlink(fs::symlink_status(link, error)))
            return path;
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
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error)))
        return {path, ""};
    const std::optional<std::string> end = LinkEnd(path);
    if (!end)
        return {path, "its links go round in a circle"};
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

/// Whether anything has this name, a link that leads nowhere too.
bool Taken(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

/// The name that a file set aside from this path takes.
std::string DamagedName(const std::string& path) {
    return FreeName(
        [&path](int number) { return number == 1 ? path + ".damaged" : fmt::format("{}.damaged{}", path, number); });
}

/// Moves what is at the path to the name that a file set aside takes, which `aside` then holds; false where it cannot.
bool KeepAside(const std::string& path, std::string& aside) {
    aside = DamagedName(path);
    if (Move(path, aside))
        return true;
    aside.clear();
    return false;
}

/// The permissions of what a write replaces, where that is a file; otherwise those of a new file.
mode_t ModeOfReplacement(const Place& place) {
    struct stat status {};
    if (place.refusal.empty() && stat(place.path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        return status.st_mode & 0777;
    return 0666 & ~CurrentUmask();
}

/// Why the folder is not there after trying to make it; empty where it is.
std::string FolderProblem(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (std::error_code ignored; fs::is_directory(folder, ignored))
        return "";
    return error ? error.message() : "something that is no folder is there";
}

ReadResult Unreadable(std::string reason) {
    return {.status = ReadStatus::Unreadable, .reason = std::move(reason)};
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
                return Unreadable(SystemReason());
            // A file may grow while it is read.
            if (bytes.size() > mostBytes)
                return TooLarge(mostBytes);
        }
    } catch (const std::bad_alloc&) {
        return Unreadable("there is not enough memory to read it");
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

} // namespace

ReadResult Read(const std::string& path, std::size_t mostBytes) {
    const Place place = PlaceOf(path);
    if (!place.refusal.empty())
        return {.status = ReadStatus::Unreadable, .reason = place.refusal, .unfollowedLink = place.refusal};
    // A device is not even opened. A pipe that takes the place of the file between the two looks is opened without
    // waiting for a writer, which it would do for ever.
    if (struct stat kind{}; stat(place.path.c_str(), &kind) == 0 && !S_ISREG(kind.st_mode))
        return Unreadable(KindOf(kind.st_mode));
    const Descriptor file(open(place.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    if (!file.IsOpen())
        return errno == ENOENT || errno == ENOTDIR ? ReadResult{} : Unreadable(SystemReason());
    struct stat kind {};
    if (fstat(file.number, &kind) != 0)
        return Unreadable(SystemReason());
    if (!S_ISREG(kind.st_mode))
        return Unreadable(KindOf(kind.st_mode));
    if (static_cast<std::uintmax_t>(kind.st_size) > mostBytes)
        return TooLarge(mostBytes);
    return ReadAll(file, static_cast<std::size_t>(kind.st_size), mostBytes);
}

WriteResult Write(const std::string& path, std::string_view bytes) {
    if (const std::string problem = FolderProblem(FolderOf(path)); !problem.empty())
        return Failure(path, "its folder cannot be created: " + problem);
    // The new file takes the place of a followed link's target, so that the link stays.
    const Place place = PlaceOf(path);
    const fs::path target(place.path);
    std::string temporary =
        fmt::format("{}/{}{}{}{}", FolderOf(place.path), kTemporaryStart, target.filename().string(), kTemporaryMark,
                    std::string(kTemporaryLetters, 'X'));
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.IsOpen())
        return Failure(path, SystemReason());
    // A temporary file is made for the owner alone; the file it becomes keeps what it replaces open to as many.
    fchmod(file.number, ModeOfReplacement(place));
    WriteResult result{.unfollowedLink = place.refusal};
    if (!WriteAll(file, bytes) || fsync(file.number) != 0)
        result.reason = SystemReason();
    else if (!place.refusal.empty() && !KeepAside(place.path, result.setAside))
        result.reason = "the link there cannot be set aside: " + SystemReason();
    else if (rename(temporary.c_str(), place.path.c_str()) != 0)
        result.reason = SystemReason();
    if (result.reason.empty()) {
        SyncFolder(FolderOf(place.path));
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
        const std::string name = place.filename().string();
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

DeleteResult Delete(const std::string& path) {
    const Place place = PlaceOf(path);
    return {unlink(place.path.c_str()) == 0 || errno == ENOENT, place.refusal};
}

bool Move(const std::string& from, const std::string& to) {
    return !Taken(to) && rename(from.c_str(), to.c_str()) == 0;
}

SetAsideResult SetAside(const std::string& path) {
    const Place place = PlaceOf(path);
    SetAsideResult result{.unfollowedLink = place.refusal};
    if (!Taken(place.path))
        result.nothingThere = true;
    else
        KeepAside(place.path, result.aside);
    return result;
}

std::string FreeName(const std::function<std::string(int number)>& nameOf) {
    std::string name = nameOf(1);
    for (int number = 2; Taken(name); ++number)
        name = nameOf(number);
    return name;
}

bool CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

std::string FolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

std::string UserDataFolder(const std::string& application) {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", application.c_str()), SDL_free);
    return path ? FolderOf(path.get()) : "";
}

} // namespace engine::Files
