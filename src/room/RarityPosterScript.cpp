/*
 * Fills in the title and the list of rarities at the start, and again when the language changes.
 */
#include "room/RarityPosterScript.h"

#include "charms/PowerupIdentifier.h"
#include "engine/text/Text.h"
#include "framework/Translation.h"
#include "ui/Strings.h"

void RarityPosterScript::Start() {
    Translation::OnLanguageChanged.Add(this, &RarityPosterScript::TranslateTexts);
    TranslateTexts();
}

void RarityPosterScript::TranslateTexts() {
    using enum PublicRarity;
    std::string body;
    for (const PublicRarity rarity : {common, uncommon, rare, epic}) {
        // The thin gap goes in front of an entry once there is text before it, so the list neither
        // begins nor ends with one.
        if (!body.empty())
            body += "\n<size=0.05>\n</size>";
        body += Strings::GetPowerupRarity_SpriteString(rarity) + "\n" + Strings::GetPowerupRarity_StringKey(rarity);
    }
    titleText->text = Translation::Get("RARITY_POSTER_TITLE");
    bodyText->text = body;
}
