#pragma once

#include "ui/DiegeticMenuController.h"
#include "ui/DiegeticMenuElement.h"

#include <functional>

/// Makes things in the room clickable. For scene assembly only.
namespace Menus {

/// The one menu of everything that is used while walking. The first call in a scene makes it.
DiegeticMenuController* Room();

/// The menu that is open while the player sits at the slot machine. The first call in a scene makes it.
DiegeticMenuController* Slot();

/// Any other menu, on a new object. It is closed until OpenMe.
DiegeticMenuController* Controller(std::string name);

/// An element with the room's sounds and hand cursor, which outlines `shape` and shows `prompt` while hovered.
/// It lives on `collider`, an object whose transform is its box unless it has a BoxCollider already; that may be
/// `shape` itself. `shape` and `onSelect` may be null, and `menu` too for an element that is given one later.
DiegeticMenuElement* Element(DiegeticMenuController* menu, GameObject* shape, GameObject* collider, GuideType prompt,
                             std::function<void()> onSelect);

/// Makes the element answer in the box of `node` as well, a node that is turned as the element's object is.
void WidenAim(DiegeticMenuElement* element, const GameObject* node);

} // namespace Menus
