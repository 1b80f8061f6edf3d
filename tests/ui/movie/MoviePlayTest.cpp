/*
 * Plays a movie to its end in the main scene and checks that a path leading out of the movie
 * folder starts nothing.
 */
#include "support/Listening.h"
#include "support/MainSceneTest.h"
#include "ui/movie/UIMoviePlayCtrl.h"

namespace Tamsel {
namespace {

using MoviePlayTest = Testing::MainSceneTest;

TEST_F(MoviePlayTest, PlaysToTheEndButNeverFromOutsideTheMovieFolder) {
    Testing::InstallShippedSounds();
    const auto movie =
        Make<UIMoviePlayCtrl>("Movie: {use: Windows/MoviePlayer, UIMoviePlayCtrl: {isIncludesMovie: true}}");
    movie->Play("../Movies/Opening.mkv");
    EXPECT_FALSE(movie->IsPlaying());

    movie->Play();
    int ends = 0;
    movie->OnAnimationEnd().Add([&] { ++ends; });
    EXPECT_TRUE(movie->IsPlaying());
    StepUntil([&] { return !movie->IsPlaying(); });
    movie->Dispose();
    // Counted after Dispose, so disposing of a finished movie must not report a second end.
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace Tamsel
