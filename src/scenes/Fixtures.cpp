/*
 * Loads each model of the room once and keeps it under a shared root, so that a second request for
 * a name returns the first object.
 */
#include "scenes/Fixtures.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Model.h"

namespace {

GameObject* RoomRoot() {
    static Ref<GameObject> root;
    // Made on first use, and again whenever the reference is empty.
    if (!root)
        root = GameObject::Create("Room");
    return root;
}

} // namespace

GameObject* Fixture(std::string_view name) {
    for (const Transform* loaded : RoomRoot()->transform->Children())
        if (loaded->gameObject->name == name)
            return loaded->gameObject;

    GameObject* model = LoadModel(fmt::format("room/{}", name), RoomRoot());
    // A node named "Collider_DeskBody" would become solid; "Collider_Drawer0" lacks the ending and
    // gets no box here.
    for (GameObject* node : model->Subtree())
        if (node->name.starts_with("Collider_") && node->name.ends_with("Body"))
            node->Add<BoxCollider>()->solid = true;
    return model;
}

GameObject* RoomNode(std::string_view name) {
    return RoomRoot()->Find(name);
}

BounceScript* AddBounce(GameObject* object, float decay) {
    auto* bounce = object->Add<BounceScript>();
    bounce->additionalScale = 0;
    bounce->additionalScaleDecay = decay;
    return bounce;
}
