/*
 * Reads short one-line forms of text and image settings and looks at the components they produce.
 * The last test feeds in wrong values and expects a refusal that names their line.
 */
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "support/UiTest.h"

namespace Engine {
namespace {

using UiShorthandTest = Testing::UiTest;

TEST_F(UiShorthandTest, StyleWordsAddToThoseOfTheTemplateUnlessTheyNameAStyle) {
    const Ref<Text> added = Show<Text>("A: {use: Common/DarkButton, text: Go, style: 24 left gold}");
    EXPECT_EQ(added->GetText(), "Go");
    EXPECT_EQ(added->FontSize(), 24);
    EXPECT_EQ(added->Style().align, TextAlign::Left);
    // The words given here say nothing of an outline, so one that is there must come from the
    // template.
    EXPECT_GT(added->Style().outline, 0);
    EXPECT_EQ(added->GetColor().ToHex(), "FFC94DFF");

    const Ref<Text> replaced = Show<Text>("A: {use: Common/DarkButton, label: {style: body, Text: {size: 40}}}");
    // "body" names a whole style, which replaces the template's words instead of adding to them;
    // the outline is gone. The size set on Text itself still wins.
    EXPECT_EQ(replaced->Style().outline, 0);
    EXPECT_EQ(replaced->FontSize(), 40);
}

TEST_F(UiShorthandTest, AnImageTakesAThemeColourAndItsSpritesSize) {
    const Ref<Image> image = Show<Image>("A: {image: Common/Circle ink 0.5}");
    EXPECT_EQ(image->GetColor(), Color::Parse("#1b1740")->WithAlpha(0.5f));
    EXPECT_EQ(image->Owner().Size(), Vec2(128));
}

TEST_F(UiShorthandTest, MistakesAreRefusedWithTheirLine) {
    for (const char* key :
         {"style: heading lfet", "solid: glod", "padding: 4", "scroll: up", "click: .", "color: ink"}) {
        // The wrong key stands on the third line of the text, after "A:" and the size, hence
        // "inline:3:".
        EXPECT_THAT(RefusalOf(fmt::format("A:\n  size: 9\n  {}", key)), testing::StartsWith("inline:3:")) << key;
    }
}

} // namespace
} // namespace Engine
