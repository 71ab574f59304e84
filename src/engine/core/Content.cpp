#include "engine/core/Content.h"

#include "engine/core/ContentFolder.h"

#include <fstream>

namespace engine {

std::filesystem::path ContentPath(std::string_view relative) {
    return std::filesystem::path(kContentFolder) / relative;
}

std::string ReadContent(const std::filesystem::path& path) {
    // Only a regular file has a size, and nothing else is opened: a named pipe would wait for a writer for ever.
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        throw ContentError("Cannot read " + path.string());
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size)))
        throw ContentError("Cannot read " + path.string());
    return bytes;
}

} // namespace engine
