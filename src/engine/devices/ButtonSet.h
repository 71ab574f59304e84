#pragma once

#include <bitset>
#include <cstddef>

namespace engine {

/// The buttons of one device. Edges are latched, so a press and its release within one frame are both seen.
template <class Button>
class ButtonSet {
public:
    bool IsHeld(Button button) const { return Test(held, button); }
    bool WentDown(Button button) const { return Test(wentDown, button); }
    bool WentUp(Button button) const { return Test(wentUp, button); }
    bool WasHeld(Button button) const { return Test(heldBefore, button); }
    bool AnyWentDown() const { return wentDown.any(); }

    void BeginFrame() {
        heldBefore = held;
        wentDown.reset();
        wentUp.reset();
    }

    void Set(Button button, bool down) {
        const auto index = static_cast<std::size_t>(button);
        if (index >= kSize || held[index] == down)
            return;
        held[index] = down;
        (down ? wentDown : wentUp)[index] = true;
    }

    void ReleaseAll() {
        wentUp |= held;
        held.reset();
    }

private:
    static constexpr auto kSize = static_cast<std::size_t>(Button::Count);
    using Bits = std::bitset<kSize>;

    static bool Test(const Bits& bits, Button button) {
        const auto index = static_cast<std::size_t>(button);
        return index < kSize && bits[index];
    }

    Bits held, heldBefore, wentDown, wentUp;
};

} // namespace engine
