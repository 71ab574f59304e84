#pragma once

#include "framework/Prelude.h"

#include <map>

namespace Brivo {

/// Keeps short-lived objects for reuse, by the name of their template.
class Pool : public Component {
public:
    /// A free or new object; null, after an error, when there is no such template.
    static GameObject* GetEx(std::string_view prefabName, bool automaticallyEnable);
    static GameObject* Get(std::string_view prefabName) { return GetEx(prefabName, true); }

    /// Deactivates the object and files it under the given name, or under its own.
    static void Destroy(GameObject* object, std::string_view prefabName = {});

    /// Makes that many objects ahead of need, one a frame.
    static void Prepare(std::string_view prefabName, int numberOfDesiredInstances);

    static inline Ref<Pool> instance;

    /// The queue of objects to make ahead has room for this many before it grows.
    static constexpr int PREPARE_ARRAY_SIZE = 500;

protected:
    void Awake() override;
    void Update() override;

private:
    struct PoolCapsule {
        /// Null when none is left. Free objects go with their scene, so some entries may be dead.
        GameObject* Take();

        std::vector<Ref<GameObject>> availableSceneObjects;
    };

    PoolCapsule& CapsuleOf(std::string_view prefabName);

    std::map<std::string, PoolCapsule, std::less<>> poolDict;
    std::vector<std::string> prepareList;
};

class Spawn {
public:
    /// An active object from the pool at a place in the world, under `parent` if one is given.
    static GameObject* FromPool(std::string_view prefabName, Vec3 position, Transform* parent = nullptr);
};

} // namespace Brivo
