/*
 * Checks at start that the room has enough anchors for charms, dolls, drawers and store slots,
 * then keeps the sign with the number of equipped charms up to date.
 */
#include "charms/ItemOrganizerScript.h"

#include "charms/PowerupScript.h"
#include "engine/text/Text.h"
#include "framework/Tick.h"
#include "run/GameplayData.h"
#include "ui/Strings.h"

void ItemOrganizerScript::Awake() {
    instance = this;
    const auto require = [](const std::vector<Ref<Transform>>& anchors, int count, std::string_view fault) {
        // A shortage is only logged, and the game goes on.
        if (std::ssize(anchors) < count)
            Log::Error("ItemOrganizerScript.Awake() - {}", fault);
    };
    require(organizerTransforms, MAX_CHARMS_EQUIPPED, "organizerTransforms.Length < MAX_CHARMS_EQUIPPED");
    require(dollTransforms, MAX_SKELETONS_EQUIPPED, "dollTransforms.Length < MAX_SKELETONS_EQUIPPED");
    require(drawerTransforms, MAX_DRAWERS, "drawerTransforms.Length < MAX_DRAWERS");
    require(storeTransforms, MAX_STORE_SLOTS, "storeTransforms.Length < MAX_STORE_SLOTS");
}

/// The timer catches a change in the number of slots, which nothing announces.
void ItemOrganizerScript::Update() {
    const auto equipped = static_cast<int>(PowerupScript::list_EquippedNormal.size());
    alarmTextUpdateTimer -= Tick::Time();
    if (equipped == powerupsEquippedNumOld && alarmTextUpdateTimer > 0)
        return;
    // Adding a second instead of setting one carries over the overshoot: a timer at -0.02 becomes
    // 0.98, so the refreshes do not drift.
    alarmTextUpdateTimer += 1;
    powerupsEquippedNumOld = equipped;
    alarmText->text = fmt::format("{}: {} / {}", Strings::TEXT_SPRITE_HORSE_SHOE, equipped,
                                  GameplayData::MaxEquippablePowerupsGet(true));
}
