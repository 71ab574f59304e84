#include "engine/system/Files.h"

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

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

WriteResult Failure(const std::string& path) {
    return {fmt::format("Cannot write {}: {}", path, std::generic_category().message(errno))};
}

} // namespace

ReadResult Read(const std::string& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen())
        return {errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable, {}};

    std::string bytes;
    std::array<char, 16384> block;
    while (const ssize_t count = read(file.number, block.data(), block.size())) {
        if (count > 0)
            bytes.append(block.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return {ReadStatus::Unreadable, {}};
    }
    return {ReadStatus::Ok, std::move(bytes)};
}

WriteResult Write(const std::string& path, std::string_view bytes) {
    const std::string folder = FolderOf(path);
    if (!CreateFolder(folder))
        return {fmt::format("Cannot write {}: its folder cannot be created", path)};

    std::string temporary = path + ".tmp-XXXXXX";
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.IsOpen())
        return Failure(path);
    if (!WriteAll(file, bytes) || fsync(file.number) != 0 || rename(temporary.c_str(), path.c_str()) != 0) {
        WriteResult failure = Failure(path);
        unlink(temporary.c_str());
        return failure;
    }
    SyncFolder(folder);
    return {};
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool Delete(const std::string& path) {
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool Move(const std::string& from, const std::string& to) {
    return !Exists(to) && rename(from.c_str(), to.c_str()) == 0;
}

std::optional<std::string> SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; Exists(aside); ++number)
        aside = fmt::format("{}.damaged{}", path, number);
    return Move(path, aside) ? std::optional(aside) : std::nullopt;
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
