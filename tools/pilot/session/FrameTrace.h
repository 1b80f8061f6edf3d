#pragma once

#include "Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/animation/FirstPoses.h"

#include <chrono>
#include <filesystem>

namespace Tamsel::Pilot {

/// What each frame of a run costs and how long each touch takes to open what it opens, written to a file when the
/// run ends. A frame's work is its update and the building of its draw list, as a window does; its time in a window is
/// that work or a frame's step, whichever is longer, and the wait for work on other threads that came before it.
///
/// An opening begins at the release of a touch and takes in the screen's cover and uncover and every opening state
/// (In, Open and their kin, but not the ripple that answers any tap) whose first pose comes while the scene changes or
/// the cover moves, while one of those before it still plays, or within a third of a second of them; it ends as the
/// next touch comes down or the script does something else, after a third of a second with nothing of that, or after
/// five seconds at most. Its time runs from the release to the first frame of the last thing that opens: the
/// uncovering of the screen, or an opening state that starts after it; a move without an uncover ends with the frame
/// that finishes the change of scene. The time spent waiting for a server's or a room's answer before the move begins
/// (the cover has not yet started nor the scene begun to change) is the peer's, not the screen's, and is given apart.
class FrameTrace {
public:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    /// What the trace watches of the game: how far the screen is covered (0 to 1), whether the scene changes, and the
    /// current scene's name. By default the game's own managers.
    struct Watch {
        Function<float()> cover;
        Function<bool()> sceneChanges;
        Function<std::string()> scene;
    };

    explicit FrameTrace(std::filesystem::path file, Watch watch = {});
    ~FrameTrace();
    FrameTrace(const FrameTrace&) = delete;
    FrameTrace& operator=(const FrameTrace&) = delete;

    /// The script's line that runs now, to say where a frame was. A line that does more than wait for the game or
    /// look at it ends the opening of the touch before it.
    void SetPlace(std::string place, std::string_view line);

    /// A touch ends the opening of the one before it as it comes down, and begins its own as it is released.
    void Pressed() { CloseOpening(); }
    void Released();
    /// `processor` is the time that the game's thread spent on the update and the draw list, which leaves out the
    /// moments when other programs had the core.
    /// `peerWaiting` is the part of `waiting` spent on an answer from a server or a room.
    void Frame(Milliseconds update, Milliseconds drawing, Milliseconds waiting, Milliseconds processor,
               Milliseconds peerWaiting = {});

    /// Closes an opening that is still going and writes the file. Nothing is traced after it.
    void Finish();

private:
    struct Work {
        Milliseconds update{};
        Milliseconds drawing{};
        Milliseconds processor{};
        int frame = 0;
        std::string place;
        std::string scene;

        Milliseconds Total() const { return update + drawing; }
    };

    struct Opening {
        std::string place;
        Milliseconds startedAt{};
        int startFrame = 0;

        /// When the last of its poses or its scene's change came, by the window's clock.
        std::optional<Milliseconds> shownAt;
        int shownFrame = 0;
        std::string shown;
        std::vector<std::pair<Ref<const Animator>, std::string>> playing;
        int quietFrames = 0;
        bool sceneWasChanging = false;
        /// The screen has begun to cover or to change; and has begun to uncover.
        bool moveBegun = false;
        bool uncovered = false;
        Milliseconds peerWait{};
    };

    void HearPose(const Animator& animator, const std::string& state);
    void FollowOpening(bool sceneChanges, float cover);
    void CloseOpening();
    void Write();

    std::filesystem::path _file;
    Watch _watch;
    std::string _place;
    float _cover = 0;
    bool _uncovering = false;
    int _frames = 0;
    int _framesOverBudget = 0;
    int _processorOverBudget = 0;
    Milliseconds _windowClock{};
    Milliseconds _totalWork{};
    std::vector<Work> _worst;
    std::optional<Opening> _opening;
    std::vector<std::pair<Ref<const Animator>, std::string>> _posesThisFrame;
    std::vector<std::string> _openings;
    bool _finished = false;
};

} // namespace Tamsel::Pilot
