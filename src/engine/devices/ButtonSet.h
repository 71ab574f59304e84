/*
 * Keeps four bit sets for one device: buttons held now, held when the frame began, pressed in this
 * frame and released in it. BeginFrame must run before the frame's Set calls, because it copies
 * the held state and clears the edges.
 */
#pragma once

#include <bitset>
#include <cstddef>

namespace engine {

/// The buttons of one device. Edges are latched, so a press and its release within one frame are both seen.
template <class Button>
class ButtonSet {
public:
    bool IsHeld(Button button) const { return Test(held_, button); }
    bool WentDown(Button button) const { return Test(wentDown_, button); }
    bool WentUp(Button button) const { return Test(wentUp_, button); }
    bool WasHeld(Button button) const { return Test(heldBefore_, button); }
    bool AnyWentDown() const { return wentDown_.any(); }

    void BeginFrame() {
        heldBefore_ = held_;
        wentDown_.reset();
        wentUp_.reset();
    }

    void Set(Button button, bool down) {
        const auto index = static_cast<std::size_t>(button);
        // Repeating the state a button already has makes no new edge, and a value outside the set
        // is ignored.
        if (index >= kSize || held_[index] == down)
            return;
        held_[index] = down;
        (down ? wentDown_ : wentUp_)[index] = true;
    }

    void ReleaseAll() {
        // Must come before the reset, since only buttons still held get a release edge.
        wentUp_ |= held_;
        held_.reset();
    }

private:
    static constexpr auto kSize = static_cast<std::size_t>(Button::Count);
    using Bits = std::bitset<kSize>;

    static bool Test(const Bits& bits, Button button) {
        const auto index = static_cast<std::size_t>(button);
        return index < kSize && bits[index];
    }

    Bits held_, heldBefore_, wentDown_, wentUp_;
};

} // namespace engine
