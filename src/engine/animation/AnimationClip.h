#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AnimationClip;
using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

/// Keyframes for the local position, rotation or scale of one node.
struct AnimationTrack {
    enum class Property { Position, Rotation, EulerAngles, Scale };
    /// Smooth eases out of and into every key.
    enum class Interpolation { Step, Linear, Smooth };

    static Quat ToRotation(Vec4 value) { return {value.w, value.x, value.y, value.z}; }
    static Vec4 FromRotation(const Quat& rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }

    /// The value at a time in seconds, held before the first key and after the last.
    Vec4 Sample(float time) const;

    /// The name of an object at or below the animator's; empty is the animator's own.
    std::string node;
    Property property = Property::Position;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;
    /// x, y and z; for Rotation a quaternion's x, y, z and w.
    std::vector<Vec4> values;
};

struct Keyframe {
    float time;
    Vec3 value;
};

/// A movement of nodes, from a model's file or written as `AnimationClip{"pop"}.Scale("Holder", {{0, a}, {1, b}})`.
struct AnimationClip {
    explicit AnimationClip(std::string name = {}, float length = 0) : name(std::move(name)), length(length) {}

    /// Makes the clip at least as long as the track.
    AnimationClip& Add(AnimationTrack track);
    /// Each adds a smooth track.
    AnimationClip& Move(std::string node, const std::vector<Keyframe>& positions);
    AnimationClip& Turn(std::string node, const std::vector<Keyframe>& eulerAngles);
    AnimationClip& Scale(std::string node, const std::vector<Keyframe>& scales);

    std::string name;
    /// In seconds.
    float length;
    std::vector<AnimationTrack> tracks;
};

} // namespace engine
