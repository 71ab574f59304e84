#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

/// Gives the test process mounts of its own, where the system lets it, so that what it mounts and takes away is seen
/// by it alone and gone with it.
inline bool MountsOfOurOwn() {
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

/// Sets a folder so that nothing in it can be renamed, made or removed, as a read-only disk would, until thawed: by
/// the flag that makes it immutable, or for any user but root by its permissions.
class FrozenFolder {
public:
    explicit FrozenFolder(std::string path) : path(std::move(path)) {
        if (SetFlag(true))
            reason = "Operation not permitted";
        else if (geteuid() != 0 && chmod(this->path.c_str(), 0555) == 0)
            reason = "Permission denied";
    }
    ~FrozenFolder() { Thaw(); }
    FrozenFolder(const FrozenFolder&) = delete;
    FrozenFolder& operator=(const FrozenFolder&) = delete;

    void Thaw() {
        if (reason == "Operation not permitted")
            SetFlag(false);
        else if (!reason.empty())
            chmod(path.c_str(), 0755);
        reason.clear();
    }

    /// The system's words for what a rename in it meets; empty where it could not be frozen.
    std::string reason;

private:
    bool SetFlag(bool immutable) const {
        const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        bool done = folder >= 0 && ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0;
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0;
        if (folder >= 0)
            close(folder);
        return done;
    }

    const std::string path;
};
