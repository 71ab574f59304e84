#pragma once

#include "framework/Prelude.h"
#include "ui/Forward.h"

/// The poster that names the four rarities of charms.
class RarityPosterScript : public Component {
public:
    static inline Ref<RarityPosterScript> instance;

    Ref<Text> titleText, bodyText;

protected:
    void Awake() override { instance = this; }
    void Start() override;

private:
    void TranslateTexts();
};
