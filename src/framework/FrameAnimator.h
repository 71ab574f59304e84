#pragma once

#include "engine/render/Sprite.h"
#include "framework/Prelude.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class MeshRenderer;
class SpriteRenderer;
} // namespace engine

namespace Brivo {

struct FrameAnimation;
using FrameAnimationPtr = std::shared_ptr<const FrameAnimation>;

struct FrameAnimation {
    /// An animation of the sprites with those names.
    static FrameAnimationPtr Create(std::string name, const std::vector<std::string>& spriteNames);

    std::string name;
    std::vector<SpritePtr> frames;
};

/// Loops a FrameAnimation on its object's sprite renderer, interface image or mesh, whichever it finds first.
class FrameAnimator : public Component {
public:
    using Ev = Event<FrameAnimator*>;

    int FrameIndex() const { return _frameIndex; }
    void SetFrameIndex(int index);
    const FrameAnimationPtr& Animation() const { return frameAnimationCurrent; }
    /// The frame index carries over into the new animation.
    void SetAnimation(FrameAnimationPtr animation);
    std::string AnimationName() const { return frameAnimationCurrent ? frameAnimationCurrent->name : ""; }
    void SetAnimationName(std::string_view name);
    /// The current animation's place in `animations`, or -1.
    int AnimationIndex() const;
    void SetAnimationIndex(int index) { SetAnimation(animations.at(index)); }
    SpritePtr GetCurrentSprite() const;

    std::vector<FrameAnimationPtr> animations;
    /// The first of `animations` when left empty.
    FrameAnimationPtr defaultAnimation;
    FrameAnimationPtr frameAnimationCurrent;
    bool autoPause = true;
    /// Frames per second; below 0 it plays backwards.
    float frameSpeed = 12;
    float frameSpeedMult = 1;

    Ev onRendererUpdate;
    Ev onAnimationEnd;
    Ev onAnimationChange;
    Ev onAnimationFrameChange;

protected:
    void Awake() override;
    void Update() override;

private:
    int FrameCount() const;
    void Redraw();
    void WrapFrameIndex();
    bool Show(const SpritePtr& frame);

    Ref<SpriteRenderer> mySpriteRenderer;
    Ref<Image> myImageRenderer;
    Ref<MeshRenderer> myGenericRenderer;
    int _frameIndex = 0;
    float _actualframeSpd = 0;
    float _frameTimer = 1;
};

} // namespace Brivo
