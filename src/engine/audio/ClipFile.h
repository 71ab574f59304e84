#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The files behind clips, for the speakers' decoding thread. Everything here is safe on any thread.
namespace engine::ClipFile {

struct Contents {
    AudioClip clip;
    std::vector<std::int16_t> samples; ///< Mono.
};

/// The names of every clip that ships with the game, the largest file first.
std::vector<std::string> AllNames();

/// Reads and decodes the clip's file, without logging; nullopt when it cannot be read.
std::optional<Contents> Read(const std::string& name);

/// Lets AudioClip::Find answer for this clip without opening its file again.
void Offer(const AudioClip& clip);

} // namespace engine::ClipFile
