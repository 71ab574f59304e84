/*
 * Answers ray queries over the registered box colliders and steps the rigid bodies. The sorted
 * hits of the latest query are shared state: an equal query copies from them, and a different one
 * replaces them. Update drops them before the bodies move.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {
namespace {

struct Query {
    Ray ray;
    float maxDistance = 0;
    uint32_t layerMask = 0;

    bool operator==(const Query&) const = default;
};

// Everything that can be pointed at casts the pointer's ray for itself, so one answer serves a whole frame.
std::optional<Query> lastQuery;
std::vector<RaycastHit> lastHits;

void FindAllHits(const Query& query, std::vector<RaycastHit>& hits) {
    hits.clear();
    for (BoxCollider* collider : Registry<BoxCollider>::All()) {
        // The shift binds tighter than the &, so layer 3 passes a mask of 8 and fails one of 4.
        if ((query.layerMask >> collider->gameObject->layer & 1) == 0)
            continue;
        if (const std::optional<float> distance = collider->Raycast(query.ray, query.maxDistance)) {
            // Equal distances go in behind those already there, so ties keep the registry's order.
            const auto place = std::ranges::upper_bound(hits, *distance, {}, &RaycastHit::distance);
            hits.insert(place, {collider, query.ray.At(*distance), *distance});
        }
    }
}

} // namespace

int Physics::Raycast(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, uint32_t layerMask) {
    // An empty lastQuery differs from every query, which forces a new search.
    if (const Query query{ray, maxDistance, layerMask}; query != lastQuery) {
        FindAllHits(query, lastHits);
        lastQuery = query;
    }
    // lastHits is not cut to the span, so a later caller with a longer one still gets all its
    // hits.
    const std::size_t count = std::min(hits.size(), lastHits.size());
    std::copy_n(lastHits.begin(), count, hits.begin());
    return static_cast<int>(count);
}

void Physics::ForgetLastRay() {
    lastQuery.reset();
}

void Physics::Update(float deltaTime) {
    ForgetLastRay();
    for (RigidBody* body : Registry<RigidBody>::All())
        body->Step(deltaTime);
}

} // namespace engine
