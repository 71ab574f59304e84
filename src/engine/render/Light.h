#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// Lights meshes, without shadows. Each mesh takes the few lights that matter most to it.
class Light : public Component {
public:
    /// A directional light shines along its object's +z, from everywhere.
    enum class Kind { Point, Directional };

    Kind kind = Kind::Point;
    /// Its channels may exceed 1.
    Color color{1, 1, 1, 1};
    /// Below 0 counts as 0.
    float intensity = 1;
    /// Where a point light has faded to nothing.
    float range = 10;
    /// One bit for each layer it lights.
    int cullingMask = ~0;

protected:
    void OnEnable() override { Registry<Light>::Add(this); }
    void OnDisable() override { Registry<Light>::Remove(this); }
};

/// The light and air of the world. They stay as they are over a scene change.
struct RenderSettings {
    static inline Color ambientLight{0.4f, 0.4f, 0.4f, 1};
    /// Fog thickens evenly from the start distance to the end distance, for perspective cameras.
    static inline bool fog = false;
    static inline Color fogColor{0, 0, 0, 1};
    static inline float fogStartDistance = 10;
    static inline float fogEndDistance = 40;
};

} // namespace engine
