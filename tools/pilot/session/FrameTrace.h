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
/// An opening begins at the release of a touch and takes in every opening state (In, Open and their kin, but not the
/// ripple that answers any tap) whose first pose comes while the scene changes, while one of those before it still
/// plays, or within a third of a second of them; it ends as the next touch comes down or the script does something
/// else, after a third of a second with nothing of that, or after five seconds at most.
/// Its time runs from the release to the frame that shows the first pose of its last opening state, or that finishes
/// the change of scene.
class FrameTrace {
public:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    explicit FrameTrace(std::filesystem::path file);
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
    void Frame(Milliseconds update, Milliseconds drawing, Milliseconds waiting, Milliseconds processor);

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
    };

    void HearPose(const Animator& animator, const std::string& state);
    void FollowOpening(bool sceneChanges);
    void CloseOpening();
    void Write();

    std::filesystem::path _file;
    std::string _place;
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
