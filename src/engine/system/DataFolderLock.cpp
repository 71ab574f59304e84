#include "engine/system/DataFolderLock.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <utility>
#include <vector>

namespace engine::DataFolderLock {
namespace {

/// A folder that this process holds. Its descriptor stays open, and so keeps the hold, until the process ends.
struct Held {
    dev_t device;
    ino_t inode;
};

struct Holdings {
    std::mutex mutex;
    std::vector<Held> folders;

    bool Holds(const struct stat& folder) {
        return std::ranges::any_of(folders, [&folder](const Held& held) {
            return held.device == folder.st_dev && held.inode == folder.st_ino;
        });
    }
};

Holdings& TheHoldings() {
    static Holdings holdings;
    return holdings;
}

Result Failure(int error) {
    return {Outcome::Failed, std::strerror(error)};
}

/// Not inherited: a program that the game starts, such as a browser, may outlive it.
int OpenFolder(const std::string& folder) {
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

/// A descriptor of the folder, made where it is missing, or -1 with errno set.
int OpenOrMake(const std::string& folder) {
    const int descriptor = OpenFolder(folder);
    if (descriptor >= 0 || errno != ENOENT)
        return descriptor;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        errno = error.value();
        return -1;
    }
    return OpenFolder(folder);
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
    const int descriptor = OpenOrMake(folder);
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
    // A second lock of this process's own would be refused: each open of the folder locks apart.
    if (holdings.Holds(status)) {
        close(descriptor);
        return {Outcome::Held};
    }
    if (const int error = Lock(descriptor); error != 0) {
        close(descriptor);
        return error == EWOULDBLOCK ? Result{Outcome::InUse} : Failure(error);
    }
    holdings.folders.push_back({status.st_dev, status.st_ino});
    return {Outcome::Held};
}

void ShowErrorBox(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

} // namespace engine::DataFolderLock
