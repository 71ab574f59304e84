#include "scenes/Menus.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Outline.h"

namespace Menus {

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
