#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace engine {

/// A file, node or font that ships with the game is missing or damaged. The message names it, and the program ends.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Where a file that ships with the game lies: `ContentPath("sounds/Lever.ogg")`.
std::filesystem::path ContentPath(std::string_view relative);

/// The bytes of such a file. Throws ContentError.
std::string ReadContent(const std::filesystem::path& path);

} // namespace engine
