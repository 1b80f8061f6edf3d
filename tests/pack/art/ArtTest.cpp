/*
 * Runs small SVG pictures through the packer, then checks the sprites, textures and pixels that
 * load from the packed output, or the refusals that packing reports. A test writes its sources
 * into a temporary content folder, packs and mounts the result, and only then loads assets by
 * path. The refusal test stops after packing and mounts nothing.
 */
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "pack/Packer.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

// Each test gets a new fixture, so files written by one test are not seen by another.
class ArtTest : public Testing::EngineTest {
protected:
    // Supplies the ink colour that "$ink" resolves to. The body can already write because _folder
    // is constructed before it runs.
    ArtTest() { Write("_theme.yaml", "colors: {ink: \"#102030\"}"); }

    void Write(const std::string& file, const std::string& text) const {
        Platform::Files::Write(_folder.Path() / "content" / file, text);
    }

    Pack::PackReport PackAll() const {
        return Pack::PackContent(_folder.Path() / "content", _folder.Path() / "output");
    }

    // Can be called again after editing a source. A refusal fails the test but does not stop it,
    // so mounting still goes ahead.
    void PackAndMount() {
        EXPECT_THAT(PackAll().refusals, testing::IsEmpty());
        Restart();
        Resources::Mount(_folder.Path() / "output");
    }

    /// "RRGGBBAA" at a stored pixel.
    static std::string At(const std::string& path, int x, int y) {
        const Pixel pixel = Resources::Load<Sprite>(path)->GetTexture()->Pixels().At(x, y);
        return fmt::format("{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
    }

private:
    Platform::TemporaryFolder _folder;
};

TEST_F(ArtTest, APictureBecomesASpriteWithItsShape) {
    Write("art/Card.svg", R"(<svg viewBox="-10 0 40 20" data-slice="1 2 3 4" pivot="0 15" ppu="10">
        <rect x="-10" width="40" height="10" fill="$ink"/></svg>)");
    PackAndMount();
    const auto sprite = Resources::Load<Sprite>("Card");
    // The second and fourth slice numbers trade places: 1 2 3 4 becomes 1, 4, 3, 2.
    EXPECT_EQ(sprite->Border(), Vec4(1, 4, 3, 2));
    // Measured from the pivot with y pointing up, at 10 units to one: x is (-10 - 0) / 10 = -1, y
    // is (15 - 20) / 10 = -0.5, and the size is 40 / 10 by 20 / 10.
    EXPECT_EQ(sprite->Bounds(), (Rect{-1, -0.5f, 4, 2}));
    // With no density given, the 40 by 20 viewBox is stored at two pixels per unit.
    EXPECT_EQ(Resources::Load<Texture>("Card")->Size(), Vec2i(80, 40));
    EXPECT_EQ(At("Card", 0, 0) + At("Card", 0, 39), "102030FF00000000");
}

TEST_F(ArtTest, SymbolsRepeatAndPartsTakePalettesFromTheNearestFolder) {
    Write("art/_parts.svg", R"svg(<svg><palette id="warm" coat="#f00"/><palette id="cold" coat="#000"/>
        <linearGradient id="dye"><stop stop-color="$(coat -50)"/></linearGradient>
        <rect id="spot" params="coat=#fff" width="1" height="1" fill="url(#dye)"/></svg>)svg");
    Write("art/Cast/_parts.svg", R"(<svg><palette id="cold" coat="#00f"/></svg>)");
    Write("art/Cast/Cats.svg", R"(<svg width="4" height="1" density="1">
        <symbol id="$item" each="warm cold" with="fur=$item">
          <use href="#spot" palette="$fur" each="2" step="2"/><use href="#spot" x="1"/>
        </symbol></svg>)");
    PackAndMount();
    EXPECT_EQ(Resources::Load<SpriteSet>("Cast/Cats")->At(1)->AssetName(), "cold");
    // Pixel 0 takes warm's #f00 darkened to 800000. Pixel 1 has no palette, so the default #fff
    // gives 808080.
    EXPECT_EQ(At("Cast/Cats/warm", 0, 0) + At("Cast/Cats/warm", 1, 0), "800000FF808080FF");
    // The repeat with step 2 lands on pixel 2, in the nearer folder's blue instead of the outer
    // black. Nothing covers pixel 3.
    EXPECT_EQ(At("Cast/Cats/cold", 2, 0) + At("Cast/Cats/cold", 3, 0), "000080FF00000000");

    // Only the parts file changes, so the second pack must still redraw Cats.svg.
    Write("art/Cast/_parts.svg", R"(<svg><palette id="cold" coat="#0f0"/></svg>)");
    PackAndMount();
    EXPECT_EQ(At("Cast/Cats/cold", 0, 0), "008000FF");
}

TEST_F(ArtTest, MistakesAreRefusedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g></svg>", "mismatch"},
        {R"svg(<rect fill="url(#none)"/>)svg", "nothing has the id \"none\""},
        {R"(<rect fill="$hair"/>)", "$hair"},
        {R"(<g id="a"><use href="#a"/></g>)", "uses itself"},
        {R"(<symbol id="a" slice="6"/>)", "slice"},
        {R"(<symbol id="a" width="9000" height="1"/>)", "density"},
    };
    for (const auto& [body, reason] : cases) {
        Write("art/Bad.svg", fmt::format("<svg viewBox=\"0 0 10 10\">\n{}</svg>", body));
        EXPECT_THAT(PackAll().refusals, testing::ElementsAre(testing::AllOf(testing::HasSubstr("art/Bad.svg:2"),
                                                                            testing::HasSubstr(reason))));
    }
}

} // namespace
