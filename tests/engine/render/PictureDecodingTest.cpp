#include "engine/render/PictureDecoding.h"
#include "engine/reflect/Describe.h"
#include "engine/render/DecodeThreads.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/RawImage.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

/// Names a template to copy later, a node of the scene, and a badge of its own.
class EffectSlot final : public Component {
    DESCRIBED(EffectSlot, Component);

public:
    Ref<Node> prefab;
    Ref<Node> shown;
    std::shared_ptr<const Sprite> badge;
};

DESCRIBE(EffectSlot) {
    OPTIONAL_FIELDS(prefab, shown, badge);
}

std::shared_ptr<const Texture> Packed(int side) {
    return Texture::FromPng(Bitmap(Vec2i(side), Pixel::From(Color::Red)).ToPng(), Vec2i(side));
}

/// 'P' for each picture still packed, 'd' for each decoded.
std::string Marks(const std::vector<std::shared_ptr<const Texture>>& pictures) {
    std::string marks;
    for (const auto& picture : pictures) {
        marks += picture->IsPacked() ? 'P' : 'd';
    }
    return marks;
}

class PictureDecodingTest : public Testing::EngineTest {
protected:
    /// The marks now and after each of `frames` frames.
    std::string MarksFrameByFrame(const std::vector<std::shared_ptr<const Texture>>& pictures, int frames) {
        std::string marks = Marks(pictures);
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            marks += " " + Marks(pictures);
        }
        return marks;
    }
};

TEST_F(PictureDecodingTest, TheTemplatesAndAssetsThatAComponentNamesGiveTheirPackedPicturesOnce) {
    const auto sky = Packed(8);
    const auto card = Packed(8);
    const auto badge = Packed(8);
    const auto onScreen = Packed(8);

    // A template whose root and child draw the same sky, the child also a card, and whose root refers to itself.
    const auto effect = std::make_shared<Template>();
    const Ref<Node> root = effect->AddRoot("Effect");
    root->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(sky));
    const Ref<Node> child = root->AddChild("Card");
    child->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(sky));
    child->AddComponent<RawImage>()->SetTexture(card);
    child->AddComponent<RawImage>()->SetTexture(Texture::Create(Bitmap(Vec2i(4))));
    root->AddComponent<EffectSlot>()->prefab = root;

    const Ref<EffectSlot> slot = Spawn<EffectSlot>();
    slot->prefab = root;
    slot->badge = Sprite::Create(badge);
    const Ref<RawImage> live = Spawn<RawImage>();
    live->SetTexture(onScreen);
    slot->shown = Ref<Node>(&live->Owner());

    const std::vector<std::shared_ptr<const Texture>> found = PackedPicturesOf(*slot);
    EXPECT_THAT(found, testing::UnorderedElementsAre(sky, card, badge));
    // A node of the scene is walked when it is where the search begins.
    EXPECT_THAT(PackedPicturesOf(live->Owner()), testing::ElementsAre(onScreen));

    static_cast<void>(card->Pixels());
    EXPECT_THAT(PackedPicturesOf(*slot), testing::UnorderedElementsAre(sky, badge));
}

TEST_F(PictureDecodingTest, PicturesAreDecodedAFewPixelsAFrameAndALargeOneAlone) {
    const std::vector<std::shared_ptr<const Texture>> pictures{Packed(16), Packed(16), Packed(32), Packed(16)};
    const RoutineHandle decoding = StartDetached(DecodePictures(pictures, 16 * 16 * 2));
    EXPECT_EQ(MarksFrameByFrame(pictures, 2), "ddPP dddP dddd");
    EXPECT_FALSE(decoding.IsRunning());
    EXPECT_EQ(pictures[2]->Pixels().At(0, 0), Pixel::From(Color::Red));
}

TEST_F(PictureDecodingTest, BehindACoverAFrameTakesFourShares) {
    const std::vector<std::shared_ptr<const Texture>> pictures{Packed(16), Packed(16), Packed(32), Packed(16),
                                                               Packed(32)};
    const int cover = 0;
    DecodeThreads::SetHides(&cover, true);
    const RoutineHandle decoding = StartDetached(DecodePictures(pictures, 16 * 16 * 2));
    // Four shares hold the first four, and the last would go beyond them.
    EXPECT_EQ(Marks(pictures), "ddddP");
    // Once the screen shows again, a frame takes one share, or one picture larger than that.
    DecodeThreads::SetHides(&cover, false);
    Step();
    EXPECT_EQ(Marks(pictures), "ddddd");
    EXPECT_FALSE(decoding.IsRunning());
}

TEST_F(PictureDecodingTest, WhileNoFrameIsDrawnPicturesAreTakenInAsEverAndDecodedByTheirDrawing) {
    const std::vector<std::shared_ptr<const Texture>> pictures{Packed(16), Packed(16), Packed(32), Packed(16)};
    SetFramesDrawn(false);
    const RoutineHandle decoding = StartDetached(DecodePictures(pictures, 16 * 16 * 2));
    // The same frames take the same pictures as when the frames are drawn, and decode none.
    EXPECT_EQ(MarksFrameByFrame(pictures, 2), "ddPP dddP dddd");
    EXPECT_FALSE(decoding.IsRunning());
    // Each counts as decoded, for whoever draws it, as it would be had the routine decoded it.
    EXPECT_TRUE(std::ranges::all_of(pictures, &Texture::IsDecoded));
    EXPECT_TRUE(std::ranges::all_of(pictures, [](const auto& picture) { return !picture->GiveBackPixels(); }))
        << "nothing is decoded yet";
    // A picture taken in is found no more among those still to decode.
    const Ref<RawImage> image = Spawn<RawImage>();
    image->SetTexture(pictures[0]);
    EXPECT_THAT(PackedPicturesOf(image->Owner()), testing::IsEmpty());

    // Its first drawing decodes it; its pixels given back, it is packed again.
    EXPECT_EQ(pictures[0]->Pixels().At(0, 0), Pixel::From(Color::Red));
    ASSERT_TRUE(pictures[0]->GiveBackPixels());
    EXPECT_TRUE(pictures[0]->IsPacked());

    // Once frames are drawn again, what is still left undecoded is decoded at once.
    SetFramesDrawn(true);
    EXPECT_EQ(Marks(pictures), "Pddd");
    for (size_t index = 1; index < pictures.size(); ++index) {
        EXPECT_TRUE(pictures[index]->GiveBackPixels()) << index;
    }
    EXPECT_TRUE(pictures[0]->IsPacked() && !pictures[0]->GiveBackPixels()) << "what was packed again stays so";
}

} // namespace
} // namespace Engine
