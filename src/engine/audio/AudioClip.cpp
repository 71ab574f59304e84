#include "engine/audio/AudioClip.h"

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/system/Files.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <map>
#include <memory>
#include <optional>

namespace engine {
namespace {

using Vorbis = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

std::string PathOf(const std::string& name) {
    return ContentPath("sounds/" + name + ".ogg").string();
}

Vorbis Open(const std::string& path) {
    int error = 0;
    Vorbis stream(stb_vorbis_open_filename(path.c_str(), &error, nullptr), stb_vorbis_close);
    if (!stream)
        Log::Error("Cannot read the sound " + path);
    return stream;
}

std::optional<AudioClip> ReadHeader(const std::string& name) {
    const std::string path = PathOf(name);
    if (!Files::Exists(path))
        return std::nullopt;
    const Vorbis stream = Open(path);
    if (!stream)
        return std::nullopt;
    return AudioClip{name, stb_vorbis_stream_length_in_seconds(stream.get()),
                     static_cast<int>(stb_vorbis_get_info(stream.get()).sample_rate)};
}

} // namespace

const AudioClip* AudioClip::Find(std::string_view name) {
    static std::map<std::string, std::optional<AudioClip>, std::less<>> clips;
    auto found = clips.find(name);
    if (found == clips.end())
        found = clips.emplace(name, ReadHeader(std::string(name))).first;
    return found->second ? &*found->second : nullptr;
}

std::vector<std::int16_t> AudioClip::Decode() const {
    const Vorbis stream = Open(PathOf(name));
    if (!stream)
        return {};
    std::vector<std::int16_t> samples(stb_vorbis_stream_length_in_samples(stream.get()));
    samples.resize(
        stb_vorbis_get_samples_short_interleaved(stream.get(), 1, samples.data(), static_cast<int>(samples.size())));
    return samples;
}

} // namespace engine
