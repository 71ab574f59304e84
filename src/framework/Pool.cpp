/*
 * Hands out used objects again before making new ones, kept in one list per name. Destroy switches
 * an object off and files it, GetEx takes it back, and Prepare queues names from which Update
 * makes one inactive object a frame. The static calls reach the lists through the instance that
 * Awake sets, so a Pool must be awake before they are used.
 */
#include "framework/Pool.h"

#include "framework/AssetMaster.h"

namespace Brivo {
namespace {

GameObject* Instantiate(std::string_view prefabName) {
    const Template* prefab = AssetMaster::GetPrefab(prefabName);
    return prefab ? prefab->Instantiate() : nullptr;
}

} // namespace

GameObject* Pool::PoolCapsule::Take() {
    GameObject* object = nullptr;
    // Popping goes on past entries whose object has died with its scene, until a live one turns up
    // or the list is empty.
    while (!object && !availableSceneObjects.empty()) {
        object = availableSceneObjects.back();
        availableSceneObjects.pop_back();
    }
    return object;
}

Pool::PoolCapsule& Pool::CapsuleOf(std::string_view prefabName) {
    const auto known = poolDict.find(prefabName);
    return known != poolDict.end() ? known->second : poolDict[std::string(prefabName)];
}

GameObject* Pool::GetEx(std::string_view prefabName, bool automaticallyEnable) {
    GameObject* object = instance->CapsuleOf(prefabName).Take();
    if (!object)
        object = Instantiate(prefabName);
    if (object && automaticallyEnable)
        object->SetActive(true);
    return object;
}

void Pool::Destroy(GameObject* object, std::string_view prefabName) {
    if (!object) {
        Log::Error("You are trying to Pool.destroy(..) a null game object. The prefab name is: {}",
                   prefabName.empty() ? "NO NAME" : prefabName);
        return;
    }
    // An inactive object counts as already returned; filing it twice would hand the same object to
    // two users.
    if (!object->IsActiveSelf()) {
        Log::Warning("POOL: Dude, the game object is already disabled! GameObject of name: {}", object->name);
        return;
    }
    instance->CapsuleOf(prefabName.empty() ? object->name : prefabName).availableSceneObjects.emplace_back(object);
    object->SetActive(false);
}

void Pool::Awake() {
    instance = this;
    prepareList.reserve(PREPARE_ARRAY_SIZE);
}

void Pool::Prepare(std::string_view prefabName, int numberOfDesiredInstances) {
    for (int i = 0; i < numberOfDesiredInstances; ++i)
        instance->prepareList.emplace_back(prefabName);
}

void Pool::Update() {
    if (prepareList.empty())
        return;
    // Moving the front name to the back makes removal cheap but changes the order: from A, B, C it
    // makes A, then C, then B.
    std::swap(prepareList.front(), prepareList.back());
    const std::string prefabName = std::move(prepareList.back());
    prepareList.pop_back();
    if (GameObject* object = Instantiate(prefabName)) {
        object->SetActive(false);
        CapsuleOf(prefabName).availableSceneObjects.emplace_back(object);
    }
}

GameObject* Spawn::FromPool(std::string_view prefabName, Vec3 position, Transform* parent) {
    GameObject* object = Pool::Get(prefabName);
    if (!object)
        return nullptr;
    object->transform->SetPosition(position);
    if (parent)
        object->transform->SetParent(parent);
    return object;
}

} // namespace Brivo
