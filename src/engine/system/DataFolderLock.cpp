#include "engine/system/DataFolderLock.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

namespace engine::DataFolderLock {
namespace {

/// A lock file that this process holds. Its descriptor stays open, and so keeps the hold, until the process ends.
struct Held {
    dev_t device;
    ino_t inode;
};

struct Holdings {
    std::mutex mutex;
    std::vector<Held> files;

    bool Holds(const struct stat& file) {
        return std::ranges::any_of(
            files, [&file](const Held& held) { return held.device == file.st_dev && held.inode == file.st_ino; });
    }
};

Holdings& TheHoldings() {
    static Holdings holdings;
    return holdings;
}

std::string LockFileIn(const std::string& folder) {
    return folder + "/" + kLockFile;
}

/// Something of the lock file's name that no game made.
Result NotTheGames(const std::string& folder) {
    return {Outcome::NotTheGames, LockFileIn(folder)};
}

Result Failure(int error) {
    return {Outcome::Failed, std::strerror(error)};
}

/// Makes the folder where it is missing; 0, or the error that stopped it.
int MakeFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return error.value();
}

/// A new lock file, made whole with its text under no name and then given its name, so that no tool that removes empty
/// files may take it in between; -1 with errno set where it could not be, EEXIST where another stands there now.
int MakeLockFile(const std::string& folder, const std::string& path) {
    const int made = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made < 0)
        return -1;
    const std::string unnamed = "/proc/self/fd/" + std::to_string(made);
    if (write(made, kLockText.data(), kLockText.size()) != static_cast<ssize_t>(kLockText.size()) ||
        linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        const int error = errno;
        close(made);
        errno = error;
        return -1;
    }
    return made;
}

/// The lock file, made where it is missing, or -1 with errno set. Not inherited: a program that the game starts, such
/// as a browser, may outlive it. Made for this user alone, so that no other user may open it and hold it; a pipe is
/// opened without waiting for a writer. Opened for writing where it may be, to be given its text, and only for
/// reading where it may not: a lock needs no more.
int OpenLockFile(const std::string& folder) {
    const std::string path = LockFileIn(folder);
    const auto open = [&path](int flags) {
        flags |= O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        const int descriptor = ::open(path.c_str(), O_RDWR | flags, S_IRUSR | S_IWUSR);
        return descriptor < 0 && (errno == EACCES || errno == EROFS)
                   ? ::open(path.c_str(), O_RDONLY | flags, S_IRUSR | S_IWUSR)
                   : descriptor;
    };
    if (const int descriptor = open(0); descriptor >= 0 || errno != ENOENT)
        return descriptor;
    if (const int error = MakeFolder(folder); error != 0) {
        errno = error;
        return -1;
    }
    if (const int made = MakeLockFile(folder, path); made >= 0)
        return made;
    // Where a file system makes no file without a name, it is made empty, and given its text once held.
    return open(O_CREAT);
}

/// Whether a lock file holds what a game writes there: nothing yet, as an earlier build left it or as a game that has
/// just made it leaves it for a moment, a part of the text, or the text; or as many zeros at most, as a system that
/// stopped before the text reached the disk may leave.
bool HoldsTheGamesText(int descriptor) {
    char bytes[kLockText.size() + 1];
    const ssize_t got = pread(descriptor, bytes, sizeof bytes, 0);
    if (got < 0)
        return false;
    const std::string_view held(bytes, static_cast<std::size_t>(got));
    return kLockText.starts_with(held) ||
           (held.size() <= kLockText.size() && held.find_first_not_of('\0') == std::string_view::npos);
}

/// Gives the held lock file its text where it is empty. A file that cannot take it holds the folder all the same.
void GiveTheText(int descriptor, const struct stat& file) {
    if (file.st_size == 0 && (fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_RDWR &&
        pwrite(descriptor, kLockText.data(), kLockText.size(), 0) != static_cast<ssize_t>(kLockText.size()))
        std::ignore = ftruncate(descriptor, 0);
}

std::string OwnerOf(const struct stat& file) {
    if (const passwd* owner = getpwuid(file.st_uid))
        return fmt::format("the user {}", owner->pw_name);
    return fmt::format("the user number {}", file.st_uid);
}

/// Whether the open lock file can hold the folder for this user: Held where it can, else why not. One of this user's
/// that others may open, as a copy from elsewhere may be, is closed to them first.
Result Check(int descriptor, const struct stat& file, const std::string& folder) {
    // Something else of that name, such as a pipe or a second name of a file elsewhere, is no game's.
    if (!S_ISREG(file.st_mode) || file.st_nlink != 1)
        return NotTheGames(folder);
    if (file.st_uid != geteuid())
        return {Outcome::OtherUsers, fmt::format("{} belongs to {}", LockFileIn(folder), OwnerOf(file))};
    if (!HoldsTheGamesText(descriptor))
        return NotTheGames(folder);
    // On a drive that may not be written, nobody can make it others' to open either.
    if ((file.st_mode & (S_IRWXG | S_IRWXO)) != 0 && fchmod(descriptor, S_IRUSR | S_IWUSR) != 0 && errno != EROFS)
        return Failure(errno);
    return {Outcome::Held};
}

/// An exclusive lock on the descriptor without waiting: 0, or the error that stopped it.
int Lock(int descriptor) {
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        if (errno != EINTR)
            return errno;
    return 0;
}

} // namespace

Result Take(const std::string& folder) {
    const int descriptor = OpenLockFile(folder);
    // A link or a folder of that name.
    if (descriptor < 0 && (errno == ELOOP || errno == EISDIR))
        return NotTheGames(folder);
    if (descriptor < 0)
        return Failure(errno);
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        const int error = errno;
        close(descriptor);
        return Failure(error);
    }
    Holdings& holdings = TheHoldings();
    const std::scoped_lock guard(holdings.mutex);
    // A second lock of this process's own would be refused: each open of the file locks apart.
    if (holdings.Holds(status)) {
        close(descriptor);
        return {Outcome::Held};
    }
    if (Result checked = Check(descriptor, status, folder); checked.outcome != Outcome::Held) {
        close(descriptor);
        return checked;
    }
    if (const int error = Lock(descriptor); error != 0) {
        close(descriptor);
        return error == EWOULDBLOCK ? Result{Outcome::InUse} : Failure(error);
    }
    GiveTheText(descriptor, status);
    holdings.files.push_back({status.st_dev, status.st_ino});
    return {Outcome::Held};
}

void ShowErrorBox(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

} // namespace engine::DataFolderLock
