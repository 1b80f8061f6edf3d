// The rows that talk and hold things up: lines, cut-ins, cut scenes and items.

#include "app/settings/StorySettings.h"
#include "app/title/TouchController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "sound/SeManager.h"
#include "story/dynamic/CutSceneCtrl.h"
#include "story/player/LineScenarioManager.h"
#include "story/player/ScenarioAssetLoad.h"
#include "story/player/ScenarioAssetPaths.h"
#include "story/talk/CutInBalloonController.h"
#include "story/talk/LineBalloonController.h"
#include "story/windows/ScenarioItemWindow.h"
#include "story/windows/ScenarioLogController.h"

namespace Tamsel {

namespace {

constexpr char Left[] = "Left";
constexpr char Right[] = "Right";
constexpr char Center[] = "Center";
constexpr char In[] = "In";
constexpr char Out[] = "Out";
constexpr char CutInEnd[] = "End";
// A row gives just the width of an item's picture; this is the height that goes with it.
constexpr float ItemPictureHeight = 320;

// Skips sets of the right type that have no sprite, so null can mean no setting, no such type or
// no picture for it. The pointer leads into the setting's own list and must not outlive it.
const LineBalloonSet* FirstWithSprite(const std::shared_ptr<const LineBalloonSetting>& setting, LineBalloonType type) {
    if (!setting) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(
        setting->LineBalloonSets, [&](const LineBalloonSet& set) { return set.LineBalloonType == type && set.Sprite; });
    return found == setting->LineBalloonSets.end() ? nullptr : &*found;
}

} // namespace

// Gives null for an unknown id. The pointer leads into _characters, so it must not be kept across
// a change of that table.
const ScenarioCharacterDto* LineScenarioManager::FindCharacter(const std::string& id) const {
    const auto found = std::ranges::find_if(_characters, [&](const ScenarioCharacterDto& c) { return c.Id == id; });
    return found == _characters.end() ? nullptr : &*found;
}

// For rows that cannot go on without a speaker, since the paths of their icon and face are worked
// out from the character. Throws where FindCharacter gives null.
const ScenarioCharacterDto& LineScenarioManager::RequireCharacter(const std::string& id) const {
    if (const ScenarioCharacterDto* character = FindCharacter(id)) {
        return *character;
    }
    throw NullReference(fmt::format("the speaker \"{}\" is not in the character table", id));
}

// Dresses the balloon by the row's style name and returns true just when the style came from a
// makina setting, which callers pass on to the log entry. The ordinary setting is searched first,
// so a style with a sprite in both is taken from there. An empty or unknown name, or one without a
// sprite in either setting, leaves the balloon as its prefab made it.
bool LineScenarioManager::ApplyBalloonStyle(LineBalloonController& balloon, const std::string& style,
                                            bool isCutIn) const {
    if (style.empty()) {
        return false;
    }
    const std::optional<LineBalloonType> type = ParseEnum<LineBalloonType>(style);
    if (!type) {
        Log::Warning("Story {}: \"{}\" is no balloon style", _storyId, style);
        return false;
    }
    // Cut-ins have their own pair of settings, so one style name can look different in a line and
    // in a cut-in.
    const auto& ordinary = isCutIn ? _lineBalloonDynamicSetting : _lineBalloonSetting;
    const auto& makina = isCutIn ? _lineBalloonDynamicMakinaSetting : _lineBalloonMakinaSetting;
    if (const LineBalloonSet* set = FirstWithSprite(ordinary, *type)) {
        balloon.ChangeTextAreaSprite(set->Sprite);
        balloon.SetFontColor(*set);
        return false;
    }
    if (const LineBalloonSet* set = FirstWithSprite(makina, *type)) {
        balloon.ChangeTextAreaSprite(set->Sprite);
        balloon.SetFontColor(*set);
        balloon.ChangeMakinaFont();
        return true;
    }
    return false;
}

void LineScenarioManager::AddLog(const std::string& name, const std::string& text, bool isMakinaLang) {
    if (const Ref<ScenarioLogController> entry = InstantiateWrapper(_logControllerPrafab, _logParentRectTransform)) {
        entry->SetSenarioLog(name, text, isMakinaLang);
    }
}

// Lines

Ref<LineBalloonController> LineScenarioManager::BuildLineBalloon(const ScenarioDto& row, const Ref<Node>& icon,
                                                                 const std::string& shownName) {
    // A side other than "Left" gets the right-hand balloon. "Center" does not come this way, as
    // LineOnStart handles it before loading anything.
    const Ref<LineBalloonController> prefab = row.Value2 == Left ? _leftBalloonPrefab : _rightBalloonPrefab;
    const Ref<LineBalloonController> balloon = InstantiateWrapper(prefab, _textParentTransform);
    if (!balloon) {
        throw NullReference("the story has no line balloon of that side");
    }
    // Null when the icon template could not be loaded; the line is then shown without a portrait.
    if (icon) {
        balloon->InstantiateIcon(icon);
    }
    const bool isMakina = ApplyBalloonStyle(*balloon, row.Value4, false);
    balloon->SetName(shownName);
    balloon->SetText(row.Text);
    if (_emotionSetting && !row.Value3.empty()) {
        // Value3 must match the name of an emotion exactly, letter case included; with no match
        // the balloon simply has no mark.
        const auto mark = std::ranges::find_if(_emotionSetting->EmotionSets, [&](const EmotionSet& set) {
            return EnumToString(set.EmotionType) == row.Value3;
        });
        if (mark != _emotionSetting->EmotionSets.end()) {
            // A right-hand row whose mark has no right version falls back to the left one. There
            // is no fallback the other way: a left-hand row with just a right version gets no
            // mark.
            if (row.Value2 == Right && mark->Right) {
                balloon->InstantiateEmotion(mark->Right);
            } else if (mark->Left) {
                balloon->InstantiateEmotion(mark->Left);
            }
        }
    }
    balloon->Play(In);
    AddLog(shownName, row.Text, isMakina);
    return balloon;
}

// Starts a line in up to three steps: load the speaker's icon template, build the balloon, load
// the face. _currentBalloonController stays null until the last step has answered, and
// TalkingRowUpdate takes that as "not ready yet". A centred line has nothing to load and is ready
// when this returns.
void LineScenarioManager::LineOnStart() {
    const ScenarioDto& row = Current();
    const ScenarioCharacterDto* character = FindCharacter(row.Value1);
    // Value6 overrides the name in the table. A speaker who is not in the table and has no Value6
    // gets an empty name.
    const std::string shownName = !row.Value6.empty() ? row.Value6 : character ? character->Name : "";
    // The sound is picked by the balloon style in Value4, and is left out when the row names an
    // emotion in Value3.
    if (row.Value3.empty()) {
        if (const std::optional<SoundAssets::SE> cue = ScenarioAssetPaths::LineSound(row.Value4)) {
            SeManager::Instance()->PlayCommon(*cue);
        }
    }
    _currentBalloonController = nullptr;

    if (row.Value2 == Center) {
        const Ref<LineBalloonController> balloon = InstantiateWrapper(_centerBalloonPrefab, _textParentTransform);
        if (!balloon) {
            throw NullReference("the story has no centred balloon");
        }
        // The balloon shows a name just for a speaker who has one in the table, while the log gets
        // shownName regardless. With an unknown speaker and Value6 "Voice", the balloon stays
        // nameless and the log says "Voice".
        balloon->SetName(character && !character->Name.empty() ? shownName : "");
        const bool isMakina = ApplyBalloonStyle(*balloon, row.Value4, false);
        balloon->SetText(row.Text);
        balloon->Play(In);
        _currentBalloonController = balloon;
        AddLog(shownName, row.Text, isMakina);
        return;
    }

    // From here on the speaker must be in the table; the centred line above could do without.
    const ScenarioCharacterDto& speaker = RequireCharacter(row.Value1);
    // The row's number at the time of asking. Each callback compares it with _rowSerial and drops
    // its result once they differ, so a slow load cannot put a balloon into a later row.
    const int serial = _rowSerial;
    const std::string face = ScenarioAssetPaths::FacePicture(speaker, row.Value5);
    ScenarioAssetLoad::Load<Node>(
        ScenarioAssetPaths::IconTemplate(speaker),
        Bind(this,
             [this, serial, row, shownName, face](Ref<Node> icon) {
                 if (serial != _rowSerial) {
                     return;
                 }
                 // The balloon is on the stage and playing from here, but does not yet answer taps
                 // or the auto clock: it becomes current once the face has loaded or failed.
                 const Ref<LineBalloonController> balloon = BuildLineBalloon(row, icon, shownName);
                 ScenarioAssetLoad::Load<Sprite>(face,
                                                 Bind(this,
                                                      [this, serial, balloon](std::shared_ptr<Sprite> picture) {
                                                          if (serial == _rowSerial && balloon) {
                                                              balloon->SetIcon(std::move(picture));
                                                              _currentBalloonController = balloon;
                                                          }
                                                      }),
                                                 Bind(this, [this, serial, balloon] {
                                                     Log::Warning("キャラ画像ないよ");
                                                     // A missing face must still make the balloon
                                                     // current, or neither a tap nor auto play could ever
                                                     // finish the row.
                                                     if (serial == _rowSerial) {
                                                         _currentBalloonController = balloon;
                                                     }
                                                 }));
             }),
        Bind(this, [this, serial, row, shownName] {
            Log::Warning("プレハブ無いよ");
            if (serial == _rowSerial) {
                // Without an icon there is nowhere to put a face, so no second load follows and
                // the balloon is current at once.
                _currentBalloonController = BuildLineBalloon(row, nullptr, shownName);
            }
        }));
}

void LineScenarioManager::LineOnUpdate() {
    TalkingRowUpdate(false);
}

// The frame step shared by lines and cut-ins; `isCutIn` matters just for how the row is left. A
// forced jump is looked at before the balloon, so it also works while the pictures are still
// loading. After that comes the auto clock, then the tap.
void LineScenarioManager::TalkingRowUpdate(bool isCutIn) {
    if (TakeForcedJump()) {
        CompleteTalkingRow(isCutIn);
        return;
    }
    if (!_currentBalloonController) {
        return;
    }
    const bool finished = _currentBalloonController->IsFinished();
    // True on each frame from the end of the text until the row is left, so the anchor call
    // repeats.
    if (finished) {
        ResetNextAnchor(_nextAnchorOn);
    }
    // The clock runs just on frames where the text has finished, so a long text does not eat into
    // its own pause. From 0, with a threshold of 1 and steps of 0.25, the row completes on the
    // fourth such frame.
    if (_autoState != AutoState::None && finished) {
        _autoTime += Time::Delta();
        if (_autoTime >= AutoThreshold()) {
            CompleteTalkingRow(isCutIn);
            return;
        }
    }
    // Reached in auto play as well, so a tap can cut the pause short.
    if (!TakeTap()) {
        return;
    }
    // An unfinished line takes two taps: the first brings the text to its end, the second finds it
    // finished and leaves the row.
    if (!_currentBalloonController->IsFinished()) {
        _currentBalloonController->FinishScroll();
    } else {
        CompleteTalkingRow(isCutIn);
    }
}

// Sends the balloon off and moves the story on without waiting for the closing animations. The
// balloon may be null here, when a forced jump comes before the loads have answered.
void LineScenarioManager::CompleteTalkingRow(bool isCutIn) {
    if (const Ref<LineBalloonController> balloon = _currentBalloonController) {
        // A cut-in closes through one trigger of its animator, while an ordinary balloon, its icon
        // and its emotion mark are each told to play "Out".
        if (isCutIn) {
            balloon->SetTrigger(CutInEnd);
        } else {
            balloon->Play(Out);
            balloon->PlayIcon(Out);
            balloon->PlayEmotion(Out);
        }
    }
    if (isCutIn && _bgMaskAnimator) {
        // The opposite trigger is cleared before this one is set, so that the mask does not have
        // both pending at once. The other mask changes keep the same order.
        _bgMaskAnimator->ResetTrigger(_bgMaskOn);
        _bgMaskAnimator->SetTrigger(_bgMaskOff);
    }
    NextCommand();
}

// Cut-ins

Ref<CutInBalloonController> LineScenarioManager::BuildCutIn(const ScenarioDto& row, const Ref<Node>& icon,
                                                            const std::string& shownName) {
    // Held as the base type because the prefabs are line balloons by declaration; the cast below
    // finds out whether the one made is really a cut-in.
    Ref<LineBalloonController> made;
    if (row.Value2 == Left) {
        made = InstantiateWrapper(_leftLineCutInPrefab, _textParentTransform);
    } else if (row.Value2 == Right) {
        made = InstantiateWrapper(_rightLineCutInPrefab, _textParentTransform);
    } else {
        // Any side other than "Left" or "Right" counts as the centre, unlike in BuildLineBalloon,
        // where it means the right.
        made = InstantiateWrapper(_centerLineCutInPrefab, _textParentTransform);
    }
    // One check covers two cases: a null `made` and a balloon of another class both come out of
    // the cast as null and throw.
    const Ref<CutInBalloonController> cutIn =
        Ref<CutInBalloonController>(dynamic_cast<CutInBalloonController*>(made.Get()));
    if (!cutIn) {
        throw NullReference("the story has no cut-in of that side");
    }
    if (row.Value2 == Left) {
        if (icon) {
            cutIn->InstantiateLeftIcon(icon);
        }
    } else if (row.Value2 == Right) {
        if (icon) {
            cutIn->InstantiateRightIcon(icon);
        }
        // Comes after the icon has been added and runs with or without one.
        cutIn->Reverse();
    } else {
        if (icon) {
            cutIn->InstantiateIcon(icon);
        }
        // Just the centred cut-in takes its window and background from the setting; the sides keep
        // those of their prefabs.
        if (_dynamicWindowSetting) {
            cutIn->SetWindowSprite(_dynamicWindowSetting->CenterWindow, _dynamicWindowSetting->CenterBackGround);
        }
    }
    const bool isMakina = ApplyBalloonStyle(*cutIn, row.Value4, true);
    cutIn->SetName(shownName);
    if (_bgMaskAnimator) {
        _bgMaskAnimator->ResetTrigger(_bgMaskOff);
        _bgMaskAnimator->SetTrigger(_bgMaskOn);
    }
    cutIn->SetText(row.Text);
    // The side doubles as the animation's name, so Value2 has to be a name the cut-in can play,
    // where ordinary balloons are given "In".
    cutIn->Play(row.Value2);
    AddLog(shownName, row.Text, isMakina);
    return cutIn;
}

// Works like LineOnStart but asks for a known speaker on each side, the centre included, and may
// load a third asset, the backdrop. The row is copied because the callbacks can run after this
// method has returned.
void LineScenarioManager::LineCutInStart() {
    const ScenarioDto row = Current();
    const ScenarioCharacterDto& speaker = RequireCharacter(row.Value1);
    _currentBalloonController = nullptr;
    const int serial = _rowSerial;
    const std::string shownName = !row.Value6.empty() ? row.Value6 : speaker.Name;
    const std::string face = ScenarioAssetPaths::CutInFacePicture(speaker, row.Value5);

    ScenarioAssetLoad::Load<Node>(ScenarioAssetPaths::CutInIconTemplate(speaker),
                                  Bind(this,
                                       [this, serial, row, shownName, face](Ref<Node> icon) {
                                           if (serial != _rowSerial) {
                                               return;
                                           }
                                           // The cut-in is built and playing before its pictures
                                           // are asked for; LoadCutInPictures makes it current
                                           // when they have answered.
                                           LoadCutInPictures(serial, row, BuildCutIn(row, icon, shownName), face);
                                       }),
                                  Bind(this, [this, serial, row, shownName] {
                                      Log::Warning("プレハブ無いよ");
                                      if (serial == _rowSerial) {
                                          // No icon means no pictures to wait for, so the cut-in
                                          // is current straight away.
                                          _currentBalloonController = BuildCutIn(row, nullptr, shownName);
                                      }
                                  }));
}

// Loads the face, then the backdrop, one after the other. The cut-in is made current last, so a
// tap cannot close it while a picture is still on its way.
void LineScenarioManager::LoadCutInPictures(int serial, const ScenarioDto& row,
                                            const Ref<CutInBalloonController>& cutIn, const std::string& face) {
    // The shared last step of both loads. It checks the serial itself, so the callbacks that call
    // it need no check of their own.
    const Action<> becomeCurrent = [this, serial, cutIn] {
        if (serial == _rowSerial) {
            _currentBalloonController = cutIn;
        }
    };
    ScenarioAssetLoad::Load<Sprite>(face,
                                    Bind(this,
                                         [this, row, cutIn, becomeCurrent](std::shared_ptr<Sprite> picture) {
                                             if (!cutIn) {
                                                 return;
                                             }
                                             cutIn->SetIcon(std::move(picture));
                                             // In a cut-in Value3 names the backdrop's texture,
                                             // not an emotion as in a line. When it is empty the
                                             // story's present background is used, which needs no
                                             // load.
                                             if (row.Value3.empty()) {
                                                 cutIn->SetBackGroundImage(_currentBgSprite);
                                                 becomeCurrent();
                                                 return;
                                             }
                                             LoadCutInBackdrop(row, cutIn, becomeCurrent);
                                         }),
                                    Bind(this, [becomeCurrent] {
                                        Log::Warning("画像無いよ");
                                        // Ends the wait here too: without a face the backdrop is
                                        // not asked for, and the cut-in is shown as built.
                                        becomeCurrent();
                                    }));
}

void LineScenarioManager::LoadCutInBackdrop(const ScenarioDto& row, const Ref<CutInBalloonController>& cutIn,
                                            Action<> becomeCurrent) {
    // A backdrop that cannot be had leaves the cut-in without one rather than unfinished.
    ScenarioAssetLoad::Load<Sprite>(ScenarioAssetPaths::Texture(row.Value3),
                                    Bind(this,
                                         [cutIn, becomeCurrent](std::shared_ptr<Sprite> backdrop) {
                                             // The cut-in may have been destroyed during the load.
                                             // becomeCurrent still runs, and its serial check
                                             // decides whether anything is set.
                                             if (cutIn) {
                                                 cutIn->SetBackGroundImage(std::move(backdrop));
                                             }
                                             becomeCurrent();
                                         }),
                                    Bind(this, [this, row, becomeCurrent] {
                                        Log::Warning("Story {}: the cut-in's backdrop {} cannot be had", _storyId,
                                                     row.Value3);
                                        becomeCurrent();
                                    }));
}

void LineScenarioManager::LineCutInUpdate() {
    TalkingRowUpdate(true);
}

// Empties the text parent, under which balloons, cut-ins and item windows are made, and then drops
// the references so that the update methods find nothing to work on. Cut scenes are made under
// _cutSceneParentTransform, so for them just the reference is dropped here.
void LineScenarioManager::ResetLineStart() {
    if (_textParentTransform) {
        for (const Ref<Node>& child : _textParentTransform->Children()) {
            Destroy(child);
        }
    }
    _currentCutScene = nullptr;
    _currentBalloonController = nullptr;
    _currentItemWindow = nullptr;
}

// Cut scenes

void LineScenarioManager::DynamicCutSceneStart() {
    // A copy, as the callbacks below use the row after this method has returned.
    const ScenarioDto row = Current();
    // Null until the figure's load has answered; DynamicCutSceneUpdate does nothing but look for a
    // forced jump until then.
    _currentCutScene = nullptr;
    const int serial = _rowSerial;
    ScenarioAssetLoad::Load<Node>(
        ScenarioAssetPaths::CutScene(row.Value1),
        Bind(this,
             [this, serial, row](Ref<Node> prefab) {
                 if (serial != _rowSerial) {
                     return;
                 }
                 const Ref<Node> made = InstantiateWrapper(prefab, _cutSceneParentTransform);
                 // Null either when nothing was made or when the prefab carries no CutSceneCtrl;
                 // the check below treats both alike.
                 const Ref<CutSceneCtrl> cutScene = made ? made->GetComponent<CutSceneCtrl>() : nullptr;
                 const ScenarioCharacterDto* character = FindCharacter(row.Value2);
                 if (!cutScene || !character) {
                     Log::Warning("Story {} row {}: the cut scene {} or its character {} cannot be had", _storyId,
                                  row.SequenceId, row.Value1, row.Value2);
                     // Takes away the half-made scene before the row is given up, so that it does
                     // not stay on the stage. `made` may itself be null here.
                     DestroyWarrapper(made);
                     GiveUpRow();
                     return;
                 }
                 cutScene->SetName(character->Name);
                 cutScene->SetInfo(character->Nickname);
                 ScenarioAssetLoad::Load<Node>(ScenarioAssetPaths::CutSceneCharacterTemplate(*character),
                                               Bind(this,
                                                    [this, serial, cutScene](Ref<Node> figure) {
                                                        if (serial == _rowSerial && cutScene) {
                                                            // The figure goes in before the scene becomes
                                                            // current, so Next() is not called on a scene still
                                                            // without its character.
                                                            cutScene->Instantiate(figure);
                                                            _currentCutScene = cutScene;
                                                        }
                                                    }),
                                               Bind(this, [this, serial, cutScene] {
                                                   Log::Warning("画像無いよ");
                                                   if (serial == _rowSerial) {
                                                       // A missing figure does not cost the row: the scene
                                                       // runs without it. A missing scene prefab, below,
                                                       // leaves nothing to show, and the row is given up.
                                                       _currentCutScene = cutScene;
                                                   }
                                               }));
             }),
        Bind(this, [this, serial, row] {
            Log::Warning("Story {} row {}: the cut scene {} cannot be had", _storyId, row.SequenceId, row.Value1);
            // Guards the row that is now running: a late failure from an earlier row must not make
            // the present one give up.
            if (serial == _rowSerial) {
                GiveUpRow();
            }
        }));
}

// Removes the whole node the controller sits on, not just the component. With no current scene, as
// in a forced jump during loading, it simply moves on.
void LineScenarioManager::FinishCutScene() {
    if (_currentCutScene) {
        Destroy(Ref<Node>(&_currentCutScene->Owner()));
    }
    _currentCutScene = nullptr;
    NextCommand();
}

void LineScenarioManager::DynamicCutSceneUpdate() {
    if (TakeForcedJump()) {
        FinishCutScene();
        return;
    }
    if (!_currentCutScene) {
        return;
    }
    // Auto play passes each wait inside the scene at once; the pause of AutoThreshold() applies
    // just at the end, before the scene is removed.
    if (_autoState != AutoState::None) {
        if (_currentCutScene->IsFinished()) {
            _autoTime += Time::Delta();
            if (_autoTime >= AutoThreshold()) {
                FinishCutScene();
                return;
            }
        } else if (_currentCutScene->IsWait()) {
            _currentCutScene->Next();
        }
    }
    if (!TakeTap()) {
        return;
    }
    // A tap moves a waiting scene to its next part or closes a finished one. In between, while the
    // scene is still moving, the tap is used up without effect.
    if (_currentCutScene->IsWait()) {
        _currentCutScene->Next();
    } else if (_currentCutScene->IsFinished()) {
        FinishCutScene();
    }
}

// Items

void LineScenarioManager::ItemInStart() {
    const ScenarioDto row = Current();
    _currentItemWindow = nullptr;
    _currentItemAnim = nullptr;
    // Tells two cases of a null window apart: false means the loads are still running and the row
    // must wait, true means there is no window and ItemInUpdate may move on.
    _itemReady = false;
    // Made at once but not shown by Play until the icon template has arrived. It may be null,
    // which the callbacks check for.
    const Ref<ScenarioItemWindow> window = InstantiateWrapper(_itemPrefab, _textParentTransform);
    const int serial = _rowSerial;
    // Each way the loads can end calls this, success or failure, or _itemReady would stay false
    // and the row would never pass. A null `icon` means LeaveItem has no item animation to play.
    const auto becomeCurrent = [this, serial, window](const Ref<Animator>& icon) {
        if (serial == _rowSerial) {
            _currentItemWindow = window;
            _currentItemAnim = icon;
            _itemReady = true;
        }
    };
    ScenarioAssetLoad::Load<Node>(
        ScenarioAssetPaths::ItemIconTemplate,
        Bind(this,
             [this, row, window, becomeCurrent](Ref<Node> prefab) {
                 // No window to fill, either because it was never made or because it is gone by
                 // now. Reporting it as ready lets the next update pass the row.
                 if (!window) {
                     becomeCurrent(nullptr);
                     return;
                 }
                 window->InstantiateItem(prefab);
                 window->Play(In);
                 if (_bgMaskAnimator) {
                     _bgMaskAnimator->ResetTrigger(_bgMaskOff);
                     _bgMaskAnimator->SetTrigger(_bgMaskOn);
                 }
                 ScenarioAssetLoad::Load<Sprite>(
                     ScenarioAssetPaths::ItemPicture(row.Value1),
                     Bind(this,
                          [row, window, becomeCurrent](std::shared_ptr<Sprite> picture) {
                              if (!window) {
                                  becomeCurrent(nullptr);
                                  return;
                              }
                              window->SetIcon(std::move(picture));
                              // Value2 is the picture's width: "200" gives 200 by 320. When it is
                              // empty the size is left alone, and text that does not start with a
                              // number counts as 0.
                              if (!row.Value2.empty()) {
                                  window->SetSize(
                                      {static_cast<float>(std::atoi(row.Value2.c_str())), ItemPictureHeight});
                              }
                              becomeCurrent(window->ItemAnimator());
                          }),
                     Bind(this, [becomeCurrent] {
                         Log::Warning("アイテム無いよ");
                         // The window itself is kept, so the row still waits for a tap or the auto
                         // clock, just without an animator for the item.
                         becomeCurrent(nullptr);
                     }));
             }),
        Bind(this, [becomeCurrent] {
            Log::Warning("アイテム無いよ");
            becomeCurrent(nullptr);
        }));
}

// Starts the closing animations of window, item and mask, then moves the story on in the same
// frame. The window plays out its ending while the next row is already running.
void LineScenarioManager::LeaveItem() {
    if (_currentItemWindow) {
        _currentItemWindow->Play(_currentItemWindow->EndAnimation());
    }
    if (_currentItemAnim) {
        _currentItemAnim->Play(_itemOutAnimation);
    }
    if (_bgMaskAnimator) {
        _bgMaskAnimator->ResetTrigger(_bgMaskOn);
        _bgMaskAnimator->SetTrigger(_bgMaskOff);
    }
    NextCommand();
}

void LineScenarioManager::ItemInUpdate() {
    TakeForcedJump();
    if (!_currentItemWindow) {
        // A window that has removed itself, or that could not be made, holds nothing up.
        if (_itemReady) {
            NextCommand();
        }
        return;
    }
    // The anchor call and the auto clock both depend on the window waiting, so its opening
    // animation does not count towards the pause.
    if (_currentItemWindow->IsWait()) {
        ResetNextAnchor(_nextAnchorOn);
    }
    if (_autoState != AutoState::None) {
        if (_currentItemWindow->IsWait()) {
            _autoTime += Time::Delta();
            if (_autoTime >= AutoThreshold()) {
                LeaveItem();
            }
        }
        // Returns before TakeTap(), so in auto play a tap does not pass an item, whereas it does
        // pass a line or a cut scene.
        return;
    }
    if (!TakeTap()) {
        return;
    }
    // A window that has already finished is not sent through its end animation a second time;
    // otherwise the tap closes it through LeaveItem.
    if (_currentItemWindow->IsFinished()) {
        NextCommand();
    } else {
        LeaveItem();
    }
}

} // namespace Tamsel
