/*
 * Builds the overlay that shows the save icon with its warning text, all tied to one
 * UIGlobalScript on its own canvas.
 */
#include "scenes/SaveIcon.h"

#include "persistence/UIGlobalScript.h"
#include "scenes/Widgets.h"

using namespace Widgets;

void BuildSaveIcon(GameObject* master) {
    GameObject* canvas = OverlayCanvas(master, "SaveOverlay")->gameObject;
    auto* overlay = canvas->Add<UIGlobalScript>();
    // The icon and the text share one holder inside the shifter, so moving the shifter carries
    // both.
    overlay->saveIconShifter = Holder(canvas, "Shifter");
    overlay->saveIconHolder = Holder(overlay->saveIconShifter->gameObject, "Saving")->gameObject;
    Picture(overlay->saveIconHolder, "Icon", At(-20, 44, 48, 48).From(kBottomRight), "SaveIcon");
    overlay->saveText = Label(overlay->saveIconHolder, "Warning", At(-20, 16, 420, 24).From(kBottomRight), kSmallSize,
                              kWhite, TextAlignment::Right);
}
