#include "engine/audio/AudioClip.h"

#include "engine/audio/ClipFile.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/system/Files.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace engine {
namespace {

using Vorbis = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

std::string PathOf(const std::string& name) {
    return ContentPath("sounds/" + name + ".ogg").string();
}

Vorbis OpenQuietly(const std::string& path) {
    int error = 0;
    return {stb_vorbis_open_filename(path.c_str(), &error, nullptr), stb_vorbis_close};
}

Vorbis Open(const std::string& path) {
    Vorbis stream = OpenQuietly(path);
    if (!stream)
        Log::Error("Cannot read the sound " + path);
    return stream;
}

AudioClip HeaderOf(const std::string& name, stb_vorbis* stream) {
    return {name, stb_vorbis_stream_length_in_seconds(stream),
            static_cast<int>(stb_vorbis_get_info(stream).sample_rate)};
}

std::optional<AudioClip> ReadHeader(const std::string& name) {
    const std::string path = PathOf(name);
    if (!Files::Exists(path))
        return std::nullopt;
    const Vorbis stream = Open(path);
    if (!stream)
        return std::nullopt;
    return HeaderOf(name, stream.get());
}

std::vector<std::int16_t> DecodeAll(stb_vorbis* stream) {
    std::vector<std::int16_t> samples(stb_vorbis_stream_length_in_samples(stream));
    samples.resize(
        stb_vorbis_get_samples_short_interleaved(stream, 1, samples.data(), static_cast<int>(samples.size())));
    return samples;
}

/// Headers read by the decoding thread, waiting for Find to take them.
struct Offered {
    std::mutex mutex;
    std::map<std::string, AudioClip, std::less<>> clips;

    std::optional<AudioClip> Get(std::string_view name) {
        const std::scoped_lock lock(mutex);
        const auto found = clips.find(name);
        if (found == clips.end())
            return std::nullopt;
        return found->second;
    }
};

Offered& TheOffered() {
    static Offered offered;
    return offered;
}

} // namespace

const AudioClip* AudioClip::Find(std::string_view name) {
    static std::map<std::string, std::optional<AudioClip>, std::less<>> clips;
    auto found = clips.find(name);
    if (found == clips.end()) {
        std::optional<AudioClip> clip = TheOffered().Get(name);
        found = clips.emplace(name, clip ? std::move(clip) : ReadHeader(std::string(name))).first;
    }
    return found->second ? &*found->second : nullptr;
}

std::vector<std::int16_t> AudioClip::Decode() const {
    const Vorbis stream = Open(PathOf(name));
    return stream ? DecodeAll(stream.get()) : std::vector<std::int16_t>();
}

std::vector<std::string> ClipFile::AllNames() {
    std::vector<std::pair<std::uintmax_t, std::string>> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(ContentPath("sounds"), error))
        if (entry.path().extension() == ".ogg")
            files.emplace_back(entry.file_size(error), entry.path().stem().string());
    std::ranges::sort(files, std::greater<>());
    std::vector<std::string> names;
    for (auto& [size, name] : files)
        names.push_back(std::move(name));
    return names;
}

std::optional<ClipFile::Contents> ClipFile::Read(const std::string& name) {
    const Vorbis stream = OpenQuietly(PathOf(name));
    if (!stream)
        return std::nullopt;
    return Contents{HeaderOf(name, stream.get()), DecodeAll(stream.get())};
}

void ClipFile::Offer(const AudioClip& clip) {
    Offered& offered = TheOffered();
    const std::scoped_lock lock(offered.mutex);
    offered.clips.emplace(clip.name, clip);
}

} // namespace engine
