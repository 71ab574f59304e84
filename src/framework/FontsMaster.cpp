/*
 * Translates a font or font material into its counterpart by position: the four lookups hand their
 * own pair of lists to Partner, which finds the entry in one and reads the same index in the
 * other. Awake claims the shared instance, and Start reports lists of unequal length without
 * changing them, so the lookups still check their bounds.
 */
#include "framework/FontsMaster.h"

#include "framework/Singleton.h"

namespace Brivo {
namespace {

// Shared by fonts and materials. Entries are compared by pointer, and a duplicate resolves to the
// partner of its first occurrence. The two names serve only the log messages.
template <class T>
const T* Partner(const T* entry, std::string_view entryName, const std::vector<const T*>& list,
                 std::string_view listName, const std::vector<const T*>& partners) {
    // For a missing entry find returns end, which makes the index equal to the list's size.
    const size_t index = std::ranges::find(list, entry) - list.begin();
    if (index == list.size()) {
        Log::Error("FontsMaster: {} not found in {} array", entryName, listName);
        return nullptr;
    }
    // With three fonts in list and two in partners, the third has index 2, which is not below 2,
    // so it gets null instead of a read past the end.
    if (index >= partners.size()) {
        Log::Error("FontsMaster: {} index is out of bounds in {} array", entryName, listName);
        return nullptr;
    }
    return partners[index];
}

} // namespace

const Font* FontsMaster::GetFontNormalFromDyslexic(const Font* dyslexicFont) const {
    return Partner(dyslexicFont, "dyslexicFont", fontsDyslexic, "fontsDyslexic", fontsNormal);
}

const Font* FontsMaster::GetFontDyslexicFromNormal(const Font* normalFont) const {
    return Partner(normalFont, "normalFont", fontsNormal, "fontsNormal", fontsDyslexic);
}

const FontMaterial* FontsMaster::GetFontMaterialNormalFromDyslexic(const FontMaterial* dyslexicFontMaterial) const {
    return Partner(dyslexicFontMaterial, "dyslexicFontMaterial", fontMaterialsDyslexic, "fontMaterialsDyslexic",
                   fontMaterialsNormal);
}

const FontMaterial* FontsMaster::GetFontMaterialDyslexicFromNormal(const FontMaterial* normalFontMaterial) const {
    return Partner(normalFontMaterial, "normalFontMaterial", fontMaterialsNormal, "fontMaterialsNormal",
                   fontMaterialsDyslexic);
}

void FontsMaster::Awake() {
    ClaimInstance(instance, this);
}

void FontsMaster::Start() {
    // Materials are checked only when the fonts match, so at most one of the two errors appears
    // per start.
    if (fontsNormal.size() != fontsDyslexic.size())
        Log::Error(
            "FontsMaster: fontsNormal and fontsDyslexic are not of the same size. You should always have a dyslexic font paired with a normal one!");
    else if (fontMaterialsNormal.size() != fontMaterialsDyslexic.size())
        Log::Error(
            "FontsMaster: fontMaterialsNormal and fontMaterialsDyslexic are not of the same size. You should always have a dyslexic font material paired with a normal one!");
}

} // namespace Brivo
