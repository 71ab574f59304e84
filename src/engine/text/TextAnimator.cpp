/*
 * Types a label out by raising its visibleLetters each frame while a credit of letters lasts. The
 * markup is parsed here as well, to know the code and number of the letters.
 */
#include "engine/text/TextAnimator.h"

#include "engine/core/Clock.h"

namespace engine {
namespace {

constexpr char32_t kFirstEastAsianLetter = 0x2E80;

/// How long typing rests after a letter, counted in plain letters.
float Duration(char32_t code) {
    constexpr std::u32string_view punctuation = U".,!?:;…。，、！？：；";
    if (punctuation.find(code) != std::u32string_view::npos)
        return 6;
    return code >= kFirstEastAsianLetter ? 2 : 1;
}

} // namespace

TextAnimator::TextAnimator() : label(gameObject->Get<Text>()) {}

void TextAnimator::ShowText(std::string markup) {
    letters_ = ParseRichText(markup, label->fontSize);
    // The copy reveals a later assignment to the label, which ends the typing.
    label->text = typed_ = std::move(markup);
    label->visibleLetters = letters_.empty() ? Text::kAllLetters : 0;
    credit_ = 0;
}

void TextAnimator::SetText(std::string markup) {
    label->text = std::move(markup);
    ShowAllLetters();
}

void TextAnimator::ShowAllLetters() {
    label->visibleLetters = Text::kAllLetters;
}

bool TextAnimator::AllLettersShown() const {
    return label->visibleLetters >= letters_.size() || label->text != typed_;
}

void TextAnimator::LateUpdate() {
    size_t& shown = label->visibleLetters;
    if (shown == Text::kAllLetters)
        return;
    credit_ += Clock::Delta() * lettersPerSecond;
    // Credit may fall below zero, and that debt is the rest: a comma typed with 1 in hand leaves
    // -5, and typing resumes once that is earned back.
    while (credit_ > 0 && shown < letters_.size())
        credit_ -= Duration(letters_[shown++].code);
    if (AllLettersShown())
        ShowAllLetters();
}

} // namespace engine
