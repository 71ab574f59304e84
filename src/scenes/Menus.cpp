#include "scenes/Menus.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"

namespace Menus {
namespace {

/// The box around the meshes of `shape`, in the space of the element's object.
Bounds ShapeBounds(const DiegeticMenuElement* element, const GameObject* shape) {
    const Mat4 worldToElement = glm::inverse(element->transform->LocalToWorld());
    Bounds bounds;
    for (const MeshRenderer* renderer : shape->GetAllInChildren<MeshRenderer>())
        if (renderer->mesh)
            bounds.Add(renderer->mesh->LocalBounds().Transformed(worldToElement * renderer->transform->LocalToWorld()));
    return bounds;
}

/// Lets the aim boxes reach every part of the shape, so that what is drawn, and not a box, sets the element's edge.
/// The box the element had stays first: it may stand before the shape to let it be reached from further off.
void CoverShape(DiegeticMenuElement* element, const GameObject* shape) {
    const Bounds bounds = ShapeBounds(element, shape);
    if (bounds.IsEmpty())
        return;
    auto* box = element->gameObject->Add<BoxCollider>();
    box->center = bounds.Center();
    box->size = bounds.Size();
}

} // namespace

DiegeticMenuController* Controller(std::string name) {
    return GameObject::Create(std::move(name))->Add<DiegeticMenuController>();
}

// The two shared menus go with their scene, which empties these references for the next one.

DiegeticMenuController* Room() {
    static Ref<DiegeticMenuController> menu;
    if (!menu) {
        menu = Controller("RoomMenu");
        menu->isMainMenu = true;
        menu->allowButtonsNavigation = false;
    }
    return menu;
}

DiegeticMenuController* Slot() {
    static Ref<DiegeticMenuController> menu;
    if (!menu) {
        menu = Controller("SlotMenu");
        menu->isSlotMenu = true;
        // Going back ends the round.
        menu->goBackWithButton = false;
    }
    return menu;
}

DiegeticMenuElement* Element(DiegeticMenuController* menu, GameObject* shape, GameObject* collider, GuideType prompt,
                             std::function<void()> onSelect) {
    if (!collider->Get<BoxCollider>())
        collider->Add<BoxCollider>();

    auto* element = collider->Add<DiegeticMenuElement>();
    element->soundOnHover = "SoundRoomHover";
    element->soundOnSelect = "SoundRoomSelect";
    element->audioPitchMin = 0.95f;
    element->audioPitchMax = 1.05f;
    element->cursorAnim = "CursorPoint";
    element->promptGuideType = prompt;
    element->IllGiveYouAMenuLater = !menu;
    if (shape) {
        element->myOutline = shape->Get<Outline>() ? shape->Get<Outline>() : shape->Add<Outline>();
        element->myOutline->SetEnabled(false);
        CoverShape(element, shape);
    }
    if (prompt != GuideType::Undefined)
        element->onHoverCallback.Add(element, &DiegeticMenuElement::SetPromptGuide);
    if (onSelect)
        element->onSelectCallback.Add(element, std::move(onSelect));
    if (menu)
        menu->AddElement(element);
    return element;
}

void WidenAim(DiegeticMenuElement* element, const GameObject* node) {
    // The box goes on the element's own object, as a ray finds an element only on the object of the box it hits.
    const Mat4 nodeToElement = glm::inverse(element->transform->LocalToWorld()) * node->transform->LocalToWorld();
    auto* box = element->gameObject->Add<BoxCollider>();
    box->center = nodeToElement[3];
    box->size = {glm::length(Vec3(nodeToElement[0])), glm::length(Vec3(nodeToElement[1])),
                 glm::length(Vec3(nodeToElement[2]))};
}

} // namespace Menus
