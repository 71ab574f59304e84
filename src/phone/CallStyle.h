#pragma once

#include "framework/Prelude.h"
#include "phone/AbilityIdentifier.h"

/// How one kind of caller looks and sounds.
struct CallStyle {
    /// Null for a value that is no kind of call.
    static const CallStyle* Of(AbilityCategory category);

    /// As it stands in the keys of the caller's lines.
    const char* word;
    const char* voice;
    const char* replyVoice;
    const char* pickSound;
    Color speechColor;
    Color titleColor;
};
