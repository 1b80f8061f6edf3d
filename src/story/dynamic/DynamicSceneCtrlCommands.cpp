/*
 * Carries out the single rows of a dynamic scene: a start method sets off what the row asks for,
 * and for rows that take time an update method calls NextCommand once the row is over. Assets
 * arrive through callbacks that may run after their row has passed. The running effects, the
 * auto-play time and the skippable flag of a wait live in the owning LineScenarioManager, reached
 * through Story(), so both classes read and write them. The figure and the balloon are held here,
 * and a new row of their kind replaces them.
 */
#include "story/dynamic/DynamicSceneCtrl.h"

#include "app/main/GameMainManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/format/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/assets/IAssetBundleFacade.h"
#include "sound/AmbienceManager.h"
#include "sound/BgmManager.h"
#include "sound/SeManager.h"
#include "sound/SoundAssets.h"
#include "sound/StorySound.h"
#include "sound/sheets/CueSheetEnums.h"
#include "story/dynamic/ScenarioObjectBase.h"
#include "story/dynamic/UIFade.h"
#include "story/player/LineScenarioManager.h"
#include "story/player/ScenarioAssetLoad.h"
#include "story/player/ScenarioAssetPaths.h"
#include "story/talk/LineBalloonController.h"
#include "story/windows/ScenarioLogController.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

namespace {

// The words that Value3 of an effect row is compared with; an empty Value3 counts as the first.
constexpr char StartOnPlayOnce[] = "StartOnPlayOnce";
constexpr char StartOnPlayWaiting[] = "StartOnPlayWaiting";
// StopEffectStart finds a running effect by its row name plus this suffix, so "Smoke" looks for a
// node called "Smoke(Clone)".
constexpr char CloneSuffix[] = "(Clone)";

/// Chara012_b gives Assets/AssetBundles/Scenario/Icons/pc/pc012/chara012_b_spine.prefab.
std::string FigurePath(const std::string& id) {
    // For Chara012_b the folder goes from "Chara012_b" to "pc012_b" and is then cut at the
    // underscore to "pc012"; the file name keeps the whole id in lower case.
    std::string folder = id;
    if (const size_t at = folder.find("Chara"); at != std::string::npos) {
        folder.replace(at, 5, "pc");
    }
    // An id without an underscore stays whole, because substr takes npos as "to the end".
    folder = folder.substr(0, folder.find('_'));
    return fmt::format("Assets/AssetBundles/Scenario/Icons/pc/{}/{}", folder, Strings::ToLower(id + "_spine.prefab"));
}

// A normalized time of 1 is the end of the first pass. A missing animator counts as not played
// through.
bool HasPlayedThrough(const Ref<Animator>& animator) {
    return animator && animator->CurrentState(0).normalizedTime >= 1;
}

} // namespace

// The figure

void DynamicSceneCtrl::RemoveCharacter() {
    if (_dynamicCharacter) {
        Destroy(Ref<Node>(&_dynamicCharacter->Component::Owner()));
    }
    _dynamicCharacter = nullptr;
    // The path is stored only once a figure has been placed and is cleared below, so a second call
    // in a row does not unload the bundle again.
    if (!_dynamicCharacterName.empty()) {
        if (const Ref<GameMainManager> main = GameMainManager::Instance(); main && main->AssetBundleFacade()) {
            // Bundles go by their asset's file name.
            std::string bundle = _dynamicCharacterName.substr(_dynamicCharacterName.rfind('/') + 1);
            // ".../pc012/chara012_b_spine.prefab" gives "chara012_b_spine". A path without a slash
            // is kept from its start, since npos + 1 wraps to 0.
            main->AssetBundleFacade()->AssetBundle_Unload(bundle.substr(0, bundle.rfind('.')));
        }
        _dynamicCharacterName.clear();
    }
}

