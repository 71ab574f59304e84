#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A multicast list. Handlers run in the order added and are removed by identity. A raise works on a snapshot, so a
/// handler may add and remove handlers, itself included. A handler with an owner ends when the owner is destroyed.
template <class... Args>
class Event {
public:
    using Function = void (*)(Args...);

    /// Adds a free or static function.
    void Add(Function function) { Append({nullptr, function, function}); }

    /// Adds a member function: `onSpin.Add(this, &Lever::OnSpin)`.
    template <class Owner, class Class>
    void Add(Owner* owner, void (Class::*method)(Args...)) {
        Append({owner, method, [owner, method](Args... args) { (owner->*method)(args...); }});
    }

    /// Adds any callable under an owner, or for good under a null owner.
    void Add(const Object* owner, std::function<void(Args...)> call) { Append({owner, {}, std::move(call)}); }

    /// Removes the latest addition of that handler, if there is one.
    void Remove(Function function) { RemoveLatest(nullptr, function); }

    template <class Owner, class Class>
    void Remove(Owner* owner, void (Class::*method)(Args...)) {
        RemoveLatest(owner, method);
    }

    /// Removes everything added under that owner.
    void RemoveAll(const Object* owner) {
        Edit([owner](List& list) { std::erase_if(list, [owner](const Handler& h) { return h.IsOwnedBy(owner); }); });
    }

    void Clear() { handlers_.reset(); }

    int Count() const { return handlers_ ? static_cast<int>(std::ranges::count_if(*handlers_, &Handler::IsAlive)) : 0; }
    bool IsEmpty() const { return Count() == 0; }

    void Raise(Args... args) const {
        if (const auto snapshot = handlers_)
            for (const Handler& handler : *snapshot)
                if (handler.IsAlive())
                    handler.call(args...);
    }

private:
    struct Handler {
        Handler(const Object* object, std::any name, std::function<void(Args...)> function)
            : owner(object ? object->Id() : ObjectId{}), identity(std::move(name)), call(std::move(function)) {}

        bool IsAlive() const { return owner == ObjectId{} || Object::Exists(owner); }
        bool IsOwnedBy(const Object* object) const { return owner == (object ? object->Id() : ObjectId{}); }

        ObjectId owner;
        std::any identity;
        std::function<void(Args...)> call;
    };
    using List = std::vector<Handler>;

    // Copy on write: raising is frequent and costs no allocation, editing is rare.
    template <class Change>
    void Edit(Change change) {
        List list = handlers_ ? *handlers_ : List{};
        std::erase_if(list, [](const Handler& handler) { return !handler.IsAlive(); });
        change(list);
        handlers_ = std::make_shared<const List>(std::move(list));
    }

    void Append(Handler handler) {
        Edit([&handler](List& list) { list.push_back(std::move(handler)); });
    }

    template <class Identity>
    void RemoveLatest(const Object* owner, Identity identity) {
        Edit([&](List& list) {
            const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Handler& handler) {
                const auto* candidate = std::any_cast<Identity>(&handler.identity);
                return handler.IsOwnedBy(owner) && candidate && *candidate == identity;
            });
            if (found != list.rend())
                list.erase(std::next(found).base());
        });
    }

    std::shared_ptr<const List> handlers_;
};

// The commonest kind is compiled once.
extern template class Event<>;

} // namespace engine
