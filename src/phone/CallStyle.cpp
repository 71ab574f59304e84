/*
 * Uses the category's number as the index into a fixed table, so the rows must stand in the order
 * of the enum; a number outside the table gives null, and the pointers stay valid throughout.
 */
#include "phone/CallStyle.h"

#include "framework/Colors.h"

const CallStyle* CallStyle::Of(AbilityCategory category) {
    static constexpr CallStyle kStyles[] = {
        {"NORMAL", "SoundVoiceNormal", "SoundVoiceNormal_Reply", "SoundPhoneSelectAbility", Color::white,
         Colors::C_ORANGE},
        {"EVIL", "SoundVoiceEvil", "SoundVoiceEvil_Reply", "SoundPhoneSelectAbilityEvil", Color::red, Color::red},
        {"HOLY", "SoundVoiceGood", "SoundVoiceGood_Reply", "SoundPhoneSelectAbilityGood", Color::yellow, Color::yellow},
    };
    const int index = ToInt(category);
    return index >= 0 && index < std::ssize(kStyles) ? &kStyles[index] : nullptr;
}
