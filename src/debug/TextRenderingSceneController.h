#pragma once

#include "framework/Prelude.h"

#include <vector>

/// Shakes the labels of the text-rendering test scene, to show how letters hold up between pixels. R reloads the scene.
class TextRenderingSceneController : public Component {
public:
    std::vector<Ref<Transform>> shakeThoseTransforms;
    /// One for each transform.
    std::vector<float> shakeMultipliers;
    float shakeScale = 1;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    std::vector<Vec3> startPositions;
};
