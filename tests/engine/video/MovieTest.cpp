/*
 * Plays a short sample movie through a MovieView and follows its pictures, sound and status while
 * the test moves time on. One view is made for each test, and its player, its RawImage and the BGM
 * bus are watched together. The sound tests open a loopback first and then listen to what was
 * mixed.
 */
#include "engine/audio/Audio.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/video/MovieView.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"
#include "support/ContentTest.h"
#include "support/Listening.h"

namespace {

using namespace Engine;
using Status = MoviePlayer::Status;

constexpr const char* SampleMovie = "includes/Movies/Opening.mkv";

class MovieTest : public Testing::ContentTest {
protected:
    Ref<MovieView> view = Make<MovieView>("Movie: {use: Sound/Movie}");
};

TEST_F(MovieTest, ShowsItsPicturesAndEndsOnTimeWithoutADevice) {
    view->PlayShippedFile(SampleMovie);
    // The texture is fetched anew at each call, so the lambda sees the picture shown at that
    // moment.
    const auto centre = [&] {
        const Bitmap& picture = view->GetComponent<RawImage>()->GetTexture()->Pixels();
        return picture.At(picture.Size().x / 2, picture.Size().y / 2);
    };
    EXPECT_LT(centre().r, 10);
    StepSeconds(3);
    EXPECT_GT(centre().r, 200);
    EXPECT_EQ(centre().a, 255);
    // The clip lasts about six seconds: still playing at 3 + 2.8 = 5.8, and ended by 6.1. No
    // loopback is opened here, so time must pass for the movie without sound output.
    StepSeconds(2.8f);
    EXPECT_EQ(view->Player().GetStatus(), Status::Playing);
    StepSeconds(0.3f);
    EXPECT_EQ(view->Player().GetStatus(), Status::PlayEnd);
}

TEST_F(MovieTest, SoundsOnItsBusUntilItIsStopped) {
    Audio::OpenLoopback();
    view->PlayShippedFile(SampleMovie);
    EXPECT_TRUE(Testing::Listen(2).IsAudible());
    Audio::SetBusVolume("BGM", 0);
    // The result of this stretch is dropped, and the silence is judged on the one after it. A
    // change need not be heard at once.
    Testing::Listen();
    EXPECT_TRUE(Testing::Listen().IsSilent());

    // The volume goes back up first; otherwise the silence below could come from the bus and prove
    // nothing about the stop.
    Audio::SetBusVolume("BGM", 1);
    view->Owner().SetActive(false);
    Testing::Listen();
    EXPECT_TRUE(Testing::Listen().IsSilent());
    EXPECT_EQ(view->Player().GetStatus(), Status::Stop);
    EXPECT_EQ(view->GetComponent<RawImage>()->GetTexture(), nullptr);
}

TEST_F(MovieTest, ADamagedFileEndsAndHoldsNobodyUp) {
    const Platform::TemporaryFolder folder;
    const std::string movie = *Platform::Files::Read(*Resources::FindFile(SampleMovie));
    std::string scratched = movie;
    // The first eighth stays whole, so the file still opens as a movie and the damage is met while
    // it plays. Flipping bits with a value other than zero changes each byte it touches.
    for (size_t at = movie.size() / 8; at < movie.size(); at += 997) {
        scratched[at] ^= 0x5a;
    }
    Audio::OpenLoopback();
    for (const std::string& damaged :
         {std::string(), std::string("#EXTM3U\n/etc/passwd\n"), movie.substr(0, movie.size() / 3), scratched}) {
        Platform::Files::Write(folder.Path() / "Movie.mkv", damaged);
        // The same path is used in each round with other contents, so the player must read the
        // file again at each start.
        view->Player().SetFile(folder.Path() / "Movie.mkv");
        view->Player().Start();
        Testing::Listen(1);
        StepUntil([&] { return view->Player().GetStatus() == Status::PlayEnd; });
    }
}

} // namespace
