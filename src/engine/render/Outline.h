#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// While enabled, draws a line around what is seen of the meshes of its object and that object's children.
class Outline : public Component {
public:
    Color color{1, 1, 1, 1};
    /// In pixels of the camera's picture.
    int width = 2;

protected:
    void OnEnable() override { Registry<Outline>::Add(this); }
    void OnDisable() override { Registry<Outline>::Remove(this); }
};

} // namespace engine
