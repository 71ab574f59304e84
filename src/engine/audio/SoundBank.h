#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipFile.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// The sound of each clip in an OpenAL buffer, decoded on a thread of its own so that no frame waits for it. A clip
/// that is asked for before its turn goes next. The OpenAL context must stay current for as long as this lives.
class SoundBank {
public:
    /// A clip whose sound could not be made, and why.
    struct Failure {
        std::string name;
        std::string error;
    };

    /// With `everyClip`, it decodes every clip in the folder, the largest first; else only those asked for.
    explicit SoundBank(bool everyClip, std::filesystem::path folder = ClipFile::ShippedFolder());
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    /// The buffer that holds the clip's sound, or 0 until it is decoded.
    unsigned BufferOf(const AudioClip& clip);
    /// Waits until the clip's sound is decoded, or has failed to be.
    void Await(const AudioClip& clip);
    /// While held, no decoding starts.
    void Hold(bool held);
    /// The clips that have failed since the last call, for the thread that logs to say so.
    std::vector<Failure> TakeFailures();

private:
    void Work();
    /// A new buffer with the clip's sound, or 0 and why when it cannot be read or decoded.
    std::pair<unsigned, std::string> Load(const std::string& name) const;
    /// Puts the clip first in the queue unless it is done or under way. Needs the lock.
    void Hurry(const std::string& name);

    const std::filesystem::path folder_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> queue_;
    std::map<std::string, unsigned, std::less<>> buffers_; ///< 0 for a clip that cannot be read.
    std::vector<Failure> failures_;
    std::string decoding_;
    bool held_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace engine
