#include "engine/text/TextLayout.h"

#include "engine/format/Utf.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Typeface.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using TextLayoutTest = Testing::EngineTest;

TextLayout Lay(std::string_view text, Vec2 box, const TextStyle& style = {.size = 20}) {
    TextLayout layout;
    layout.Set(text, style);
    layout.SetBox(Rect::FromCorners({0, 0}, box));
    return layout;
}

/// The text with "|" wherever a new line begins.
std::string Wrapped(std::string_view text, float width) {
    TextLayout layout = Lay(text, {width, 500});
    std::string wrapped;
    int index = 0;
    for (const char32_t character : Utf::Decode(text)) {
        // Here y grows upwards, so a caret lower than the one before it stands on a new line. A
        // newline character still belongs to the line it ends.
        wrapped += index > 0 && layout.CaretAt(index).y < layout.CaretAt(index - 1).y ? "|" : "";
        Utf::Append(wrapped, character);
        ++index;
    }
    return wrapped;
}

TEST_F(TextLayoutTest, LinesBreakAsEnglishAndJapaneseDo) {
    EXPECT_EQ(Wrapped("Link the panels", 100), "Link the |panels");
    EXPECT_EQ(Wrapped("well-known", 80), "well-|known");
    EXPECT_EQ(Wrapped("0000000000", 80), "000000|0000");
    EXPECT_EQ(Wrapped("a\n\nb", 80), "a\n|\n|b");
    // Four characters of 20 fill the 80. Below, a full stop or a small ゃ may not begin a line and
    // an opening bracket may not end one, so the break moves forward and a line stays shorter than
    // it could be.
    EXPECT_EQ(Wrapped("あいうえおか", 80), "あいうえ|おか");
    EXPECT_EQ(Wrapped("あいうえ。か", 80), "あいう|え。か");
    EXPECT_EQ(Wrapped("あいう「え」", 80), "あいう|「え」");
    EXPECT_EQ(Wrapped("あいうきゃく", 80), "あいう|きゃく");
    EXPECT_EQ(Wrapped("あいLinks", 80), "あい|Links");
}

TEST_F(TextLayoutTest, OnlyWellFormedTagsAreTakenOut) {
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><color=#f00>b</color><size=150%>c</size>", "abc"},
        {"1 < 2 > 0 <blink>", "1 < 2 > 0 <blink>"},
        {"<color=nothing>a</color></b>", "<color=nothing>a"},
        {"<size=1e99>a<size=", "<size=1e99>a<size="},
        {"<<b>>", "<>"},
        {"\xFF", "\uFFFD"},
    };
    for (const auto& [text, plain] : cases) {
        TextLayout layout = Lay(text, {900, 100});
        EXPECT_EQ(layout.PlainText(), plain);
        // Characters has an entry for each character of the source, tags included: the tag in
        // doubled brackets gives 5, while PlainText keeps 2.
        EXPECT_EQ(layout.Characters().size(), Utf::Length(text));
    }
    EXPECT_EQ(Lay("<b>a</b>", {}, {.richText = false}).PlainText(), "<b>a</b>");
}

TEST_F(TextLayoutTest, ATextFitsItsPreferredSizeAndAlignsInALargerBox) {
    TextLayout layout = Lay("Wake the <size=40>isles</size>", {});
    const Vec2 size = layout.PreferredSize();
    EXPECT_FLOAT_EQ(size.y, 52);
    // One unit too narrow, the last word wraps: 26 for the line at size 20 and 52 for the one at
    // size 40.
    EXPECT_FLOAT_EQ(layout.PreferredSize(size.x - 1).y, 78);
    layout.SetBox(Rect::FromCorners({0, 0}, size));
    EXPECT_EQ(layout.LineCount(), 1);

    const TextStyle corner{.size = 20, .align = TextAlign::Right, .verticalAlign = VerticalAlign::Top};
    // Two characters of 20 end at the right edge, so they begin at 300 - 40 = 260; the trailing
    // space takes no room. The top line begins at 200 - 26 = 174.
    EXPECT_EQ(Lay("あい ", {300, 200}, corner).Bounds(), (Rect{260, 174, 40, 26}));
}