// The former figure goes first, then the new one is loaded while CharacterOnUpdate holds the row.
// The settled flag is lowered before the load begins, so that an answer cannot be overwritten by
// it.
void DynamicSceneCtrl::CharacterOnStart() {
    RemoveCharacter();
    _characterSettled = false;
    // A copy, because the callback may run when Current() already gives another row.
    const ScenarioDto row = Current();
    const std::string path = FigurePath(row.Value1);
    const int serial = _rowSerial;
    ScenarioAssetLoad::Load<Node>(
        path,
        Bind(this,
             [this, serial, row, path](Ref<Node> prefab) {
                 // Another row has started since. Placing the figure now would put it into the
                 // wrong moment, and settling would end a wait that belongs to a later figure.
                 if (serial != _rowSerial) {
                     return;
                 }
                 // Set before the figure is made, so that a missing prefab or anchor ends the wait
                 // as well.
                 _characterSettled = true;
                 const Ref<Node> figure = prefab && _characterAnchor ? Instantiate(prefab, _characterAnchor) : nullptr;
                 if (!figure) {
                     return;
                 }
                 ComponentEx::SyncLayer(figure, _characterAnchor->Layer());
                 ComponentEx::SetSortingLayer(figure, _characterSortingLayer, _characerOrderInLayer);
                 _dynamicCharacter = figure->GetComponentInChildren<Skeleton>();
                 if (_dynamicCharacter) {
                     _dynamicCharacter->SetMotion(row.Value2, true);
                 }
                 _dynamicCharacterName = path;
             }),
        // A figure that cannot be had leaves the scene without one rather than waiting for it for good.
        Bind(this, [this, serial, path] {
            Log::Warning("The dynamic scene's figure {} cannot be had", path);
            if (serial == _rowSerial) {
                _characterSettled = true;
            }
        }));
}

// Holds the row until the load has answered either way. The flag is needed beside the skeleton,
// since a failed load or a figure without a Skeleton leaves _dynamicCharacter empty.
void DynamicSceneCtrl::CharacterOnUpdate() {
    if (_dynamicCharacter || _characterSettled) {
        NextCommand();
    }
}

void DynamicSceneCtrl::CharacterOffStart() {
    RemoveCharacter();
}

void DynamicSceneCtrl::CharacterMotionStart() {
    if (_dynamicCharacter) {
        _dynamicCharacter->SetMotion(Current().Value1, true);
    }
}

// Plays on the scene's own _characterAnimator, not on the figure's skeleton, but only while a
// figure is there.
void DynamicSceneCtrl::CharacterAnimatorStart() {
    if (_dynamicCharacter && _characterAnimator) {
        _characterAnimator->Play(Current().Value1);
    }
}

// Lines

void DynamicSceneCtrl::LineStart() {
    const ScenarioDto& row = Current();
    const auto& characters = Story()._characters;
    // An id counts only for the three types named here; a table entry of another type with the
    // same id is passed over.
    const auto speaker = std::ranges::find_if(characters, [&](const ScenarioCharacterDto& c) {
        return c.Id == row.Value1 && (c.Type == ScenarioCharacterType::Pc || c.Type == ScenarioCharacterType::Npc ||
                                      c.Type == ScenarioCharacterType::Monster);
    });
    // Value6 replaces the name from the table, so an unknown speaker matters only when Value6 is
    // empty. The check also keeps speaker->Name below from reading the end iterator.
    if (row.Value6.empty() && speaker == characters.end()) {
        throw NullReference(fmt::format("the speaker \"{}\" is not in the character table", row.Value1));
    }
    const std::string name = !row.Value6.empty() ? row.Value6 : speaker->Name;
    SeManager::Instance()->PlayCommon(SoundAssets::SE::SE127, 0);
    if (_textAnchor) {
        if (_currentBalloonController) {
            Destroy(Ref<Node>(&_currentBalloonController->Component::Owner()));
        }
        _currentBalloonController = nullptr;
        if (_balloonPrefab) {
            _currentBalloonController = Instantiate(_balloonPrefab, _textAnchor);
            _currentBalloonController->SetName(name);
            _currentBalloonController->SetText(row.Text);
        }
    }
    // The log entry does not depend on the balloon: the line is logged even when there is no
    // anchor or balloon prefab.
    if (const Ref<ScenarioLogController> entry =
            LineScenarioManager::InstantiateWrapper(_logControllerPrafab, _logParentRectTransform)) {
        entry->SetSenarioLog(name, row.Text, false);
    }
}

