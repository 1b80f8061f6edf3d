/*
 * Checks the sprite text that damage, heal and total numbers turn into, and the coloured texts of
 * status changes. Each battle number is set on a real text component, so that its sprites are also
 * laid out and a missing one is noticed.
 */
#include "util/text/NumberTexts.h"

#include "battle/combat/AttackAddition.h"
#include "battle/presentation/effects/PopNumberTextCtrl.h"
#include "engine/ui/graphics/Text.h"
#include "support/UiTest.h"

namespace Tamsel {
namespace {

using NumberTextsTest = Testing::UiTest;

TEST_F(NumberTextsTest, EachOutcomeHasItsGlyphsAndAllOfThemExist) {
    const auto text = Show<Text>("Number: {text: '', Text: {sprites: Digits}}");
    // Shortens each tag to its name and a closing mark: <sprite name="h2"> becomes h2>. The long
    // prefix has to go first, since it contains a quote itself and would no longer match
    // afterwards. The marks are then counted against the characters drawn with some width.
    const auto glyphs = [&] {
        std::string names = text->GetText();
        for (const std::string_view wrapping : {"<sprite name=\"", "\""}) {
            for (size_t at; (at = names.find(wrapping)) != names.npos;) {
                names.erase(at, wrapping.size());
            }
        }
        const auto drawn =
            std::ranges::count_if(text->Typeset().Characters(), [](const auto& quad) { return quad.rect.width > 0; });
        EXPECT_EQ(drawn, std::ranges::count(names, '>')) << names;
        return names;
    };

    using enum AttackAddition;
    // Where outcomes combine, one decides the glyphs: Critical over StrongElement, StrongElement
    // over WeakElement. Negative values show as heals, and the magnitude of INT32_MIN, 2147483648,
    // does not fit an int.
    const std::tuple<int, AttackAddition, const char*> cases[] = {
        {-250, Critical, "h+>h2>h5>h0>"},
        {14, Critical | StrongElement, "c>\ncd1>cd4>"},
        {80, Critical | Fever, "M8>M0>"},
        {3, StrongElement | WeakElement, "w>\nwd3>"},
        {6, WeakElement | Penetrate, "g>\ngd6>"},
        {9, Penetrate, "sd9>"},
        {0, Resisted, "n0>"},
        {INT32_MIN, None, "h+>h2>h1>h4>h7>h4>h8>h3>h6>h4>h8>"},
    };
    PopNumberTextCtrl number(text);
    for (const auto& [value, outcome, expected] : cases) {
        number.SetNumber(value, text->Owner(), outcome);
        EXPECT_EQ(glyphs(), expected);
    }
    // The last argument leaves out the heading line.
    number.SetNumber(5, text->Owner(), StrongElement, true);
    EXPECT_EQ(glyphs(), "wd5>");
    number.SetHeal(0);
    EXPECT_EQ(glyphs(), "h0>");
    number.SetTotal(7);
    EXPECT_EQ(glyphs(), "t>\ntd7>");
    text->SetText(SpriteStringNum::ConvertSpriteStringNum(-12));
    EXPECT_EQ(glyphs(), "<sprite=-><sprite=1><sprite=2>");
}

TEST_F(NumberTextsTest, StatusChangesAreColouredBySign) {
    EXPECT_EQ(StringMaker::MakeStatusPercentValueText(-5), "<color=#ff0000>-5%</color>");
    EXPECT_EQ(StringMaker::MakeStatusAdditionValueText(12), "<color=#ffff00>+12</color>");
    EXPECT_EQ(StringMaker::MakeStatusPercentValueText(0), "-");
}

} // namespace
} // namespace Tamsel
