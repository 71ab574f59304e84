/*
 * Decodes clips one at a time on a worker thread and keeps an OpenAL buffer for each name. A name
 * goes from queue_ through decoding_ to buffers_, all under mutex_, which the worker lets go while
 * it waits or loads. The worker waits on changed_ for work and Await waits on it for results, so
 * each change wakes all of them. A failed clip is kept as buffer 0 and so is not tried again.
 */
#include "engine/audio/SoundBank.h"

#include "engine/audio/ClipFile.h"

#include <AL/al.h>
#include <pthread.h>

#include <algorithm>
#include <exception>
#include <new>
#include <utility>

namespace engine {

SoundBank::SoundBank(bool everyClip, std::filesystem::path folder) : folder_(std::move(folder)) {
    if (everyClip)
        for (std::string& name : ClipFile::AllNames(folder_))
            queue_.push_back(std::move(name));
    // Last, because the queue above is filled without the lock.
    worker_ = std::thread([this] { Work(); });
    pthread_setname_np(worker_.native_handle(), "sound decoder"); // For profiles; it may be cut to 15 characters.
}

SoundBank::~SoundBank() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // A clip being loaded is finished first. After the join no other thread adds buffers, so they
    // are deleted without the lock.
    worker_.join();
    for (const auto& [name, buffer] : buffers_)
        if (buffer != 0)
            alDeleteBuffers(1, &buffer);
}

unsigned SoundBank::BufferOf(const AudioClip& clip) {
    const std::scoped_lock lock(mutex_);
    if (const auto found = buffers_.find(clip.name); found != buffers_.end())
        return found->second;
    Hurry(clip.name);
    // The caller can't tell this 0 from that of a failed clip; asking again each frame is cheap
    // and keeps the clip next in line.
    return 0;
}

void SoundBank::Await(const AudioClip& clip) {
    std::unique_lock lock(mutex_);
    Hurry(clip.name);
    // A failed clip has an entry too, so this ends for it as well. While decoding is held, a clip
    // not yet begun keeps the caller here until Hold(false).
    changed_.wait(lock, [&] { return buffers_.contains(clip.name); });
}

void SoundBank::Hold(bool held) {
    {
        const std::scoped_lock lock(mutex_);
        held_ = held;
    }
    changed_.notify_all();
}

std::vector<SoundBank::Failure> SoundBank::TakeFailures() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(failures_, {});
}

void SoundBank::Hurry(const std::string& name) {
    if (name == decoding_)
        return;
    if (const auto queued = std::ranges::find(queue_, name); queued != queue_.end()) {
        if (queued == queue_.begin())
            return;
        // Taken out before it is put in front, so no name is queued twice: with a, b, c queued,
        // hurrying c gives c, a, b.
        queue_.erase(queued);
    }
    queue_.push_front(name);
    changed_.notify_all();
}

void SoundBank::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || (!held_ && !queue_.empty()); });
        if (stopping_)
            return;
        decoding_ = std::move(queue_.front());
        queue_.pop_front();
        // Await may queue a clip that is already done. Loading it again would make a buffer that
        // emplace below drops, and nothing would delete it.
        if (buffers_.contains(decoding_)) {
            decoding_.clear();
            continue;
        }

        // Unlocked, so that BufferOf answers at once during a long decode. Reading decoding_ here
        // is sound because only this thread changes it.
        lock.unlock();
        auto [buffer, error] = Load(decoding_);
        lock.lock();

        if (buffer == 0)
            failures_.push_back({decoding_, std::move(error)});
        // The entry appears and decoding_ empties under one lock, so Hurry can't find the clip in
        // neither place and queue it again.
        buffers_.emplace(std::exchange(decoding_, {}), buffer);
        changed_.notify_all();
    }
}

std::pair<unsigned, std::string> SoundBank::Load(const std::string& name) const {
    // What is thrown here would end the game, and a clip that fails should cost only itself.
    try {
        const ClipFile::ReadResult read = ClipFile::Read(folder_, name);
        if (!read)
            return {0, read.error};
        const ClipFile::Contents& contents = *read.contents;
        if (folder_ == ClipFile::ShippedFolder())
            ClipFile::Offer(contents.clip);
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        if (buffer == 0)
            return {0, "the audio device has no buffer left for it"};
        const auto bytes = static_cast<ALsizei>(contents.samples.size() * sizeof contents.samples[0]);
        // OpenAL copies the samples, so the contents may go when this returns.
        alBufferData(buffer, AL_FORMAT_MONO16, contents.samples.data(), bytes, contents.clip.sampleRate);
        return {buffer, ""};
    } catch (const std::bad_alloc&) {
        return {0, "there is not enough memory"};
    } catch (const std::exception& error) {
        return {0, error.what()};
    } catch (...) {
        return {0, "something unknown was thrown"};
    }
}

} // namespace engine