// Ends the line in one of two ways once its text has run out: by the auto-play time or by a tap.
void DynamicSceneCtrl::LineUpdate() {
    LineScenarioManager& owner = Story();
    if (!_currentBalloonController) {
        // A scene without a balloon has nothing to read.
        NextCommand();
        return;
    }
    const bool finished = _currentBalloonController->IsFinished();
    // The other two triggers are cleared first, so that a pending one cannot compete with the
    // cut-in.
    if (finished && _nextAnchorAnim) {
        _nextAnchorAnim->ResetTrigger(owner._nextAnchorOn);
        _nextAnchorAnim->ResetTrigger(owner._nextAnchorOff);
        _nextAnchorAnim->SetTrigger(owner._nextAnchorCutIn);
    }
    // Time counts only while the text is finished. From zero with frames of 0.5 s, Auto passes 1.2
    // s on the third call, and the faster state passes 0.8 s on the second.
    if (owner._autoState != AutoState::None && finished) {
        owner._autoTime += _frameTime;
        if (owner._autoTime >= (owner._autoState == AutoState::Auto ? AUTO_TIME : AUTO_FAST_TIME)) {
            NextCommand();
            // Leaving here keeps a tap in the same frame from moving on a second time.
            return;
        }
    }
    // A tap during the scroll only completes the text; it takes another one to go on.
    if (TakeTap()) {
        if (finished) {
            NextCommand();
        } else {
            _currentBalloonController->FinishScroll();
        }
    }
}

void DynamicSceneCtrl::ResetLineStart() {
    if (_currentBalloonController) {
        Destroy(Ref<Node>(&_currentBalloonController->Component::Owner()));
    }
    _currentBalloonController = nullptr;
}

void DynamicSceneCtrl::PlaceNameStart() {
    ComponentEx::SetText(_placeName, Current().Value1);
}

void DynamicSceneCtrl::BgStart() {
    ScenarioAssetLoad::Load<Texture>(ScenarioAssetPaths::Texture(Current().Value1),
                                     Bind(this, [this](std::shared_ptr<Texture> texture) {
                                         if (!texture || !_backGround) {
                                             // Without a texture the former background stays up.
                                             return;
                                         }
                                         // The sprite covers the whole texture at its own size,
                                         // with the pivot at the zero corner.
                                         SpriteShape shape;
                                         shape.size = Vec2(texture->Size());
                                         shape.pivot = {0, 0};
                                         _backGround->SetSprite(Sprite::Create(texture, shape));
                                     }));
}

// Effects

void DynamicSceneCtrl::PlayEffectStart() {
    const ScenarioDto row = Current();
    // Forgets an animator left from an earlier stop, so that EffectUpdate has nothing to wait for
    // on its account.
    Story()._currentEffectAnim = nullptr;
    ScenarioAssetLoad::Load<Node>(
        ScenarioAssetPaths::Effect(row.Value1), Bind(this, [this, row](Ref<Node> prefab) {
            const Ref<Node> effect = prefab ? Instantiate(prefab, _effectParentRectTransform) : nullptr;
            if (!effect) {
                return;
            }
            // Without a sound in Value2 the effect's own name serves as one. It is read from the
            // prefab, not from the new instance.
            SeManager::Instance()->PlayStory(row.Value2.empty() ? prefab->Name() : row.Value2, 0);
            const Ref<ScenarioObjectBase> object = effect->GetOrAddComponent<ScenarioObjectBase>();
            // Raised before Play, so that an effect that ends at once can still lower it.
            Story()._isEffectPlaying = true;
            const Action<> ended = Bind(_owner.Get(), [owner = _owner] { owner->_isEffectPlaying = false; });
            if (row.Value3.empty() || row.Value3 == StartOnPlayOnce) {
                object->Play(ScenarioAnimationType::StartOnPlayOnce, ended);
            } else if (row.Value3 == StartOnPlayWaiting) {
                object->Play(ScenarioAnimationType::StartOnPlayWaiting, ended);
            }
            // Listed so that a later StopEffectStart can find the effect by name.
            Story()._playEffectList.push_back(effect);
        }));
}

