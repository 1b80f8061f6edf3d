#pragma once

#include "framework/assets/PrefabController.h"
#include "outgame/archive/ArchiveState.h"
#include "outgame/archive/theater/ArchiveTheaterData.h"
#include "ui/lists/ReusableListCell.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Tamsel::Archive {

/// A movie of the theater's list: its picture, title and caption, and a button that plays it.
class ArchiveTheaterBoxUI final : public ReusableListCell<ArchiveTheaterBoxDataPtr> {
    DESCRIBED(ArchiveTheaterBoxUI, ReusableListCellBase);

public:
    Event<ArchiveTheaterBoxDataPtr>& OnPlay() { return _playSubject; }

    void OnUpdate(const ArchiveTheaterBoxDataPtr& movie) override;

private:
    void WhenDisabled() override;

    Subscription _iconArrival;
    Ref<Image> _movieIcon;
    Ref<Text> _movieTitleText;
    Ref<Text> _movieCaptionText;
    Ref<Button> _moviePlayButton;
    Subscription _play;

    Event<ArchiveTheaterBoxDataPtr> _playSubject;
};

/// The look of the theater: the list of movies and a back button.
class ArchiveTheaterUI final : public ArchiveListUI {
    DESCRIBED(ArchiveTheaterUI, ArchiveListUI);

public:
    void Init() { InitList(); }
    Routine Set(std::shared_ptr<ArchiveTheaterBoxList> list);
};

/// The theater: the movies that the story has unlocked, fetched anew each time it opens.
class ArchiveTheaterController final : public Component {
    DESCRIBED(ArchiveTheaterController, Component);

public:
    Event<ArchiveTheaterBoxDataPtr>& OnTap() { return _tapSubject; }
    Event<ArchiveState>& OnStateChange() { return _stateSubject; }
    /// Runs once when the section is hidden, and is then cleared.
    Action<> OnClose;

    void Init();
    Routine CreateTheaterBoxList();
    /// For each cell that a fill lays out.
    void OnSet(int index, const Ref<Node>& cell);
    const std::shared_ptr<ArchiveTheaterBoxList>& BoxList() const { return _boxListData; }

private:
    void WhenCreated() override;
    void WhenDisabled() override;

    Ref<ArchiveTheaterUI> _archiveTheaterUI;
    std::shared_ptr<ArchiveTheaterBoxList> _boxListData;
    CellTaps _cellTaps;

    Event<ArchiveTheaterBoxDataPtr> _tapSubject;
    Event<ArchiveState> _stateSubject;
};

/// Plays one movie over the screen, turned to landscape when the movie asks for it, and tells when it has ended.
class ArchiveMovieUI final : public Component {
    DESCRIBED(ArchiveMovieUI, Component);

public:
    Event<>& OnPlayEnd() { return _playEndSubject; }

    void PlayMovie(const ArchiveTheaterBoxDataPtr& movie);
    /// Stops the player, drops the movie and turns the screen back upright.
    void StopMovie();
    bool IsPlaying() const { return static_cast<bool>(_watching); }

private:
    void WhenDisabled() override;
    Routine WatchToEnd(Ref<Node> movie);

    PrefabController _moviePrefab;
    /// Says that the movie is not there, in place of a blank screen.
    Ref<Node> _missingNotice;
    RoutineHandle _watching;

    Event<> _playEndSubject;
};

/// The movie section: plays the movie that the theater chose.
class ArchiveMovieController final : public Component {
    DESCRIBED(ArchiveMovieController, Component);

public:
    Event<>& PlayEnd() { return _playEndSubject; }

    void PlayArchiveMovie(const ArchiveTheaterBoxDataPtr& movie);

private:
    void WhenDisabled() override;

    Ref<ArchiveMovieUI> _archiveMovieUI;

    Event<> _playEndSubject;
};

} // namespace Tamsel::Archive
