/*
 * Measures what frames cost and how long a touch takes to open something, and writes both as
 * tab-separated lines. Released begins an opening, and poses heard after it wait in a queue until
 * Frame adds up the costs and lets FollowOpening extend or end the opening. Openings are timed by
 * _windowClock, which moves only in Frame and stands for the time a window would have taken.
 * Finish writes the file once, and later frames are ignored.
 */
#include "pilot/session/FrameTrace.h"

#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/ScreenFade.h"
#include "pilot/session/Session.h"

#include <algorithm>
#include <fstream>

namespace Tamsel::Pilot {
namespace {

/// The frame of a window at the game's rate.
constexpr FrameTrace::Milliseconds Budget(1000.0 / 30);

/// Frames of nothing opening that end an opening, and the most that one may last.
constexpr int QuietFrames = 10;
constexpr int MostFrames = 150;

constexpr size_t WorstKept = 10;

/// Script commands that only wait for the game or look at it.
bool OnlyWatches(std::string_view line) {
    // Without a space, find gives npos and the whole line is the word. The test for a leading "#"
    // is for comments written without a space, such as "#note".
    const std::string_view word = line.substr(0, line.find(' '));
    for (const std::string_view watching : {"", "#", "wait", "expect", "shot", "tree", "scene", "waits", "stats",
                                            "measure", "sounds", "requests", "timeout"}) {
        if (word == watching || word.starts_with('#')) {
            return true;
        }
    }
    return false;
}

bool Opens(std::string_view state) {
    return state == "In" || state == "IN" || state == "Open" || state == "FadeIn" || state == "Popup" ||
           state == "Show";
}

std::string CurrentScene() {
    const Ref<GameSceneManager> manager = GameSceneManager::Instance();
    return manager ? std::string(EnumName(manager->CurrentSceneID())) : "None";
}

bool SceneChanges() {
    const Ref<GameSceneManager> manager = GameSceneManager::Instance();
    return manager && manager->Busy();
}

float ScreenCover() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    return main && main->Fade() ? main->Fade()->Range() : 0;
}

// A looping state never finishes, so it does not count as playing; it would hold an opening open
// until MostFrames. An animator that is gone or disabled does not count either.
bool StillPlays(const Ref<const Animator>& animator, const std::string& state) {
    const Animator* playing = animator.Get();
    if (!playing || !playing->IsActiveAndEnabled()) {
        return false;
    }
    const AnimatorStateInfo current = playing->CurrentState();
    return current.name == state && !current.loop && current.normalizedTime < 1;
}

} // namespace

FrameTrace::FrameTrace(std::filesystem::path file, Watch watch) : _file(std::move(file)), _watch(std::move(watch)) {
    // Each function that the caller left empty falls back on the game's own managers,
    // independently of the others.
    if (!_watch.cover) {
        _watch.cover = ScreenCover;
    }
    if (!_watch.sceneChanges) {
        _watch.sceneChanges = SceneChanges;
    }
    if (!_watch.scene) {
        _watch.scene = CurrentScene;
    }
    // The callback holds this, so Finish must replace it before the trace is destroyed.
    HearFirstPoses([this](const Animator& animator, const std::string& state) { HearPose(animator, state); });
}

FrameTrace::~FrameTrace() {
    Finish();
}

// The opening closed here still reports the line that released its touch, because it took a copy
// of the place when it began.
void FrameTrace::SetPlace(std::string place, std::string_view line) {
    _place = std::move(place);
    if (!OnlyWatches(line)) {
        CloseOpening();
    }
}

// Starts with no shownAt, so a touch that opens nothing leaves no line in the file.
void FrameTrace::Released() {
    CloseOpening();
    _opening = Opening{.place = _place, .startedAt = _windowClock, .startFrame = _frames};
}

// Poses are only collected here, since whether the scene or the cover moved is not asked until the
// frame ends. The animator is held by a Ref because it may be gone by then.
void FrameTrace::HearPose(const Animator& animator, const std::string& state) {
    if (_opening && Opens(state) && animator.Owner().ActiveInHierarchy() &&
        animator.Owner().Path().find("/TapEffects/") == std::string::npos) {
        _posesThisFrame.emplace_back(Ref<const Animator>(animator), state);
    }
}

void FrameTrace::Frame(Milliseconds update, Milliseconds drawing, Milliseconds waiting, Milliseconds processor,
                       Milliseconds peerWaiting) {
    if (_finished) {
        return;
    }
    // moveBegun is set later in this same call, by FollowOpening, so the wait of the frame in
    // which the move begins still counts as the peer's.
    if (_opening && !_opening->moveBegun) {
        _opening->peerWait += peerWaiting;
    }
    ++_frames;
    const Milliseconds work = update + drawing;
    _totalWork += work;
    // With a budget of 33.3 ms, a frame of 20 ms work and 5 ms waiting moves the clock by 38.3 ms,
    // and one of 40 ms work by 45 ms.
    _windowClock += std::max(work, Budget) + waiting;
    _framesOverBudget += work > Budget ? 1 : 0;
    _processorOverBudget += processor > Budget ? 1 : 0;

    // The worst by the processor's time, which a busy machine does not stretch as it does the clock's.
    const auto lighter = [](const Work& a, const Work& b) { return a.processor > b.processor; };
    // _worst is sorted with the costliest frame first, so its back is the one to beat. The new
    // frame goes in, the list is sorted, and an eleventh is cut off.
    if (_worst.size() < WorstKept || processor > _worst.back().processor) {
        _worst.push_back({update, drawing, processor, _frames, _place, _watch.scene()});
        std::ranges::sort(_worst, lighter);
        _worst.resize(std::min(_worst.size(), WorstKept));
    }
    // Called without an opening too, so that the last cover is up to date when the next one
    // begins.
    FollowOpening(_watch.sceneChanges(), _watch.cover());
}

