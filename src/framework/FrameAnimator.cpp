/*
 * Steps through the frames of the current animation and puts each on the one renderer that Awake
 * found. Update counts a timer down by the frame speed and moves the index, while changes of index
 * or animation go through Redraw, which first wraps the index and then shows the frame. Listeners
 * hear of each stage through the events, and a wrap can raise the end event from within a plain
 * setter.
 */
#include "framework/FrameAnimator.h"

#include "engine/canvas/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Tick.h"

namespace Brivo {
namespace {

std::string NotFoundMessage(std::string_view name) {
    return fmt::format("<color=red>Cannot find any frameAnimation inside the animator. You searched for the "
                       "frameAnimation called: {}</color>",
                       name);
}

} // namespace

FrameAnimationPtr FrameAnimation::Create(std::string name, const std::vector<std::string>& spriteNames) {
    auto animation = std::make_shared<FrameAnimation>();
    animation->name = std::move(name);
    for (const std::string& sprite : spriteNames)
        animation->frames.push_back(Sprite::Find(sprite));
    return animation;
}

void FrameAnimator::SetFrameIndex(int index) {
    _frameIndex = index;
    Redraw();
}

// A carried-over index that is too large for the new animation is wrapped by Redraw, so
// onAnimationEnd may be raised here, before onAnimationChange. Setting the same animation again
// raises the change event too.
void FrameAnimator::SetAnimation(FrameAnimationPtr animation) {
    frameAnimationCurrent = std::move(animation);
    Redraw();
    onAnimationChange.Raise(this);
}

// The first animation with that name wins. An unknown name leaves the current one playing and logs
// a warning.
void FrameAnimator::SetAnimationName(std::string_view name) {
    const auto found = std::ranges::find(animations, name, &FrameAnimation::name);
    if (found != animations.end())
        SetAnimation(*found);
    else
        Log::Warning(NotFoundMessage(name));
}

int FrameAnimator::AnimationIndex() const {
    const auto found = std::ranges::find(animations, frameAnimationCurrent);
    return found == animations.end() ? -1 : static_cast<int>(found - animations.begin());
}

SpritePtr FrameAnimator::GetCurrentSprite() const {
    // FrameCount is 0 without an animation, so the range test also guards the pointer.
    return _frameIndex >= 0 && _frameIndex < FrameCount() ? frameAnimationCurrent->frames[_frameIndex] : nullptr;
}

int FrameAnimator::FrameCount() const {
    return frameAnimationCurrent ? static_cast<int>(frameAnimationCurrent->frames.size()) : 0;
}

void FrameAnimator::Awake() {
    mySpriteRenderer = gameObject->Get<SpriteRenderer>();
    myImageRenderer = gameObject->Get<Image>();
    myGenericRenderer = gameObject->Get<MeshRenderer>();

    // With nothing to play, the current animation is left as it was, and Update does nothing while
    // that is null.
    if (!defaultAnimation && animations.empty()) {
        Log::Error(NotFoundMessage(""));
        return;
    }
    if (!defaultAnimation)
        defaultAnimation = animations.front();
    frameAnimationCurrent = defaultAnimation;
    Redraw();
}

void FrameAnimator::Update() {
    if ((autoPause && !Tick::IsGameRunning()) || !frameAnimationCurrent)
        return;
    _actualframeSpd = frameSpeed * frameSpeedMult;
    // The absolute speed keeps the timer running down in both directions; the sign matters only
    // for the step below.
    _frameTimer -= Tick::Time() * std::abs(_actualframeSpd);
    if (_frameTimer > 0)
        return;
    // Adding 1 instead of resetting keeps the overshoot. At speed 12 and a tick of 0.1 the timer
    // goes from 1 to -0.2, then to 0.8. An update moves one frame at most, and any debt left is
    // worked off in later updates.
    _frameTimer += 1;
    SetFrameIndex(_frameIndex + (_actualframeSpd < 0 ? -1 : 1));
    onAnimationFrameChange.Raise(this);
}

void FrameAnimator::Redraw() {
    WrapFrameIndex();
    // Without a frame or a renderer nothing is drawn and no event is raised.
    if (const SpritePtr frame = GetCurrentSprite(); frame && Show(frame))
        onRendererUpdate.Raise(this);
}

// An index out of range goes to the opposite end, not to a remainder: with 4 frames, 7 becomes 0
// and -1 becomes 3. The end event is raised only if playback runs in the direction of the wrap, so
// stepping backwards by hand past 0 during forward play stays silent.
void FrameAnimator::WrapFrameIndex() {
    if (_frameIndex < 0) {
        _frameIndex = FrameCount() - 1;
        if (_actualframeSpd < 0)
            onAnimationEnd.Raise(this);
    } else if (_frameIndex >= FrameCount()) {
        _frameIndex = 0;
        if (_actualframeSpd > 0)
            onAnimationEnd.Raise(this);
    }
}

bool FrameAnimator::Show(const SpritePtr& frame) {
    if (mySpriteRenderer) {
        mySpriteRenderer->sprite = frame;
    } else if (myImageRenderer) {
        myImageRenderer->sprite = frame;
    } else if (myGenericRenderer) {
        const MaterialPtr material = myGenericRenderer->SharedMaterial();
        material->SetMainTexture(frame->texture);
        // A sprite covers a part of its texture, given here as scale, then offset. UVs from (0.25,
        // 0.5) to (0.5, 1) give a scale of (0.25, 0.5) and an offset of (0.25, 0.5).
        material->SetVector("_MainTex_ST", Vec4(frame->uvMax - frame->uvMin, frame->uvMin));
    } else {
        return false;
    }
    return true;
}

} // namespace Brivo
