#include "engine/audio/AudioClip.h"

#include "engine/audio/ClipFile.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/system/Files.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

namespace engine {
namespace {

/// Enough to hold what the shipped clips decode to (at most 12 samples for each byte of their files) without growing.
/// A longer sound just grows as it is decoded.
constexpr std::uint64_t kLikelySamplesPerByte = 16;

/// A clip's file in memory, open for decoding, or why it is not.
struct Stream {
    /// What the decoder reads, which must stay in one place for as long as it does.
    std::unique_ptr<const std::string> bytes;
    std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> vorbis{nullptr, stb_vorbis_close};
    int channels = 0;
    /// As many samples for each channel as the rest of the file could decode to: every packet takes at least a byte
    /// of it and gives at most half a long block. A file may declare any length on its last page.
    std::uint64_t mostSamples = 0;
    std::string error;    ///< Why it is not open.
    bool missing = false; ///< There is no file, which is no fault where a name is only looked up.

    explicit operator bool() const { return vorbis != nullptr; }
};

std::filesystem::path PathOf(const std::filesystem::path& folder, const std::string& name) {
    return folder / (name + ".ogg");
}

Stream Failed(std::string error, bool missing = false) {
    Stream stream;
    stream.error = std::move(error);
    stream.missing = missing;
    return stream;
}

/// In words, what the decoder found wrong.
std::string DecoderError(int code) {
    switch (code) {
    case VORBIS_outofmem: return "there is not enough memory";
    case VORBIS_unexpected_eof: return "the file ends too soon";
    case VORBIS_invalid_setup: return "its set-up header is damaged or cut short";
    case VORBIS_too_many_channels: return "it has too many channels";
    case VORBIS_missing_capture_pattern:
    case VORBIS_invalid_first_page: return "it is no Ogg Vorbis file";
    default: return fmt::format("its Vorbis stream is damaged (decoder error {})", code);
    }
}

std::uint64_t MostSamples(const Stream& stream) {
    const std::uint64_t bytes = stream.bytes->size();
    const std::uint64_t read = stb_vorbis_get_file_offset(stream.vorbis.get());
    const auto longestPacket = static_cast<std::uint64_t>(stb_vorbis_get_info(stream.vorbis.get()).max_frame_size);
    // The rest of the page under way may hold packets whose sizes came before this place, with the page's header.
    constexpr std::uint64_t kPacketsOnAPage = 255;
    return (bytes - std::min(read, bytes) + kPacketsOnAPage) * longestPacket;
}

/// Read whole through the one way that opens nothing but a regular file: a named pipe would keep the reader waiting
/// for a writer.
Stream Open(const std::filesystem::path& path) {
    Files::ReadResult file = Files::Read(path.string());
    if (file.status == Files::ReadStatus::Missing)
        return Failed("there is no such file", true);
    if (!file)
        return Failed(file.reason.empty() ? "it cannot be read" : std::move(file.reason));
    if (file.bytes.size() > INT_MAX)
        return Failed("the file is too large");
    Stream stream;
    stream.bytes = std::make_unique<const std::string>(std::move(file.bytes));
    int error = 0;
    const auto* start = reinterpret_cast<const unsigned char*>(stream.bytes->data());
    stream.vorbis.reset(stb_vorbis_open_memory(start, static_cast<int>(stream.bytes->size()), &error, nullptr));
    if (!stream)
        return Failed(DecoderError(error));
    stream.channels = stb_vorbis_get_info(stream.vorbis.get()).channels;
    stream.mostSamples = MostSamples(stream);
    return stream;
}

/// What the file declares, unless it claims more than it could hold.
std::uint64_t LengthInSamples(const Stream& stream) {
    return std::min<std::uint64_t>(stb_vorbis_stream_length_in_samples(stream.vorbis.get()), stream.mostSamples);
}

AudioClip HeaderOf(const std::string& name, const Stream& stream) {
    const auto sampleRate = static_cast<int>(stb_vorbis_get_info(stream.vorbis.get()).sample_rate);
    return {name, static_cast<float>(LengthInSamples(stream)) / static_cast<float>(sampleRate), sampleRate};
}

std::optional<AudioClip> ReadHeader(const std::string& name) {
    const std::filesystem::path path = PathOf(ClipFile::ShippedFolder(), name);
    const Stream stream = Open(path);
    if (stream)
        return HeaderOf(name, stream);
    if (!stream.missing)
        Log::Error("Cannot read the sound {}: {}", path.string(), stream.error);
    return std::nullopt;
}

/// The mean of a frame's channels: each sound is placed in the room, and heard from one point.
std::int16_t MixedDown(std::span<const std::int16_t> frame) {
    int sum = 0;
    for (const std::int16_t sample : frame)
        sum += sample;
    return static_cast<std::int16_t>(sum / static_cast<int>(frame.size()));
}

/// Every frame at the file's own channel count, mixed down to one sample.
std::vector<std::int16_t> DecodeAll(const Stream& stream) {
    std::vector<std::int16_t> samples;
    samples.reserve(std::min(LengthInSamples(stream), stream.bytes->size() * kLikelySamplesPerByte));
    std::array<std::int16_t, 4096> chunk{};
    const auto channels = static_cast<std::size_t>(stream.channels);
    const auto room = static_cast<int>(chunk.size() / channels * channels);
    for (;;) {
        const int frames =
            stb_vorbis_get_samples_short_interleaved(stream.vorbis.get(), stream.channels, chunk.data(), room);
        if (frames <= 0)
            break;
        if (channels == 1) // Most clips: nothing to mix.
            samples.insert(samples.end(), chunk.begin(), chunk.begin() + frames);
        else
            for (std::size_t frame = 0; frame < static_cast<std::size_t>(frames); ++frame)
                samples.push_back(MixedDown(std::span(chunk).subspan(frame * channels, channels)));
    }
    // The last packet decodes to more than the sound, which ends where its last page says.
    samples.resize(std::min<std::uint64_t>(samples.size(), LengthInSamples(stream)));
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
    const std::filesystem::path path = PathOf(ClipFile::ShippedFolder(), name);
    const Stream stream = Open(path);
    if (stream)
        return DecodeAll(stream);
    Log::Error("Cannot read the sound {}: {}", path.string(), stream.error);
    return {};
}

std::filesystem::path ClipFile::ShippedFolder() {
    return ContentPath("sounds");
}

std::vector<std::string> ClipFile::AllNames(const std::filesystem::path& folder) {
    std::vector<std::pair<std::uintmax_t, std::string>> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".ogg" && entry.is_regular_file(error))
            files.emplace_back(entry.file_size(error), entry.path().stem().string());
    std::ranges::sort(files, std::greater<>());
    std::vector<std::string> names;
    for (auto& [size, name] : files)
        names.push_back(std::move(name));
    return names;
}

ClipFile::ReadResult ClipFile::Read(const std::filesystem::path& folder, const std::string& name) {
    const Stream stream = Open(PathOf(folder, name));
    if (!stream)
        return {std::nullopt, stream.error};
    return {Contents{HeaderOf(name, stream), DecodeAll(stream)}, ""};
}

void ClipFile::Offer(const AudioClip& clip) {
    Offered& offered = TheOffered();
    const std::scoped_lock lock(offered.mutex);
    offered.clips.emplace(clip.name, clip);
}

} // namespace engine
