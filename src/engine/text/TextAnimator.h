#pragma once

#include "engine/text/Text.h"

#include <string>
#include <vector>

namespace engine {

/// Types out the label on its object, letter by letter. Add it after the Text.
class TextAnimator : public Component {
public:
    TextAnimator();

    /// Starts typing a text from its first letter.
    void ShowText(std::string markup);
    /// Shows a text whole, as does assigning to the label itself.
    void SetText(std::string markup);
    void ShowAllLetters();
    bool AllLettersShown() const;

    /// The switch for the animated letter effects.
    void SetEffectsEnabled(bool enabled) { label->effectsEnabled = enabled; }

    const Ref<Text> label;
    /// A Chinese, Japanese or Korean letter takes the time of two, and punctuation adds a short rest.
    float lettersPerSecond = 70;

protected:
    void LateUpdate() override;

private:
    std::string typed_;
    std::vector<Letter> letters_;
    /// The time in hand, in letters.
    float credit_ = 0;
};

} // namespace engine
