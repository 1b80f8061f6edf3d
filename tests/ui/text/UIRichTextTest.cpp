/*
 * Checks the helpers that split, cut and measure text with mark-up, each as a plain function from
 * string to result.
 */
#include "ui/text/UIRichText.h"

#include <gtest/gtest.h>

namespace Tamsel::UIRichText {
namespace {

TEST(RichTextHelpers, SeparateTagsFromText) {
    const struct {
        const char* text;
        const char* visible;
        const char* tags;
    } cases[] = {{"a<color=red>bc</color>d", "abcd", "<color=red></color>"},
                 {"1 > 0", "1 > 0", ""},
                 {"<b>ab<cd", "ab", "<b>"},
                 {"", "", ""}};
    for (const auto& [text, visible, tags] : cases) {
        EXPECT_EQ(RemoveTagFromText(text), visible);
        EXPECT_EQ(GetTagFromText(text), tags);
    }
}

TEST(RichTextHelpers, CutAfterVisibleCharactersWithTheMarkUpBalanced) {
    const struct {
        int count;
        const char* shown;
        int reach;
    } cases[] = {
        {0, "", 0}, {1, "<b>あ</b>", 4}, {2, "<b>あい</b>", 9}, {3, "<b>あい</b>c", 10}, {5, "<b>あい</b>c", 12}};
    for (const auto& [count, shown, reach] : cases) {
        EXPECT_EQ(SubStringRemoveTag("<b>あい</b>c", count), shown);
        EXPECT_EQ(CalcStringNumWithTag("<b>あい</b>c", count), reach);
    }
}

TEST(RichTextHelpers, LineBreaksTakeNoStepAndKeepTheirPlace) {
    // Turned into tags, the breaks cost no visible character: two steps yield a and b along with
    // both breaks.
    EXPECT_EQ(Tag2NewLine(SubStringRemoveTag(NewLine2Tag("a\nb\nc"), 2)), "a\nb\n");
    EXPECT_EQ(SpaceInEmptySizeTag("<size=40></size>"), "<size=40> </size>");
}

} // namespace
} // namespace Tamsel::UIRichText
