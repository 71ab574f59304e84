/*
 * Keeps the launched routines in a list and steps each at most once a frame, when its wait is
 * over. Start runs the first step at once; Step runs the later ones and then drops what has ended
 * or been stopped. While a strand is resumed, `current` points to it, so that a Wait can record
 * there which coroutine to resume and what to ask.
 */
#include "engine/core/Routine.h"

#include <vector>

namespace engine {

struct detail::Strand {
    Strand(Routine routine, const Object* object) : root(std::move(routine)), owner(object), resumeAt(root.frame_) {}

    bool IsRunning() const { return !stopped && !root.frame_.done(); }
    void Resume();

    Routine root;
    const Object* owner; ///< Only compared: an owner stops its routines before it goes.
    std::coroutine_handle<> resumeAt;
    Wait* wait = nullptr; ///< Lives in the suspended coroutine's frame.
    int64_t lastFrame = 0;
    bool stopped = false;
};

namespace {

std::vector<std::shared_ptr<detail::Strand>> strands;
detail::Strand* current = nullptr;

} // namespace

void detail::Strand::Resume() {
    lastFrame = Clock::Frame();
    // Saved because a routine may launch another during its own step.
    Strand* const launcher = std::exchange(current, this);
    resumeAt.resume();
    current = launcher;
    // Rethrows what the routine threw, once `current` is restored.
    if (root.frame_.done())
        root.await_resume();
}

void detail::Wait::await_suspend(std::coroutine_handle<> waiter) {
    current->resumeAt = waiter;
    current->wait = this;
}

bool RoutineHandle::IsRunning() const {
    const auto strand = strand_.lock();
    return strand && strand->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto strand = strand_.lock())
        strand->stopped = true;
}

RoutineHandle Routines::Start(Routine routine, const Object* owner) {
    const auto strand = std::make_shared<detail::Strand>(std::move(routine), owner);
    strands.push_back(strand);
    strand->Resume();
    return RoutineHandle(strand);
}

// Only marks them, as one may be executing now; Step frees them.
void Routines::StopOwnedBy(const Object* owner) {
    for (const auto& strand : strands)
        if (strand->owner == owner)
            strand->stopped = true;
}

// Frees the frames at once, so no routine may be executing.
void Routines::StopAll() {
    strands.clear();
}

void Routines::Step() {
    // By index, since a step may launch more. Frames are freed only below, when none of them is executing.
    for (size_t i = 0; i < strands.size(); ++i) {
        // Refers to the strand itself, which stays put when a launch makes the list grow.
        detail::Strand& strand = *strands[i];
        if (strand.IsRunning() && strand.lastFrame != Clock::Frame() && strand.wait->IsOver())
            strand.Resume();
    }
    std::erase_if(strands, [](const auto& strand) { return !strand->IsRunning(); });
}

} // namespace engine
