#pragma once

#include "engine/text/Font.h"
#include "framework/Prelude.h"

#include <vector>

namespace Brivo {

/// Pairs each font and font material with its partner for dyslexic readers.
class FontsMaster : public Component {
public:
    /// These throw std::out_of_range for an index outside the list.
    const Font* GetFontNormal(int index) const { return fontsNormal.at(index); }
    const Font* GetFontDyslexic(int index) const { return fontsDyslexic.at(index); }
    const FontMaterial* GetFontMaterialNormal(int index) const { return fontMaterialsNormal.at(index); }
    const FontMaterial* GetFontMaterialDyslexic(int index) const { return fontMaterialsDyslexic.at(index); }

    /// These log an error and answer null for an entry without a partner.
    const Font* GetFontNormalFromDyslexic(const Font* dyslexicFont) const;
    const Font* GetFontDyslexicFromNormal(const Font* normalFont) const;
    const FontMaterial* GetFontMaterialNormalFromDyslexic(const FontMaterial* dyslexicFontMaterial) const;
    const FontMaterial* GetFontMaterialDyslexicFromNormal(const FontMaterial* normalFontMaterial) const;

    static inline Ref<FontsMaster> instance;

    /// Partners have the same index.
    std::vector<const Font*> fontsNormal, fontsDyslexic;
    std::vector<const FontMaterial*> fontMaterialsNormal, fontMaterialsDyslexic;

protected:
    void Awake() override;
    void Start() override;
};

} // namespace Brivo
