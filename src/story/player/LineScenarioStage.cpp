// The rows that set the stage: dynamic scenes, fades, place names, backgrounds, effects, sounds, movies and waits.

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/video/MoviePlayer.h"
#include "engine/video/MovieView.h"
#include "sound/AmbienceManager.h"
#include "sound/BgmManager.h"
#include "sound/SeManager.h"
#include "sound/StorySound.h"
#include "sound/media/MovieManager.h"
#include "sound/sheets/CueSheetEnums.h"
#include "story/dynamic/DynamicSceneCtrl.h"
#include "story/dynamic/ScenarioObjectBase.h"
#include "story/dynamic/UIFade.h"
#include "story/player/LineScenarioManager.h"
#include "story/player/ScenarioAssetLoad.h"
#include "story/player/ScenarioAssetPaths.h"
#include "ui/text/BalloonControllerBase.h"
#include "util/extensions/ComponentEx.h"
#include "util/playback/AnimatorCtrl.h"

#include <filesystem>

namespace Tamsel {

namespace {

constexpr char Landscape[] = "Landscape";
// Compared with Value3 of an effect row letter for letter, capitals included. An empty Value3
// counts as the first of the two.
constexpr char StartOnPlayOnce[] = "StartOnPlayOnce";
constexpr char StartOnPlayWaiting[] = "StartOnPlayWaiting";
// Instances carry their prefab's name with this ending, and StopEffectStart finds them by it.
constexpr char CloneSuffix[] = "(Clone)";
constexpr float TurnedDegrees = -90;
constexpr float RotationSeconds = 0.1f;

// A size without height gives 0 instead of a division by zero.
float Aspect(Vec2 size) {
    return size.y == 0 ? 0 : size.x / size.y;
}

// A normalized time of 1 is one full pass of the state on layer 0. A missing animator never counts
// as played through, so callers need another way to end.
bool HasPlayedThrough(const Ref<Animator>& animator) {
    return animator && animator->CurrentState(0).normalizedTime >= 1;
}

} // namespace

// Dynamic scenes

int LineScenarioManager::DynamicSceneRowCount() const {
    const int current = Current().SequenceId;
    const auto stop = std::ranges::find_if(_scenarios, [&](const ScenarioDto& row) {
        return row.Command == ScenarioCommand::StopDynamicScene && row.SequenceId > current;
    });
    if (stop == _scenarios.end()) {
        throw NullReference(fmt::format("the dynamic scene of row {} has no end", current));
    }
    return stop->SequenceId - current + 1;
}

// Hands the whole block to the scene controller as a copy, with the indexes of its first and last
// row. For a start at index 9 and five rows these are 9 and 13, the last being the stop row.
void LineScenarioManager::StartDynamicSceneStart() {
    const int count = DynamicSceneRowCount();
    const auto first = _scenarios.begin() + _currentCommandIndex;
    const auto last = std::min(first + count, _scenarios.end());
    _dynamicSceneCtrl->RegisterCommands(this, std::vector<ScenarioDto>(first, last), _currentCommandIndex,
                                        _currentCommandIndex + count - 1);
}

void LineScenarioManager::StartDynamicSceneUpdate() {
    if (_dynamicSceneCtrl->IsFinished()) {
        // The count includes the stop row, so the story goes on at the row after it.
        SkipCommand(DynamicSceneRowCount());
    }
}

// Fades, names and backgrounds

void LineScenarioManager::FadeInStart() {
    if (_fade) {
        _fade->Fade(true);
    } else {
        NextCommand();
    }
}

void LineScenarioManager::FadeInUpdate() {
    TakeForcedJump();
    if (_fade && _fade->IsFinishedIn()) {
        // A finished fade-in hides the fade's node, and FadeOutStart shows it again before fading.
        // FadeOutUpdate leaves it shown, so the cover stays until a later fade-in.
        _fade->Owner().SetActive(false);
        NextCommand();
    }
}

void LineScenarioManager::FadeOutStart() {
    if (!_fade) {
        NextCommand();
        return;
    }
    _fade->Owner().SetActive(true);
    _fade->Fade(false);
}

void LineScenarioManager::FadeOutUpdate() {
    TakeForcedJump();
    if (_fade && _fade->IsFinishedOut()) {
        NextCommand();
    }
}

void LineScenarioManager::PlaceNameStart() {
    ComponentEx::SetText(_placeName, Current().Value1);
}

// The story does not wait for the picture: the update action moves on while the texture may still
// be loading. When the load fails, the background before it stays.
void LineScenarioManager::BgStart() {
    ScenarioAssetLoad::Load<Texture>(ScenarioAssetPaths::Texture(Current().Value1),
                                     Bind(this, [this](std::shared_ptr<Texture> texture) {
                                         if (!texture) {
                                             return;
                                         }
                                         // The sprite spans the whole texture, with its pivot at
                                         // the corner 0, 0.
                                         SpriteShape shape;
                                         shape.size = Vec2(texture->Size());
                                         shape.pivot = {0, 0};
                                         _currentBgSprite = Sprite::Create(texture, shape);
                                         if (_backGround) {
                                             _backGround->SetSprite(_currentBgSprite);
                                         }
                                     }));
}

void LineScenarioManager::BgEffectStart() {
    _bgEffectAnimatorCtrl->Play(Current().Value1, 0, 0.0f);
}

void LineScenarioManager::BgEffectUpdate() {
    TakeForcedJump();
    const ScenarioDto& row = Current();
    // Without a closing animation in Value2 the effect is left running and the row ends at once.
    // With one, the row waits for a tap, or for the first animation to play through and the auto
    // time to pass.
    if (row.Value2.empty()) {
        NextCommand();
        return;
    }
    // The row is copied into the lambda, so its Value2 does not depend on the current index.
    const auto end = [this, row] {
        _bgEffectAnimatorCtrl->Play(row.Value2, 0, 0.0f);
        NextCommand();
    };
    if (HasPlayedThrough(_bgEffectAnimatorCtrl->RefAnimator())) {
        _autoTime += Time::Delta();
        if (_autoTime >= AutoThreshold()) {
            end();
            // Without this return, a tap in the same frame would run the closing step again and
            // move the story two rows.
            return;
        }
    }
    if (TakeTap()) {
        end();
    }
}

// Effects

void LineScenarioManager::PlayEffectStart() {
    const ScenarioDto row = Current();
    const int serial = _rowSerial;
    ScenarioAssetLoad::Load<Node>(
        ScenarioAssetPaths::Effect(row.Value1),
        Bind(this,
             [this, serial, row](Ref<Node> prefab) {
                 const Ref<Node> effect = InstantiateWrapper(prefab, _effectParentRectTransform);
                 if (!effect) {
                     return;
                 }
                 // An empty Value2 means that the sound is looked up under the prefab's own name.
                 SeManager::Instance()->PlayStory(row.Value2.empty() ? prefab->Name() : row.Value2, 0);
                 const Ref<ScenarioObjectBase> object = effect->GetOrAddComponent<ScenarioObjectBase>();
                 if (serial == _rowSerial) {
                     _isEffectPlaying = true;
                 }
                 if (row.Value3.empty() || row.Value3 == StartOnPlayOnce) {
                     // An effect that plays once takes itself off the list when it ends, so a
                     // later stop row no longer finds it.
                     object->Play(ScenarioAnimationType::StartOnPlayOnce, Bind(this, [this, effect] {
                                      _isEffectPlaying = false;
                                      std::erase(_playEffectList, effect);
                                  }));
                 } else if (row.Value3 == StartOnPlayWaiting) {
                     object->Play(ScenarioAnimationType::StartOnPlayWaiting,
                                  Bind(this, [this] { _isEffectPlaying = false; }));
                 }
                 _playEffectList.push_back(effect);
             }),
        Bind(this, [this, serial, row] {
            Log::Warning("Story {} row {}: the effect {} cannot be had", _storyId, row.SequenceId, row.Value1);
            if (serial == _rowSerial) {
                GiveUpRow();
            }
        }));
}

// The flag tells that the effect has come, not that it has ended: the row is left as soon as the
// effect is on stage, and the effect plays on beside the following rows.
void LineScenarioManager::PlayEffectUpdate() {
    TakeForcedJump();
    if (_isEffectPlaying && !_isStop) {
        _isEffectPlaying = false;
        NextCommand();
    }
}

// Looks through the effects in the order they were added, so of two with the same name the older
// one goes. Value1 "Spark" finds the node "Spark(Clone)". When none is found, the animator stays
// empty and the update moves on at once.
void LineScenarioManager::StopEffectStart() {
    _currentEffectAnim = nullptr;
    const std::string name = Current().Value1 + CloneSuffix;
    const auto found =
        std::ranges::find_if(_playEffectList, [&](const Ref<Node>& e) { return e && e->Name() == name; });
    if (found == _playEffectList.end()) {
        return;
    }
    // Copied before the erase, which invalidates what found points to.
    const Ref<Node> effect = *found;
    _playEffectList.erase(found);
    if (const Ref<Animator> animator = effect->GetComponentInChildren<Animator>()) {
        // With an animator the effect plays its closing state first, and StopEffectUpdate destroys
        // it afterwards; without one there is nothing to wait for.
        animator->Play(_effectOutAnimation);
        _currentEffectAnim = animator;
    } else {
        Destroy(effect);
    }
}

void LineScenarioManager::StopEffectUpdate() {
    TakeForcedJump();
    if (!_currentEffectAnim) {
        NextCommand();
        return;
    }
    if (HasPlayedThrough(_currentEffectAnim)) {
        // This does not move the story on by itself. The row ends through the check above, which
        // relies on the reference reading empty once its node has been destroyed.
        Destroy(Ref<Node>(&_currentEffectAnim->Owner()));
    }
}

// Sounds

void LineScenarioManager::SoundPlayStart() {
    const ScenarioDto& row = Current();
    if (!PlayStorySound(row.Value1, row.Value2)) {
        Log::Warning("Story {} row {}: {} is no story sound", _storyId, row.SequenceId, row.Value1);
    }
}

void LineScenarioManager::SoundStopStart() {
    const ScenarioDto& row = Current();
    const std::optional<SoundCategory> category = ParseEnum<SoundCategory>(row.Value1);
    // A Value1 that names no category is read as BGM, which has no case here, so nothing is
    // stopped.
    switch (category.value_or(SoundCategory::BGM)) {
    case SoundCategory::STORY_BGM:
        BgmManager::Instance()->Stop();
        break;
    case SoundCategory::STORY_AMBIENCE:
        AmbienceManager::Instance()->Stop();
        break;
    case SoundCategory::STORY_SE:
        // Without a Value2 all story effects stop; with one, only the sound it names.
        if (row.Value2.empty()) {
            SeManager::Instance()->StopStory();
        } else {
            SeManager::Instance()->StopStory(row.Value2);
        }
        break;
    default:
        break;
    }
}

// Movies

void LineScenarioManager::MovieStart() {
    const ScenarioDto& row = Current();
    const std::string path = MovieManager::Instance()->GetLocalFilePath(row.Value1);
    // The error code overload keeps the file test from throwing; a path that cannot be examined
    // counts as missing, and the row is skipped with the upper buttons back in place.
    if (std::error_code ignored; path.empty() || !std::filesystem::is_regular_file(path, ignored)) {
        Log::Warning("Story {} row {}: the movie {} is not on this device", _storyId, row.SequenceId, row.Value1);
        ShowUpperButtons(false);
        NextCommand();
        return;
    }
    _moviePortrait = row.Value2 != Landscape;
    const Ref<Node> layer = _moviePrefab.Parent();
    ComponentEx::SetActive(_rotateMovieButton, !_moviePortrait);
    if (layer) {
        // Kept before the layer is resized, because EndMovie restores this size.
        _movieSize = layer->SizeDelta();
        if (_moviePortrait) {
            layer->SetSizeDelta(_iPhone6SResolution);
        } else {
            // A landscape movie gets width and height swapped, 1334 by 750, and is turned by -90
            // degrees. This is the same pose that OnMovieRotateButton calls turned, so the first
            // press on the button brings it upright.
            layer->SetSizeDelta({_iPhone6SResolution.y, _iPhone6SResolution.x});
            layer->SetLocalEulerAngles({0, 0, TurnedDegrees});
            if (_movieCanvasScaler && Aspect(layer->SizeDelta()) < Aspect(Screen::Size())) {
                _movieCanvasScaler->SetMatch(1);
            }
        }
    }
    StartRoutine(StartMovie(path));
}

Routine LineScenarioManager::StartMovie(std::string path) {
    _moviePrefab.Instantiate();
    // The new layer gets a frame before its view is asked for. The path is held by value because
    // the routine outlives the call that started it.
    co_await NextFrame();
    const Ref<MovieView> view = _moviePrefab.GetComponent<MovieView>();
    if (!view) {
        Log::Warning("Story {}: the movie layer has no player", _storyId);
        EndMovie();
        co_return;
    }
    view->Player().SetFile(path);
    view->Player().Start();
    // ShowUpperButtons has done this already when all three upper buttons are set; here it does
    // not depend on them.
    ComponentEx::SetActive(_movieBackGround, true);
    if (_movieSkipButton) {
        _movieSkipButton->OnClick.Set(Bind(this, &LineScenarioManager::SkipMovie));
    }
    _isMovieSkip = false;
    // Line balloons still on screen are removed, so they do not reappear when the movie layer
    // goes.
    if (_textParentTransform) {
        for (const Ref<BalloonControllerBase>& balloon :
             _textParentTransform->GetComponentsInChildren<BalloonControllerBase>()) {
            Destroy(Ref<Node>(&balloon->Owner()));
        }
    }
}

// Shared by the natural end, the skip, a forced jump and a layer without a player. The view is
// stopped while its prefab still exists, and is asked for only when that prefab is ready.
void LineScenarioManager::EndMovie() {
    if (const Ref<MovieView> view = _moviePrefab.IsReady() ? _moviePrefab.GetComponent<MovieView>() : nullptr) {
        view->Stop();
    }
    _moviePrefab.Dispose();
    ComponentEx::SetActive(_movieBackGround, false);
    _isMovieSkip = false;
    if (const Ref<Node> layer = _moviePrefab.Parent()) {
        layer->SetSizeDelta(_movieSize);
        layer->SetLocalEulerAngles({0, 0, 0});
    }
    // A turn still in progress would go on resizing the layer after it has been reset.
    _tween.Dispose();
    ShowUpperButtons(false);
    // Comes last because the next row can start inside this call; if it is a movie too, cleaning
    // up afterwards would undo its layout.
    NextCommand();
}

void LineScenarioManager::MovieUpdate() {
    // Not ready means that StartMovie has yet to create the layer or that EndMovie has already
    // removed it; in both cases there is nothing to end.
    if (!_moviePrefab.IsReady()) {
        return;
    }
    if (TakeForcedJump()) {
        EndMovie();
        return;
    }
    const Ref<MovieView> view = _moviePrefab.GetComponent<MovieView>();
    // The movie goes on while its view reports anything but PlayEnd and no skip was confirmed. A
    // layer without a view ends at once.
    if (_isStop || (view && view->Player().GetStatus() != MoviePlayer::Status::PlayEnd && !_isMovieSkip)) {
        return;
    }
    EndMovie();
}

// Turns the layer between upright and -90 degrees and resizes it on the way. A portrait movie goes
// from 750 by 1334 to 422 by 750, a landscape one from 750 by 422 to 1334 by 750. Presses during a
// turn are ignored.
void LineScenarioManager::OnMovieRotateButton() {
    const Ref<Node> layer = _moviePrefab.Parent();
    if (_tween.IsActive() || !layer) {
        return;
    }
    const Vec2 upright = _moviePortrait ? _iPhone6SResolution : _iPhone6SResolutionLandscapeMovie;
    const Vec2 turned = _moviePortrait ? Vec2(_iPhone6SResolutionLandscapeMovie.y, _iPhone6SResolutionLandscapeMovie.x)
                                       : Vec2(_iPhone6SResolution.y, _iPhone6SResolution.x);
    const float angle = layer->LocalEulerAngles().z;
    Vec3 from;
    Vec3 to;
    if (std::abs(angle) < 1) {
        from = {upright.x, upright.y, 0};
        // The third component carries the angle, so one tween moves size and rotation together.
        to = {turned.x, turned.y, TurnedDegrees};
    } else if (std::abs(angle - TurnedDegrees) < 1 || std::abs(angle - (360 + TurnedDegrees)) < 1) {
        from = {turned.x, turned.y, TurnedDegrees};
        to = {upright.x, upright.y, 0};
    } else {
        return;
    }
    const bool followsAngle =
        _movieCanvasScaler && Aspect(_movieCanvasScaler->ReferenceResolution()) < Aspect(Screen::Size());
    _tween = Tween::Value(layer, from, to, RotationSeconds,
                          Bind(this,
                               [this, layer, followsAngle](Vec3 value) {
                                   // The layer may be destroyed while the tween still runs.
                                   if (!layer) {
                                       return;
                                   }
                                   layer->SetSizeDelta({value.x, value.y});
                                   layer->SetLocalEulerAngles({0, 0, value.z});
                                   if (followsAngle) {
                                       // Gives 0 when upright, 0.5 at -45 degrees and 1 when fully
                                       // turned.
                                       _movieCanvasScaler->SetMatch(value.z / TurnedDegrees);
                                   }
                               }),
                          {.onComplete = Bind(this, [this] { _tween.Dispose(); })});
}

// Waits

void LineScenarioManager::WaitStart() {
    const ScenarioDto& row = Current();
    // Value1 is in milliseconds, so "1500" waits 1.5 seconds. Text that is no number reads as 0
    // and ends the wait on its first update.
    _waitTime = static_cast<float>(std::atoi(row.Value1.c_str())) / 1000.0f;
    // Anything in Value2 makes the wait deaf to taps.
    _skippableWait = row.Value2.empty();
}

void LineScenarioManager::WaitUpdate() {
    bool ends = TakeForcedJump();
    if (!ends) {
        // Time is counted only in frames where the row is updated, so a halt stretches the wait.
        // With 0.1 seconds to wait and frames of 0.04, the rest goes 0.06, 0.02, -0.02 and the row
        // ends on the third frame.
        _waitTime -= Time::Delta();
        // The tap is taken before the row's setting is looked at, so a tap during an unskippable
        // wait is used up without effect.
        ends = _waitTime <= 0 || (TakeTap() && _skippableWait);
    }
    if (ends) {
        _waitTime = 0;
        NextCommand();
    }
}

} // namespace Tamsel
