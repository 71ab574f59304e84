#pragma once

#include "framework/Prelude.h"
#include "ui/Forward.h"

/// The poster of the symbols' values and chances, or that of the patterns' values. It catches up once a second.
class PosterScript : public Component {
public:
    enum class PosterKind { symbols, patterns };

    static void Initialize() { instance->RefreshText(); }
    void RefreshText();

    /// The one made last.
    static inline Ref<PosterScript> instance;

    PosterKind posterKind = PosterKind::symbols;
    Ref<Text> text;

protected:
    void Awake() override { instance = this; }
    void Update() override;

private:
    void _RefreshText_Symbols();
    void _RefreshText_Patterns();

    float refreshTimer = 0;
};
