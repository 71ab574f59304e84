/*
 * Looks up named colours and animates the rainbow and golden symbol colours. Awake fills the
 * dictionary from the configured list, with lower-case keys that Find matches. Update advances the
 * timers and pushes each colour into its shared material, leaving the pausable rainbow still while
 * the game is not running.
 */
#include "framework/Colors.h"

#include "engine/core/StringUtil.h"
#include "framework/Singleton.h"
#include "framework/Tick.h"
#include "framework/Util.h"

namespace Brivo {
namespace {

/// Moves a hue on by this frame's share of its one turn a second, and answers the colour at full strength.
Color AdvanceRainbow(float& hue) {
    hue = Repeat(hue + Tick::Time(), 1);
    // Each channel is the same clamped wave, shifted. Hue 0 gives 1, 0, 0, which is red; hue 1/3
    // gives 0, 1, 0, which is green.
    const auto channel = [hue](float offset) { return Clamp01(std::abs(Repeat(hue * 6 + offset, 6) - 3) - 1); };
    return {channel(0), channel(4), channel(2), 1};
}

} // namespace

const Colors::ColorCapsule& Colors::Find(std::string_view colorName) {
    // Static, so the returned reference outlives the call.
    static const ColorCapsule unknown{Color::white, "#ffffffff", "<color=#ffffffff>"};
    const auto found = instance->colorDictionary.find(ToLower(colorName));
    return found == instance->colorDictionary.end() ? unknown : found->second;
}

void Colors::Awake() {
    if (!ClaimInstance(instance, this))
        return SetEnabled(false);
    for (const auto& [name, color] : colors) {
        const Pixel bytes = Pixel::FromUnit(color.r, color.g, color.b, color.a);
        const std::string html = fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
        // The first entry wins when two names differ only in case, since emplace keeps an existing
        // key.
        colorDictionary.emplace(ToLower(name), ColorCapsule{color, html, fmt::format("<color=#{}>", html)});
    }
}

void Colors::Update() {
    rainbowColor_Unpausable = AdvanceRainbow(rainbowTimerUnpausable);
    rainbowMaterial_Unpausable->SetColor(rainbowColor_Unpausable);

    goldenSymbolTimerUnpausable += Tick::Time();
    // 1440 degrees a second is four turns, so orange and yellow each last an eighth of a second.
    goldenSymbolColor_Unpausable = Util::AngleSin(goldenSymbolTimerUnpausable * 1440) > 0 ? C_ORANGE : Color::yellow;
    goldenSymbolMaterial_Unpausable->SetColor(goldenSymbolColor_Unpausable);

    if (Tick::IsGameRunning()) {
        rainbowColor_Pausable = AdvanceRainbow(rainbowTimerPausable);
        rainbowMaterial_Pausable->SetColor(rainbowColor_Pausable);
    }
}

} // namespace Brivo
