#include "engine/core/Content.h"

#include "engine/core/ContentFolder.h"
#include "engine/system/Files.h"

namespace engine {

std::filesystem::path ContentPath(std::string_view relative) {
    return std::filesystem::path(kContentFolder) / relative;
}

std::string ReadContent(const std::filesystem::path& path) {
    // Anything but a regular file is refused at once: a named pipe would keep the reader waiting for a writer.
    Files::ReadResult file = Files::Read(path.string());
    if (!file)
        throw ContentError("Cannot read " + path.string());
    return std::move(file.bytes);
}

} // namespace engine
