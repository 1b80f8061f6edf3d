#include "engine/render/DecodeThreads.h"
#include "engine/render/PictureDecoding.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

/// A picture whose every pixel is `shade` of red, so that two of them tell apart.
std::shared_ptr<const Texture> Packed(int side, uint8_t shade = 255) {
    const Pixel pixel{shade, 0, 0, 255};
    return Texture::FromPng(Bitmap(Vec2i(side), pixel).ToPng(), Vec2i(side));
}

using DecodeThreadsTest = Testing::EngineTest;

TEST_F(DecodeThreadsTest, APictureTakenWhateverItsThreadIsAtGivesItsOwnPixelsOrNoneWhenDamaged) {
    // Taken at once, the jobs meet the threads before, during and after their work.
    std::vector<std::shared_ptr<const Texture>> pictures;
    for (int index = 0; index < 24; ++index) {
        pictures.push_back(Packed(64 + index * 8, static_cast<uint8_t>(index * 10)));
    }
    const auto damaged = Texture::FromPng({0x89, 'P', 'N', 'G', 1, 2, 3}, Vec2i(1));
    pictures.push_back(damaged);
    for (const auto& picture : pictures) {
        picture->DecodeInBackground();
        picture->DecodeInBackground();
        EXPECT_TRUE(picture->IsPacked());
    }
    for (int index = 0; index < 24; ++index) {
        const Bitmap& pixels = pictures[index]->Pixels();
        EXPECT_FALSE(pictures[index]->IsPacked());
        EXPECT_TRUE(pictures[index]->IsDecoded());
        ASSERT_EQ(pixels.Size(), Vec2i(64 + index * 8));
        EXPECT_EQ(pixels.At(5, 7), (Pixel{static_cast<uint8_t>(index * 10), 0, 0, 255}));
    }
    EXPECT_EQ(damaged->Pixels().Size(), Vec2i(1));
    EXPECT_EQ(damaged->Pixels().At(0, 0), Pixel{});
}

TEST_F(DecodeThreadsTest, PicturesLetGoOrReplacedWhileTheirThreadsDecodeThemLeaveNothingBehind) {
    // More work than the threads get through before the run ends: some are let go queued, some while decoded, and the
    // run's end waits for the threads, each after the job it is on.
    std::vector<std::shared_ptr<const Texture>> kept;
    for (int index = 0; index < 40; ++index) {
        auto picture = Packed(300);
        picture->DecodeInBackground();
        if (index % 3 == 0) {
            kept.push_back(std::move(picture));
        }
    }
    const auto replaced = std::const_pointer_cast<Texture>(Packed(300));
    replaced->DecodeInBackground();
    replaced->SetPixels(Bitmap(Vec2i(2), Pixel::From(Color::White)));
    EXPECT_FALSE(replaced->IsPacked());
    EXPECT_EQ(replaced->Pixels().Size(), Vec2i(2));

    // A routine stopped while its pictures decode lets them go with it.
    const auto held = std::make_shared<std::vector<std::weak_ptr<const Texture>>>();
    {
        std::vector<std::shared_ptr<const Texture>> pictures{Packed(400), Packed(400), Packed(400)};
        for (const auto& picture : pictures) {
            held->push_back(picture);
        }
        RoutineHandle decoding = StartDetached(DecodePictures(std::move(pictures), 1));
        EXPECT_TRUE(decoding.IsRunning());
        decoding.Stop();
    }
    Step();
    EXPECT_TRUE(std::ranges::all_of(*held, &std::weak_ptr<const Texture>::expired));
    kept.resize(3);
    Restart();
    EXPECT_EQ(kept[1]->Pixels().Size(), Vec2i(300));
}

TEST_F(DecodeThreadsTest, InAWindowPicturesComeInTheirOrderAsTheThreadsFinishThem) {
    DecodeThreads::SetRealTime(true);
    const int side = 256;
    std::vector<std::shared_ptr<const Texture>> pictures;
    for (int index = 0; index < 10; ++index) {
        pictures.push_back(Packed(side, static_cast<uint8_t>(index)));
    }
    RoutineHandle decoding = StartDetached(DecodePictures(pictures, int64_t{side} * side * 4));
    std::vector<std::string> seen;
    StepUntil([&] {
        std::string marks;
        for (const auto& picture : pictures) {
            marks += picture->IsPacked() ? 'P' : 'd';
        }
        if (seen.empty() || seen.back() != marks) {
            seen.push_back(marks);
        }
        return !decoding.IsRunning();
    });
    decoding.Stop();
    for (const std::string& marks : seen) {
        EXPECT_EQ(marks.find("Pd"), std::string::npos) << marks << ": one came before an earlier one";
    }
    EXPECT_EQ(seen.back(), std::string(10, 'd'));
}

TEST_F(DecodeThreadsTest, DecodingRoutinesEndInTheOrderInWhichTheyStarted) {
    const int64_t share = 16 * 16;
    const RoutineHandle first = StartDetached(DecodePictures({Packed(16), Packed(16), Packed(16)}, share));
    const RoutineHandle second = StartDetached(DecodePictures({Packed(16)}, share));
    const RoutineHandle third = StartDetached(DecodePictures({Packed(16)}, share));
    // Without drawing, each frame takes its share, as it always has.
    EXPECT_TRUE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    Step();
    EXPECT_TRUE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    Step();
    EXPECT_FALSE(first.IsRunning());
    Step();
    EXPECT_FALSE(second.IsRunning());
    EXPECT_FALSE(third.IsRunning());

    // One that is stopped holds up none after it.
    RoutineHandle stopped = StartDetached(DecodePictures({Packed(16), Packed(16)}, share));
    const RoutineHandle after = StartDetached(DecodePictures({Packed(16)}, share));
    EXPECT_TRUE(after.IsRunning());
    stopped.Stop();
    Step();
    EXPECT_FALSE(after.IsRunning());
}

} // namespace
} // namespace Engine