// Waits for the closing animation chosen by StopEffectStart. The call that destroys the effect
// does not move on; a later one does when it finds the animator gone.
void DynamicSceneCtrl::EffectUpdate() {
    LineScenarioManager& owner = Story();
    if (!owner._currentEffectAnim) {
        NextCommand();
        return;
    }
    if (HasPlayedThrough(owner._currentEffectAnim)) {
        const Ref<Node> effect = &owner._currentEffectAnim->Component::Owner();
        std::erase(owner._playEffectList, effect);
        Destroy(effect);
    }
}

void DynamicSceneCtrl::StopEffectStart() {
    LineScenarioManager& owner = Story();
    // Stays empty when no effect matches or the match has no animator, and EffectUpdate then goes
    // straight on.
    owner._currentEffectAnim = nullptr;
    const std::string name = Current().Value1 + CloneSuffix;
    // Entries are tested for null because an effect played once destroys itself without leaving
    // this list. Only the first match is stopped, so two effects of one name need two rows.
    const auto found =
        std::ranges::find_if(owner._playEffectList, [&](const Ref<Node>& e) { return e && e->Name() == name; });
    if (found == owner._playEffectList.end()) {
        return;
    }
    // Copied out before the erase, which invalidates the iterator.
    const Ref<Node> effect = *found;
    owner._playEffectList.erase(found);
    if (const Ref<Animator> animator = effect->GetComponentInChildren<Animator>()) {
        animator->Play(owner._effectOutAnimation);
        owner._currentEffectAnim = animator;
    } else {
        Destroy(effect);
    }
}

// Sounds

void DynamicSceneCtrl::PlaySoundStart() {
    const ScenarioDto& row = Current();
    if (!PlayStorySound(row.Value1, row.Value2)) {
        throw std::out_of_range(fmt::format("{} is no story sound", row.Value1));
    }
}

// Value1 names a category here, not a sound. Text that does not parse gives an empty optional,
// which equals neither category, so nothing stops.
void DynamicSceneCtrl::StopSoundStart() {
    const std::optional<SoundCategory> category = ParseEnum<SoundCategory>(Current().Value1);
    if (category == SoundCategory::STORY_AMBIENCE) {
        AmbienceManager::Instance()->Stop();
    } else if (category == SoundCategory::STORY_BGM) {
        BgmManager::Instance()->Stop();
    }
}

// Fades and waits

void DynamicSceneCtrl::FadeInStart() {
    // Without a cover the row must be ended here, because FadeInUpdate does nothing in that case.
    if (_fade) {
        _fade->Fade(true);
    } else {
        NextCommand();
    }
}

void DynamicSceneCtrl::FadeInUpdate() {
    if (_fade && _fade->IsFinishedIn()) {
        // The lifted cover is switched off, and FadeOutStart switches it on again before fading.
        _fade->Component::Owner().SetActive(false);
        NextCommand();
    }
}

void DynamicSceneCtrl::FadeOutStart() {
    if (!_fade) {
        NextCommand();
        return;
    }
    _fade->Component::Owner().SetActive(true);
    _fade->Fade(false);
}

void DynamicSceneCtrl::FadeOutUpdate() {
    if (_fade && _fade->IsFinishedOut()) {
        NextCommand();
    }
}

void DynamicSceneCtrl::WaitStart() {
    const ScenarioDto& row = Current();
    // Value1 is in milliseconds: "1500" gives 1.5 s. Text that is no number gives 0, and the wait
    // ends at the first update.
    _waitTime = static_cast<float>(std::atoi(row.Value1.c_str())) / 1000.0f;
    // Any text in Value2 makes the wait one that a tap cannot cut short.
    Story()._skippableWait = row.Value2.empty();
}

void DynamicSceneCtrl::WaitUpdate() {
    _waitTime -= _frameTime;
    if (_waitTime <= 0) {
        _waitTime = 0;
        NextCommand();
        return;
    }
    if (TakeTap() && Story()._skippableWait) {
        _waitTime = 0;
        NextCommand();
    }
}

} // namespace Tamsel