void FrameTrace::FollowOpening(bool sceneChanges, float cover) {
    // Empties the queue whether or not an opening is going, so a pose counts for one frame only.
    const auto poses = std::exchange(_posesThisFrame, {});
    const bool fading = cover != _cover;
    // True only in the frame where the cover starts to fall: on the way 1, 0.8, 0.6 it holds at
    // 0.8 and not at 0.6. It needs the old _uncovering and _cover, so both are updated after it.
    const bool uncovers = cover < _cover && !_uncovering;
    const bool covers = cover > _cover;
    _uncovering = cover < _cover;
    _cover = cover;
    if (!_opening) {
        return;
    }
    Opening& opening = *_opening;
    opening.moveBegun |= sceneChanges || covers;
    bool shows = false;
    for (const auto& [animator, state] : poses) {
        if (const Animator* shown = animator.Get()) {
            shows = true;
            opening.shown = fmt::format("{} {}", shown->Owner().Path(), state);
            opening.playing.emplace_back(animator, state);
        }
    }
    // The first frame that uncovers the screen shows the new one; without an uncover, the frame that finishes the
    // change of scene does.
    const bool changed = opening.sceneWasChanging && !sceneChanges && !opening.uncovered;
    // A pose in the same frame has already given a more exact name to what opened, so the scene is
    // named only when there was none.
    if ((uncovers || changed) && poses.empty()) {
        opening.shown = (uncovers ? "the uncovering of " : "the scene ") + _watch.scene();
    }
    shows |= uncovers || changed;
    opening.uncovered |= uncovers;
    opening.sceneWasChanging = sceneChanges;
    // Each later thing shown overwrites the time, so the opening ends up measured to the last of
    // them.
    if (shows) {
        opening.shownAt = _windowClock;
        opening.shownFrame = _frames;
    }
    // Comes after this frame's poses were added and before busy is worked out, so only states
    // still in motion keep the opening alive.
    std::erase_if(opening.playing, [](const auto& each) { return !StillPlays(each.first, each.second); });
    const bool busy = sceneChanges || fading || !opening.playing.empty() || shows;
    // If frame 40 was the last busy one, the count reaches 10 and the opening closes at frame 50.
    opening.quietFrames = busy ? 0 : opening.quietFrames + 1;
    if (opening.quietFrames >= QuietFrames || _frames - opening.startFrame >= MostFrames) {
        CloseOpening();
    }
}

void FrameTrace::CloseOpening() {
    if (!_opening) {
        return;
    }
    // Taking the opening out first makes a second call do nothing, as when Pressed and then
    // Released both close it.
    const Opening opening = *std::exchange(_opening, std::nullopt);
    if (!opening.shownAt) {
        return;
    }
    const bool cut = _frames - opening.startFrame >= MostFrames;
    // The peer's wait is taken off the time and given in the last column: released at 1000 ms,
    // shown at 1500 ms with 200 ms of waiting gives 300 and 200.
    _openings.push_back(fmt::format(
        "open\t{:.0f}\t{}\t{}\t{}\t{}{}\t{:.0f}", (*opening.shownAt - opening.startedAt - opening.peerWait).count(),
        opening.shownFrame - opening.startFrame, _watch.scene(), opening.place, opening.shown,
        cut ? " (still opening when the trace stopped following it)" : "", opening.peerWait.count()));
}

// The destructor calls this again after an explicit Finish, and the flag keeps the file from being
// written twice. An opening still going is closed before Write, so that its line is included.
void FrameTrace::Finish() {
    if (_finished) {
        return;
    }
    CloseOpening();
    _finished = true;
    HearFirstPoses({});
    Write();
}

// The times are in milliseconds, except the last figure of the first line, which is the window's
// clock in seconds.
void FrameTrace::Write() {
    std::ofstream out(_file);
    out << fmt::format("frames\t{}\t{}\t{}\t{:.1f}\t{:.1f}\n", _frames, _framesOverBudget, _processorOverBudget,
                       _totalWork.count(), _windowClock.count() / 1000);
    for (const Work& work : _worst) {
        out << fmt::format("frame\t{:.1f}\t{:.1f}\t{:.1f}\t{:.1f}\t{}\t{}\t{}\n", work.processor.count(),
                           work.Total().count(), work.update.count(), work.drawing.count(), work.frame, work.scene,
                           work.place);
    }
    for (const std::string& line : _openings) {
        out << line << '\n';
    }
    // A file that could not be opened ends up here too, since the stream stays failed through all
    // the writes.
    if (!out) {
        Log::Warning("The frame trace could not be written to {}", _file.string());
    }
}

} // namespace Tamsel::Pilot
