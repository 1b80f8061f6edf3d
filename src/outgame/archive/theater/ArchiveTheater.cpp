/*
 * Lists the theater's movies and plays the chosen one. The theater controller waits for its
 * adapter, has the view fill the list and forwards a cell's play button as a tap. The movie view
 * checks that the file exists, turns the screen if needed, creates the player and watches it until
 * the end. Its controller passes that end on and, when disabled, stops the player and restores the
 * upright screen.
 */
#include "outgame/archive/theater/ArchiveTheater.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/video/MoviePlayer.h"
#include "engine/video/MovieView.h"
#include "sound/media/MovieManager.h"
#include "ui/lists/ReusableListView.h"
#include "util/extensions/ComponentEx.h"

#include <filesystem>

namespace Tamsel::Archive {

DESCRIBE(ArchiveTheaterBoxUI) {
    FIELDS(_movieIcon, _movieTitleText, _movieCaptionText, _moviePlayButton);
}

DESCRIBE(ArchiveTheaterUI) {}

DESCRIBE(ArchiveTheaterController) {
    FIELDS(_archiveTheaterUI);
}

DESCRIBE(ArchiveMovieUI) {
    FIELDS(_moviePrefab);
    OPTIONAL_FIELDS(_missingNotice);
}

DESCRIBE(ArchiveMovieController) {
    FIELDS(_archiveMovieUI);
}

void ArchiveTheaterBoxUI::OnUpdate(const ArchiveTheaterBoxDataPtr& movie) {
    ShowEntryPicture(*this, _movieIcon, movie, _iconArrival);
    _movieTitleText->SetText(movie->_title);
    _movieCaptionText->SetText(movie->_caption);
    // A cell can be given another movie while enabled; dropping the old subscription keeps one
    // press from also playing the earlier movie.
    _play.Dispose();
    _play = _moviePlayButton->OnClick.Add(this, [this, movie] { _playSubject(movie); });
}

void ArchiveTheaterBoxUI::WhenDisabled() {
    _play.Dispose();
    _iconArrival.Dispose();
}

Routine ArchiveTheaterUI::Set(std::shared_ptr<ArchiveTheaterBoxList> list) {
    co_await Fill(list->Adapter());
}

void ArchiveTheaterController::WhenCreated() {
    // Subscribed at creation and not in Init, so opening the list again does not add a second
    // handler.
    _archiveTheaterUI->ListView()->OnSetCell.Add(this, &ArchiveTheaterController::OnSet);
}

void ArchiveTheaterController::Init() {
    StartRoutine(CreateTheaterBoxList());
}

Routine ArchiveTheaterController::CreateTheaterBoxList() {
    _archiveTheaterUI->Init();
    _boxListData = std::make_shared<ArchiveTheaterBoxList>();
    const std::shared_ptr<ArchiveTheaterAdapter> adapter = _boxListData->Adapter();
    // The adapter is captured by value, so it stays alive during the wait even if _boxListData is
    // replaced.
    co_await Until([adapter] { return adapter->IsFinished(); });
    co_await _archiveTheaterUI->Set(_boxListData);
    // Only a list that has been shown can be left by its button.
    UntilDisabled(_archiveTheaterUI->OnBackButton().Add(this, [this] { _stateSubject(ArchiveState::Velissa); }));
}

void ArchiveTheaterController::OnSet(int, const Ref<Node>& cell) {
    if (const Ref<ArchiveTheaterBoxUI> box = cell ? cell->GetComponent<ArchiveTheaterBoxUI>() : nullptr) {
        _cellTaps.Forward(
            cell, box->OnPlay().Add(this, [this](const ArchiveTheaterBoxDataPtr& movie) { _tapSubject(movie); }));
    }
}

void ArchiveTheaterController::WhenDisabled() {
    // The cell subscriptions end before OnClose runs, so its callback can no longer receive a tap
    // from this list.
    _cellTaps.Dispose();
    if (Action<> close = std::exchange(OnClose, nullptr)) {
        close();
    }
}

void ArchiveMovieUI::PlayMovie(const ArchiveTheaterBoxDataPtr& movie) {
    // The watcher of an earlier movie is stopped first, so that its end is not reported as the end
    // of this one.
    _watching.Stop();
    // A name that leads out of the movie folder gives no path, and so counts as a missing file.
    const std::string path = movie ? MovieManager::Instance()->GetLocalFilePath(movie->_moviePath) : std::string();
    const bool missing = [&path] {
        std::error_code ignored;
        // The overload with an error code does not throw; a path that cannot be examined counts as
        // missing.
        return path.empty() || !std::filesystem::is_regular_file(path, ignored);
    }();
    // The notice is set both ways, so one left from a missing movie disappears when the next file
    // is found.
    ComponentEx::SetActiveSafe(_missingNotice, missing);
    if (missing) {
        Log::Warning("The movie {} is not there to be played.", movie ? movie->_moviePath : std::string());
        return;
    }
    // The screen turns only after the file check, so a missing movie leaves the orientation alone.
    // StopMovie turns it back.
    if (movie->_isLandScape) {
        Screen::SetOrientation(ScreenOrientation::Landscape);
    }
    _moviePrefab.Instantiate();
    const Ref<Node> object = _moviePrefab.GameObjectInstance();
    const Ref<MovieView> view = object ? object->GetComponent<MovieView>() : nullptr;
    if (!view) {
        return;
    }
    object->SetActive(true);
    view->Player().SetFile(path);
    view->Player().Start();
    _watching = StartRoutine(WatchToEnd(object));
}

// Waits for the player to report PlayEnd, then raises the end event. A view that is no longer
// there also ends the wait, so the listener is not left waiting for a player that cannot finish.
Routine ArchiveMovieUI::WatchToEnd(Ref<Node> movie) {
    const Ref<MovieView> view = movie->GetComponent<MovieView>();
    co_await Until([view] { return !view || view->Player().GetStatus() == MoviePlayer::Status::PlayEnd; });
    _playEndSubject();
}

void ArchiveMovieUI::StopMovie() {
    // The watcher stops before the player is taken down; otherwise stopping or removing the view
    // could be taken for the movie's end.
    _watching.Stop();
    ComponentEx::SetActiveSafe(_missingNotice, false);
    // Nothing was instantiated if the file was missing, so the instance is touched only when it is
    // ready. The orientation is reset in either case.
    if (_moviePrefab.IsReady()) {
        if (const Ref<MovieView> view = _moviePrefab.GameObjectInstance()->GetComponent<MovieView>()) {
            view->Stop();
        }
        _moviePrefab.Dispose();
    }
    Screen::SetOrientation(ScreenOrientation::Portrait);
}

void ArchiveMovieUI::WhenDisabled() {
    _watching.Stop();
}

void ArchiveMovieController::PlayArchiveMovie(const ArchiveTheaterBoxDataPtr& movie) {
    // A missing movie starts no watcher and raises no end event, so its notice stays until
    // StopMovie hides it.
    _archiveMovieUI->PlayMovie(movie);
    UntilDisabled(_archiveMovieUI->OnPlayEnd().Add(this, [this] { _playEndSubject(); }));
}

void ArchiveMovieController::WhenDisabled() {
    // However the movie was left, by its end or by the back button, the player stops and the screen stands upright.
    _archiveMovieUI->StopMovie();
}

} // namespace Tamsel::Archive
