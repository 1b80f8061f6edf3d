/*
 * Runs one movie at a time as a routine: a play call closes the previous one, finds the file,
 * shows the prefab, waits out the delay and starts the player. The routine then waits for the end
 * of the movie or for a skip that the user has confirmed in a dialog. The end of the routine, a
 * new play and the destruction of the component all go through Dispose, which also releases the
 * prefab and the tap action.
 */
#include "ui/movie/UIMoviePlayCtrl.h"

#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/video/MoviePlayer.h"
#include "engine/video/MovieView.h"
#include "masterdata/text/MainTexts.h"
#include "sound/media/MovieManager.h"
#include "ui/UiServices.h"
#include "util/extensions/ComponentEx.h"

#include <filesystem>

namespace Tamsel {

namespace {

constexpr int YesButton = 0;

} // namespace

DESCRIBE(UIMoviePlayCtrl) {
    FIELDS(_movieBackGround, _moviePrefab, _defaultPath, _playOnEnable, _screenAlpha, _isIncludesMovie);
    type.Method("Play", static_cast<void (Self::*)(float)>(&Self::Play));
}

void UIMoviePlayCtrl::Play(float) {
    Play(_defaultPath);
}

void UIMoviePlayCtrl::Play(const std::string& name, float delay) {
    Dispose();
    Owner().SetActive(true);
    // Showing the node may have begun the default movie.
    Thread.Stop();
    Thread = StartRoutine(Run(name, delay));
}

void UIMoviePlayCtrl::SkipMovie() {
    // Nothing to ask once the skip is granted or when no movie runs.
    if (MovieSkipRequest || !Thread) {
        return;
    }
    SkipConfirm.Dispose();
    SkipConfirm.OnResult = Bind(this, [this](int result) { MovieSkipRequest = result == YesButton; });
    UiServices::ShowDialogYN(SkipConfirm, MainTexts::GetCommonTxt("SkipMovieTitle"),
                             MainTexts::GetCommonTxt("SkipMovie"));
}

void UIMoviePlayCtrl::Dispose() {
    Thread.Stop();
    // The background is switched on only after the prefab is ready, so hiding it belongs to this
    // branch.
    if (_moviePrefab.IsReady()) {
        if (const auto view = _moviePrefab.GetComponent<MovieView>()) {
            view->Stop();
        }
        _moviePrefab.Dispose();
        ComponentEx::SetActive(_movieBackGround, false);
    }
    SkipConfirm.Dispose();
    FireAnimationEndOnce();
    SetTapAction(nullptr);
}

void UIMoviePlayCtrl::WhenEnabled() {
    if (_playOnEnable) {
        Play();
    }
}

void UIMoviePlayCtrl::WhenDestroyed() {
    Super::WhenDestroyed();
    Dispose();
}

// The name is taken by value because the routine can outlive the caller's string across its waits.
Routine UIMoviePlayCtrl::Run(std::string name, float delay) {
    const auto movies = MovieManager::Instance();
    const std::string path = _isIncludesMovie ? movies->GetIncludesFilePath(name) : movies->GetLocalFilePath(name);
    if (std::error_code ignored; std::filesystem::is_regular_file(path, ignored)) {
        co_await Show(path, delay);
    } else {
        UiServices::ShowError("ムービー[" + path + "]が見つかりませんでした");
    }
    Dispose();
}

Routine UIMoviePlayCtrl::Show(std::string path, float delay) {
    _moviePrefab.Instantiate();
    co_await NextFrame();
    if (!_moviePrefab.IsReady()) {
        co_return;
    }
    ComponentEx::SetActive(_movieBackGround, true);
    ComponentEx::SyncLayer(_moviePrefab.GameObjectInstance(), Owner().Layer());
    const Ref<MovieView> view = _moviePrefab.GetComponent<MovieView>();
    view->Player().SetFile(path);
    // The frame already waited counts towards the delay: 0.5 with a frame of 0.02 leaves 0.48
    // seconds, and 0 leaves no wait.
    if (const float rest = delay - Time::Delta(); rest > 0) {
        co_await Seconds(rest);
    }
    // A yes left over from an earlier movie would end this one at once and make SkipMovie ignore
    // taps.
    MovieSkipRequest = false;
    view->Player().Start();
    SetTapAction(Bind(this, &UIMoviePlayCtrl::SkipMovie));
    co_await Until([&] { return MovieSkipRequest || view->Player().GetStatus() == MoviePlayer::Status::PlayEnd; });
}

void UIMoviePlayCtrl::SetTapAction(Action<> action) const {
    if (const Ref<Button> button = GetComponent<Button>()) {
        button->OnClick.Set(std::move(action));
    }
}

} // namespace Tamsel
