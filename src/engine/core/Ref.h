#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Names one object for ever: a slot is reused, but never with the same generation.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0; ///< 0 names nothing.

    bool operator==(const ObjectId&) const = default;
};

/// Anything a Ref can point to.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    static bool Exists(ObjectId id) { return id.generation != 0 && Table().generations[id.slot] == id.generation; }

protected:
    Object();
    ~Object();

private:
    struct Slots {
        std::vector<uint32_t> generations;
        std::vector<uint32_t> free;
    };

    // Never destroyed, because objects held by statics die after every other static.
    static Slots& Table() {
        static Slots& slots = *new Slots;
        return slots;
    }

    ObjectId id_;
};

[[noreturn]] void FailOnNullRef();

/// A pointer that reads as null once its target is destroyed. Hold one wherever an object or component is kept beyond
/// a call; pass and return plain pointers. It converts both ways, and T may be merely declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), id_(target ? target->Id() : ObjectId{}) {}

    T* Get() const { return Object::Exists(id_) ? target_ : nullptr; }
    operator T*() const { return Get(); }

    /// Following a null Ref ends the program with a message.
    T* operator->() const {
        if (!Object::Exists(id_))
            FailOnNullRef();
        return target_;
    }
    T& operator*() const { return *operator->(); }

private:
    T* target_ = nullptr;
    ObjectId id_;
};

} // namespace engine
