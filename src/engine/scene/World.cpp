/*
 * Keeps the list of all game objects and drives their components through waking, starting, the
 * per-frame stages and destruction. Components added during assembly wait in one queue until the
 * outermost build returns; those due to start wait in another until Start sorts them into the
 * three stage lists. The stages walk these lists of plain pointers, so DestroyDoomed takes retired
 * components out of them before it frees the objects. Unload and Clear mark roots for destruction
 * and then run that same path at once.
 */
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {

// In order of adoption: Adopt appends and erase_if keeps the order, which Find and Roots rely on.
std::vector<std::unique_ptr<GameObject>> objects;

int assemblyDepth = 0;
std::vector<Component*> toWake;
std::vector<Ref<Component>> toStart;
std::vector<Ref<GameObject>> toDestroy;

// Started components in running order. They change only between stages, never while one is walked.
std::vector<Component*> fixedUpdaters, updaters, lateUpdaters;

} // namespace

// Within an outer Assemble the copy comes back not yet awake, since only the outermost call wakes
// components.
GameObject* Template::Instantiate(const std::function<void(GameObject*)>& setUp) const {
    GameObject* copy = nullptr;
    World::Assemble([&] {
        copy = build();
        copy->name = name;
        if (setUp)
            setUp(copy);
    });
    return copy;
}

void World::Assemble(const std::function<void()>& build) {
    ++assemblyDepth;
    try {
        build();
    } catch (...) {
        // A build that fails inside another leaves the queue alone, as it also holds the outer
        // build's components.
        if (--assemblyDepth == 0)
            toWake.clear();
        throw;
    }
    // The queue is emptied before the walk, so a Refresh that assembles more objects fills a fresh
    // list, not the one being walked.
    if (--assemblyDepth == 0)
        for (Component* component : std::exchange(toWake, {}))
            component->Refresh();
}

GameObject* World::Find(std::string_view name) {
    const auto found = std::ranges::find_if(objects, [name](const auto& object) { return object->name == name; });
    return found != objects.end() ? found->get() : nullptr;
}

std::vector<GameObject*> World::Roots() {
    std::vector<GameObject*> roots;
    for (const auto& object : objects)
        if (!object->Parent())
            roots.push_back(object.get());
    return roots;
}

GameObject* World::Adopt(std::unique_ptr<GameObject> object) {
    return objects.emplace_back(std::move(object)).get();
}

bool World::DeferWaking(Component* component) {
    if (assemblyDepth > 0)
        toWake.push_back(component);
    return assemblyDepth > 0;
}

void World::QueueStart(Component* component) {
    toStart.emplace_back(component);
}

void World::QueueDestruction(GameObject* object) {
    toDestroy.emplace_back(object);
}

// Equal execution orders fall back on the serial: (0, 7) runs before (1, 3), and (1, 3) before (1,
// 5).
bool World::RunsBefore(const Component* a, const Component* b) {
    return std::pair(a->ExecutionOrder(), a->serial_) < std::pair(b->ExecutionOrder(), b->serial_);
}

void World::Start() {
    // A Start may enable further components, which start in this stage too.
    while (!toStart.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(toStart, {});
        std::erase(batch, nullptr);
        std::ranges::sort(batch, RunsBefore);
        for (Component* component : batch) {
            // Checked just before each start, because an earlier Start in the batch may have
            // changed these; `started_` also skips a component queued twice.
            if (!component->live_ || component->started_ || component->gameObject->IsDoomed())
                continue;
            component->started_ = true;
            for (auto* stage : {&fixedUpdaters, &updaters, &lateUpdaters})
                stage->insert(std::ranges::upper_bound(*stage, component, RunsBefore), component);
            component->Start();
        }
    }
}

void World::RunStage(std::vector<Component*>& stage, void (Component::*hook)(), unsigned skipFlag) {
    unsigned skips = 0;
    for (Component* component : stage) {
        if (component->live_)
            (component->*hook)();
        // Read after the hook, so a flag set during it counts at once; removal waits until the
        // walk is over.
        skips |= component->skips_;
    }
    if (skips & skipFlag)
        std::erase_if(stage, [skipFlag](const Component* component) { return component->skips_ & skipFlag; });
}

void World::FixedUpdate() {
    RunStage(fixedUpdaters, &Component::FixedUpdate, Component::kFixedUpdate);
}

void World::Update() {
    RunStage(updaters, &Component::Update, Component::kUpdate);
}

void World::LateUpdate() {
    RunStage(lateUpdaters, &Component::LateUpdate, Component::kLateUpdate);
}

void World::DestroyDoomed() {
    if (toDestroy.empty())
        return;

    // Every hook runs before anything is freed. A hook may doom more, make new objects under doomed ones, or move
    // a doomed one elsewhere, so each joins the queue by itself.
    for (bool hooksRan = true; hooksRan;) {
        hooksRan = false;
        // By index, since hooks may lengthen the queue; passes repeat until one meets no unretired
        // component.
        for (size_t i = 0; i < toDestroy.size(); ++i)
            for (GameObject* object : toDestroy[i]->Subtree()) {
                object->Destroy();
                for (size_t c = 0; c < object->components_.size(); ++c) {
                    hooksRan |= !object->components_[c]->retired_;
                    object->components_[c]->Retire();
                }
            }
    }

    for (auto* stage : {&fixedUpdaters, &updaters, &lateUpdaters})
        std::erase_if(*stage, [](const Component* component) { return component->retired_; });
    // Unlinked while every object still exists, before the next step frees the doomed ones.
    for (GameObject* object : std::exchange(toDestroy, {}))
        object->transform->Link(nullptr);
    std::erase_if(objects, [](const auto& object) { return object->doomed_; });
}

void World::Unload() {
    for (GameObject* root : Roots())
        if (!root->persistent_)
            root->Destroy();
    DestroyDoomed();
}

void World::Clear() {
    // Scene objects go first, as in a scene change: their hooks may count on the lasting ones.
    Unload();
    // Hooks may create objects during a pass, so passes go on until none remain.
    while (!objects.empty()) {
        for (GameObject* root : Roots())
            root->Destroy();
        DestroyDoomed();
    }
}

} // namespace engine
