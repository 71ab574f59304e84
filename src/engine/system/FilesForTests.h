#pragma once

#include <functional>
#include <string>

/// For tests only: a way to act as another program does between the steps of a write, at the very moment that a
/// change is hardest to see. The game never includes this.
namespace engine::Files::ForTests {

enum class WriteStep {
    /// The new file is written in full beside the path; the write is about to look at what stands there a last time.
    LastLook,
    /// What must be kept is kept; the new file is about to take the place of what stands there.
    Exchange,
    /// What the new file replaces has been looked at, and is about to be dropped or kept: once the new file has taken
    /// its place, or where the file system cannot exchange two names, just before.
    AfterReplaced,
    /// A delete has looked at what stands at the path, and is about to take it away.
    Delete,
};

/// Calls `act` with the step and the path of the file's place before each of those steps of every write and delete of
/// this process; an empty one ends that.
void ActBetweenSteps(std::function<void(WriteStep step, const std::string& place)> act);

} // namespace engine::Files::ForTests