TEST_F(TextLayoutTest, TextShrinksBeforeItSplitsAWordOrIsCut) {
    EXPECT_EQ(Lay("あいうえ", {100, 30}, {.size = 40, .minSize = 10}).FittedSize(), 25);
    EXPECT_EQ(Lay("Unbreakable", {150, 500}, {.size = 40, .minSize = 10}).LineCount(), 1);

    for (const TextOverflow overflow : {TextOverflow::Truncate, TextOverflow::Ellipsis}) {
        for (const bool wrap : {true, false}) {
            // At the least size of 20 five characters fit the width, so the text needs five lines
            // wrapped and three unwrapped. Either way two remain, and an ellipsis must fit into
            // the width as well.
            TextLayout cut = Lay("あいうえおかきくけこ\nさしすせそたち\nつ", {100, 50},
                                 {.size = 40, .minSize = 20, .wrap = wrap, .overflow = overflow});
            EXPECT_EQ(cut.FittedSize(), 20);
            EXPECT_EQ(cut.LineCount(), 2);
            EXPECT_LE(cut.Bounds().width, 100);
        }
    }
}

TEST_F(TextLayoutTest, IconsAndSpritesAreOnePieceEach) {
    EXPECT_EQ(Lay("settings", {}, {.font = Font::Icons, .size = 48}).PreferredSize(), Vec2(48, 48));

    const auto sprites = std::make_shared<SpriteSet>();
    const auto wide = Sprite::Create(Texture::Create(Bitmap({20, 10})));
    wide->SetAssetName("wide");
    sprites->Add(wide);
    TextLayout layout =
        Lay(R"(<sprite name="wide"><sprite=0><sprite=7><icon=star>)", {}, {.size = 10, .sprites = sprites});
    // The 20 by 10 picture takes 24 by name and again by index, the star takes 10, and index 7,
    // which the set lacks, takes nothing.
    EXPECT_FLOAT_EQ(layout.PreferredSize().x, 24 + 24 + 10);
}

TEST_F(TextLayoutTest, SymbolsThatTheFaceLacksComeFromTheFallback) {
    for (const ShapedGlyph& glyph : Typeface::Of(Font::Bold).Shape(U"※【】★☆♪→％ＯＫ")) {
        EXPECT_NE(glyph.id, 0u) << glyph.cluster;
    }
}

TEST_F(TextLayoutTest, ATypefaceForgetsOnlyTheImagesThatNoTextHolds) {
    Typeface& face = Typeface::Of(Font::Bold);
    const std::vector<ShapedGlyph> glyphs = face.Shape(U"AB");
    const GlyphImage held = face.Rasterise(glyphs[0].id, 40, 2);
    // The returned image is gone at the end of this statement and the pointer kept is weak, so the
    // cache alone holds the texture.
    const std::weak_ptr<const Texture> dropped = face.Rasterise(glyphs[1].id, 40, 2).texture;
    ASSERT_FALSE(dropped.expired()) << "the cache holds what it has made";
    Typeface::LetGoOfUnusedImages();
    EXPECT_EQ(face.Rasterise(glyphs[0].id, 40, 2).texture, held.texture);
    EXPECT_TRUE(dropped.expired());
    EXPECT_NE(face.Rasterise(glyphs[1].id, 40, 2).texture, nullptr) << "and makes it again when it is asked";
}

TEST_F(TextLayoutTest, CaretsAreFoundAgainFromTheirPlaces) {
    TextLayout layout = Lay("ab\nかき\n", {200, 200});
    // Six characters have seven caret places, the last on the empty line after the final newline.
    for (int index = 0; index <= 6; ++index) {
        EXPECT_EQ(layout.CaretNear(layout.CaretAt(index).Center() + Vec2(2, 3)), index);
    }
    EXPECT_EQ(Lay("", {200, 26}).CaretAt(0), (Rect{100, 0, 0, 26}));
}

} // namespace
} // namespace Engine
