/*
 * Hands out the anchor transforms that charms stand on, through static getters that read one
 * shared instance. That instance must be set before a getter runs, and an index past the end of
 * its vector makes at() throw. The slot counts are the limits the placement code checks its lists
 * against, so a row should hold at least that many anchors.
 */
#pragma once

#include "framework/Prelude.h"

#include <vector>

namespace engine {
class Text;
}

/// Knows where charms stand, and keeps the shelf's counter up to date.
class ItemOrganizerScript : public Component {
public:
    static constexpr int MAX_CHARMS_EQUIPPED = 15;
    static constexpr int MAX_SKELETONS_EQUIPPED = 5;
    static constexpr int MAX_DRAWERS = 4;
    static constexpr int MAX_STORE_SLOTS = 4;

    static Transform* GetOrganizerTransform(int index) { return instance->organizerTransforms.at(index); }
    static Transform* GetDollTransform(int index) { return instance->dollTransforms.at(index); }
    static Transform* GetDrawerTransform(int index) { return instance->drawerTransforms.at(index); }
    static Transform* GetStoreTransform(int index) { return instance->storeTransforms.at(index); }

    static constexpr int CharmsSlotN() { return MAX_CHARMS_EQUIPPED; }
    static constexpr int SkeletonSlotsN() { return MAX_SKELETONS_EQUIPPED; }
    static constexpr int DrawerSlotsN() { return MAX_DRAWERS; }
    static constexpr int StoreSlotsN() { return MAX_STORE_SLOTS; }

    static inline Ref<ItemOrganizerScript> instance;

    std::vector<Ref<Transform>> organizerTransforms, dollTransforms, drawerTransforms, storeTransforms;
    Ref<Text> alarmText;

protected:
    void Awake() override;
    void Update() override;

private:
    // No real count equals -1, so the first comparison with a number of equipped charms finds a
    // difference.
    int powerupsEquippedNumOld = -1;
    float alarmTextUpdateTimer = 0;
};
