#pragma once

#include "engine/render/Material.h"
#include "framework/Prelude.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Brivo {

/// Named colours, and three animated ones with a shared material each. The static operations need an instance.
class Colors : public Component {
public:
    struct NamedColor {
        std::string name;
        Color color;
    };

    static constexpr Color C_ORANGE{1, 0.5f, 0, 1};

    /// Names are matched without regard to case, and an unknown one is white.
    static Color GetColor(std::string_view colorName) { return Find(colorName).color; }
    static std::string GetColorHTML(std::string_view colorName) { return Find(colorName).colorHTML; }
    /// The tag that opens a span of rich text in that colour.
    static std::string GetColorRichTextString(std::string_view colorName) {
        return Find(colorName).colorRichTextString;
    }

    static Color GetRainbowColor_Pausable() { return instance->rainbowColor_Pausable; }
    static Color GetRainbowColor_Unpausable() { return instance->rainbowColor_Unpausable; }
    static Color GetGoldenSymbolColor_Unpausable() { return instance->goldenSymbolColor_Unpausable; }
    static MaterialPtr GetMaterial_RainbowPausable() { return instance->rainbowMaterial_Pausable; }
    static MaterialPtr GetMaterial_RainbowUnpausable() { return instance->rainbowMaterial_Unpausable; }
    static MaterialPtr GetMaterial_GoldenSymbolUnpausable() { return instance->goldenSymbolMaterial_Unpausable; }

    static inline Ref<Colors> instance;

    std::vector<NamedColor> colors;
    MaterialPtr rainbowMaterial_Pausable;
    MaterialPtr rainbowMaterial_Unpausable;
    MaterialPtr goldenSymbolMaterial_Unpausable;

protected:
    void Awake() override;
    void Update() override;

private:
    struct ColorCapsule {
        Color color;
        std::string colorHTML;
        std::string colorRichTextString;
    };

    static const ColorCapsule& Find(std::string_view colorName);

    std::map<std::string, ColorCapsule> colorDictionary;
    Color rainbowColor_Pausable = Color::red;
    Color rainbowColor_Unpausable = Color::red;
    Color goldenSymbolColor_Unpausable{1, 0.6f, 0, 1};
    float rainbowTimerPausable = 0;
    float rainbowTimerUnpausable = 0;
    float goldenSymbolTimerUnpausable = 0;
};

} // namespace Brivo
