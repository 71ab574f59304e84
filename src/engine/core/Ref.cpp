/*
 * Gives each Object a slot and a generation, and raises the generation when the object dies, so
 * that ids kept from before stop matching.
 */
#include "engine/core/Ref.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

Object::Object() {
    Slots& slots = Table();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
    }
    // Slot 3 freed at generation 1 comes back as {3, 2}, and {3, 1} no longer exists.
    id_ = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Object::~Object() {
    Slots& slots = Table();
    // A slot whose generation wraps round is retired.
    if (++slots.generations[id_.slot] != 0)
        slots.free.push_back(id_.slot);
}

void FailOnNullRef() {
    std::fputs("Fatal: followed a reference to an object that is missing or destroyed.\n", stderr);
    std::abort();
}

} // namespace engine
