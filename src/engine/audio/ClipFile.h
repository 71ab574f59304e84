#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The files behind clips, for the speakers' decoding thread. Everything here is safe on any thread. Only regular files
/// are opened: anything else, such as a named pipe, is neither listed nor read.
namespace engine::ClipFile {

struct Contents {
    AudioClip clip;
    std::vector<std::int16_t> samples; ///< Mono: each frame is the mean of the file's channels.
};

/// A clip's file read and decoded, or why it could not be.
struct ReadResult {
    std::optional<Contents> contents;
    std::string error; ///< Such as "it is no Ogg Vorbis file"; empty when there are contents.

    explicit operator bool() const { return contents.has_value(); }
};

/// Where the clips that ship with the game lie.
std::filesystem::path ShippedFolder();

/// The names of every clip in the folder, the largest file first.
std::vector<std::string> AllNames(const std::filesystem::path& folder);

/// Reads and decodes the clip's file, without logging. It holds no more memory than the file and the sound it really
/// decodes to, whatever length the file declares.
ReadResult Read(const std::filesystem::path& folder, const std::string& name);

/// Lets AudioClip::Find answer for this clip of the shipped folder without opening its file again.
void Offer(const AudioClip& clip);

} // namespace engine::ClipFile
