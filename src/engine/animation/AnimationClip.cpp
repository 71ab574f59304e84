/*
 * Builds clips from keyframes and works out a track's value at a given moment. Move, Turn and
 * Scale make smooth tracks and hand them to Add, which stretches the clip to fit. Key times must
 * ascend, since Sample finds its place by binary search.
 */
#include "engine/animation/AnimationClip.h"

namespace engine {
namespace {

AnimationTrack SmoothTrack(std::string node, AnimationTrack::Property property, const std::vector<Keyframe>& keys) {
    AnimationTrack track{std::move(node), property, AnimationTrack::Interpolation::Smooth, {}, {}};
    for (const Keyframe& key : keys) {
        track.times.push_back(key.time);
        track.values.emplace_back(key.value, 0);
    }
    return track;
}

} // namespace

Vec4 AnimationTrack::Sample(float time) const {
    // The first key later than time: with keys at 0, 1 and 2, time 1 gives 2.
    const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0)
        return values.front();
    if (next == times.size() || interpolation == Interpolation::Step)
        return values[next - 1];

    // times[next] is strictly later than time, so the divisor is above zero even where keys share
    // a time.
    float share = (time - times[next - 1]) / (times[next] - times[next - 1]);
    if (interpolation == Interpolation::Smooth)
        share = glm::smoothstep(0.0f, 1.0f, share);
    if (property == Property::Rotation)
        return FromRotation(glm::slerp(ToRotation(values[next - 1]), ToRotation(values[next]), share));
    return glm::mix(values[next - 1], values[next], share);
}

AnimationClip& AnimationClip::Add(AnimationTrack track) {
    // A track without keys is dropped, since Sample needs at least one.
    if (!track.times.empty()) {
        length = std::max(length, track.times.back());
        tracks.push_back(std::move(track));
    }
    return *this;
}

AnimationClip& AnimationClip::Move(std::string node, const std::vector<Keyframe>& positions) {
    return Add(SmoothTrack(std::move(node), AnimationTrack::Property::Position, positions));
}

AnimationClip& AnimationClip::Turn(std::string node, const std::vector<Keyframe>& eulerAngles) {
    return Add(SmoothTrack(std::move(node), AnimationTrack::Property::EulerAngles, eulerAngles));
}

AnimationClip& AnimationClip::Scale(std::string node, const std::vector<Keyframe>& scales) {
    return Add(SmoothTrack(std::move(node), AnimationTrack::Property::Scale, scales));
}

} // namespace engine
