#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A sound from `content/sounds`. Clips last as long as the program, so a plain pointer to one is safe to keep.
class AudioClip {
public:
    /// The clip of this name, or null when there is no such file. A damaged file logs an error that names it.
    static const AudioClip* Find(std::string_view name);

    /// The sound as mono samples, decoded from its file and not kept. The speakers decode their own, ahead.
    std::vector<std::int16_t> Decode() const;

    std::string name;
    float length = 0; ///< In seconds.
    int sampleRate = 0;
};

} // namespace engine
