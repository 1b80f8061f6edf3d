/*
 * Plays the prizes of a draw one after another, from the first reveal to the end animation.
 * SetFollowTrigger readies the coming figures, hands the reveal's parameters to the animator and
 * shows a character or a piece of equipment; a separate routine in _spineThread then waits for the
 * display state before it brings up marks, voice and skip buttons. CheckTap moves on through
 * GachaLoop, which counts _loopCount down and derives the next index from it, while PressSkip
 * lowers that count or ends the performance. Pictures loaded beforehand are held apart from those
 * on display, and each side gives back its own.
 */
#include "outgame/gacha_shop/gacha/performance/GachaEffect.h"

#include "engine/animation/Animator.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/format/Format.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureDecoding.h"
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/CharacterRows.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/managers/MasterDataManager.h"
#include "masterdata/shop/GachaMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "sound/SeManager.h"
#include "sound/voices/CharacterVoiceController.h"
#include "util/extensions/StringEx.h"
#include "util/playback/PlayModuleCtrlUtil.h"
#include "util/playback/SpineCtrl.h"

namespace Tamsel::Gacha {

namespace {

/// Below the bundles' root, which the asset service adds.
constexpr char EquipmentPictureFormat[] = "Items/EquipMent/equip{0}.png";
constexpr char PositionBone[] = "Pos1";
constexpr char RevealVoice[] = "V043";
/// Character rarity from which the line of the word table is shown.
constexpr int WordRarity = 2;
/// How many reveals after the one shown have their figures loaded and decoded beforehand. A reveal stands for a second
/// and a half before a tap goes on, which is ample for the threads to decode the next figure, so one is enough; each
/// more holds another whole figure through the reveals. The lever readies only the first reveal's.
constexpr int FiguresReadyAhead = 1;

using SharedPictures = std::shared_ptr<std::vector<std::shared_ptr<const Texture>>>;

/// Decodes the pictures once the loads that fill them have all answered: a half share of what a loading screen
/// decodes, since the lever is stroked or a reveal plays meanwhile.
Routine DecodeWhenLoaded(SharedPictures pictures, std::shared_ptr<const int> loadsWaited) {
    // The count is shared with the load callbacks, and the pointers are captured by value so that
    // both outlive the caller's frame.
    co_await Until([loadsWaited] { return *loadsWaited <= 0; });
    co_await DecodePictures(std::move(*pictures), int64_t{1} << 19);
}

// The row can be empty for an unknown id, so callers test it before reading a name.
Row<PlayerCharacterMaster> CharacterOf(const ItemID& item) {
    return MasterDataManager::Instance().PCMaster()[item.ID()];
}

} // namespace

// The reveals

Routine GachaEffect::ReadyPrizePictures() {
    // Whatever an earlier call still holds is given back first, so the lists below describe this
    // draw alone.
    ReleasePrizePictures();
    // With nothing ahead the range is index 0 alone, and a figure is loaded only if that prize is
    // a character.
    ReadyFiguresFrom(0, 0);
    std::vector<std::shared_ptr<const Texture>> pictures;
    std::vector<std::string> loadedPaths;
    for (const ItemID& item : _items) {
        if (item.Category() != ItemCategory::Equipment) {
            continue;
        }
        std::string path = Format(EquipmentPictureFormat, item.ID());
        // The same equipment drawn twice shares one path and is loaded once.
        if (std::ranges::find(loadedPaths, path) != loadedPaths.end()) {
            continue;
        }
        loadedPaths.push_back(path);
        // The holder lives on the heap, so this reference stays good even if _heldPictures grows
        // while the load is awaited.
        AssetBundleResourceCtrl<Sprite>& holder =
            *_heldPictures.emplace_back(std::make_unique<AssetBundleResourceCtrl<Sprite>>());
        co_await holder.LoadCoroutine(std::move(path));
        if (const auto sprite = holder.Resource()) {
            std::ranges::move(PackedPicturesOf(*sprite), std::back_inserter(pictures));
        }
    }
    // A half share of what a loading screen decodes, since the lever is stroked meanwhile.
    co_await DecodePictures(std::move(pictures), int64_t{1} << 19);
}

// Moves the window of held figures to start at the given reveal: it drops those no longer needed,
// requests the missing ones and has their pictures decoded in a routine of its own.
void GachaEffect::ReadyFiguresFrom(int index, int ahead) {
    const auto shownFrom = [&](int characterId) {
        // Clamping the start keeps the iterator from passing the end when the index exceeds the
        // list.
        return std::ranges::any_of(
            _items.begin() + std::min<ptrdiff_t>(index, std::ssize(_items)), _items.end(),
            [&](const ItemID& item) { return item.Category() == ItemCategory::Character && item.ID() == characterId; });
    };
    // The figures of the reveals that have passed are let go of, unless a later reveal shows them again.
    std::erase_if(_heldFigures, [&](int characterId) {
        if (shownFrom(characterId)) {
            return false;
        }
        // An id in _heldFigures stands for one LoadSpine call made below, so removing it goes with
        // exactly one unload.
        MasterDataManager::Instance().PCMaster().UnloadSpine(characterId, 0);
        return true;
    });
    // The loads answer in later frames, maybe after this performance has gone, so what they find is shared.
    const SharedPictures pictures = std::make_shared<std::vector<std::shared_ptr<const Texture>>>();
    const auto figuresWaited = std::make_shared<int>(0);
    // With ten prizes, index 3 and one ahead, end is 5 and reveals 3 and 4 are covered; at index 9
    // it is capped to 10.
    const int end = static_cast<int>(std::min<ptrdiff_t>(index + 1 + ahead, std::ssize(_items)));
    for (int i = std::max(index, 0); i < end; ++i) {
        const ItemID& item = _items[i];
        // Skipping ids already held means a character that appears twice in the window is
        // requested and counted once.
        if (item.Category() != ItemCategory::Character ||
            std::ranges::find(_heldFigures, item.ID()) != _heldFigures.end()) {
            continue;
        }
        _heldFigures.push_back(item.ID());
        // Counted up before the request, so the callback's decrement can never come first.
        ++*figuresWaited;
        MasterDataManager::Instance().PCMaster().LoadSpine(
            item.ID(), 0, [pictures, figuresWaited](Ref<Skeleton> prefab) {
                if (prefab) {
                    std::ranges::move(PackedPicturesOf(prefab->Owner()), std::back_inserter(*pictures));
                }
                // A failed load counts down too; otherwise the decoding routine would wait forever
                // for it.
                --*figuresWaited;
            });
    }
    // No load is outstanding, so there is nothing for a routine to wait on.
    if (*figuresWaited == 0) {
        return;
    }
    // Handles of finished routines are dropped here, which keeps the list from growing with every
    // reveal.
    std::erase_if(_figureThreads, [](const RoutineHandle& thread) { return !thread.IsRunning(); });
    _figureThreads.push_back(StartRoutine(DecodeWhenLoaded(pictures, figuresWaited)));
}

// The decoding routines are stopped before the figures and pictures they serve are let go. Each
// list is swapped for an empty one before its loop, so a second call finds nothing to release
// twice.
void GachaEffect::ReleasePrizePictures() {
    for (RoutineHandle& thread : std::exchange(_figureThreads, {})) {
        thread.Stop();
    }
    for (const int characterId : std::exchange(_heldFigures, {})) {
        MasterDataManager::Instance().PCMaster().UnloadSpine(characterId, 0);
    }
    for (const auto& holder : std::exchange(_heldPictures, {})) {
        holder->Dispose();
    }
}

// Entered once the lever stroke is complete. The freeze setting is taken over here only, since
// SetFollowTrigger copies the other parameters per reveal and leaves this one alone.
Routine GachaEffect::GachaFirst() {
    _gachaParam._freeze = _saveFreeze;
    SetPrevTrigger();
    co_await SetFollowTrigger(0);
}

void GachaEffect::ReplaceDisplay(Routine routine) {
    // Stopping the previous routine keeps a reveal that was still waiting from placing its marks,
    // voice or buttons over the next one.
    _spineThread.Stop();
    _spineThread = StartRoutine(std::move(routine));
}

void GachaEffect::ReleaseCharacter() {
    // The instance on screen is destroyed before the prefab it was made from is unloaded.
    if (_currentSpine) {
        Destroy(*_currentSpine);
        _currentSpine = nullptr;
    }
    // An id above zero means this display owes one unload; zeroing it makes a repeated call
    // harmless.
    if (_currentCharaId > 0) {
        MasterDataManager::Instance().PCMaster().UnloadSpine(_currentCharaId, 0);
        _currentCharaId = 0;
    }
}

void GachaEffect::ReleaseEquipment() {
    if (_currentItemId > 0) {
        _equipPicture.Dispose();
        _currentItemId = 0;
    }
}

// Runs one reveal. An index outside the prizes ends it at once, and a prize that is neither
// character nor equipment gets only the animator's part.
Routine GachaEffect::SetFollowTrigger(int index) {
    if (index < 0 || index >= std::ssize(_items)) {
        co_return;
    }
    ReadyFiguresFrom(index, FiguresReadyAhead);
    // _gachaParams runs parallel to _items, so it needs an entry for each prize index.
    const GachaParam& param = _gachaParams[index];
    _gachaParam._cut = param._cut;
    _gachaParam._velisse = param._velisse;
    _gachaParam._rarity = param._rarity;
    _gachaParam._element = param._element;
    if (_animator) {
        _animator->SetInteger(Cut, _gachaParam._cut);
        _animator->SetBool(Velisse, _gachaParam._velisse);
        _animator->SetInteger(Rarity, _gachaParam._rarity);
        _animator->SetInteger(Element, _gachaParam._element);
        // The trigger comes last, so that the transition it opens is judged on this reveal's
        // values.
        _animator->SetTrigger(Reveal);
    }
    // A copy, handed on by value, so the item stays valid across the waits in the routines below.
    const ItemID item = _items[index];
    if (item.Category() == ItemCategory::Character) {
        co_await ShowCharacter(item, index);
    } else if (item.Category() == ItemCategory::Equipment) {
        co_await ShowEquipment(item);
    }
}

Routine GachaEffect::ShowCharacter(ItemID item, int index) {
    // The previous reveal may have been of either kind, so both are cleared.
    ReleaseCharacter();
    ReleaseEquipment();
    // A figure that does not load is left out, and the reveal goes on with the name alone.
    const Cell<Ref<Skeleton>> loaded;
    co_await PlayerCharacterMasterManager::AwaitSpine(item.ID(), 0, loaded);
    Ref<Skeleton> skeleton;
    if (const Ref<Skeleton> prefab = *loaded; prefab && _characterAnchor) {
        const Ref<Node> figure = Instantiate(Ref(&prefab->Owner()), _characterAnchor);
        // The instance takes over the anchor's layer and the performance's sorting layer, since
        // the prefab's own need not match the camera and order used here.
        figure->SetLayer(_characterAnchor->Layer());
        for (const Ref<Renderer>& renderer : figure->GetComponentsInChildren<Renderer>()) {
            renderer->SetSortingLayer(_sortingLayer);
        }
        _currentSpine = figure;
        _currentCharaId = item.ID();
        skeleton = figure->GetComponentInChildren<Skeleton>();
    } else {
        Log::Warning("The figure of crew member {} could not be loaded for the draw.", item.ID());
        // _currentCharaId stays 0 on this path, so ReleaseCharacter would not unload; the request
        // made by AwaitSpine is balanced here instead.
        MasterDataManager::Instance().PCMaster().UnloadSpine(item.ID(), 0);
    }
    // Passing nullptr together with the index keeps to the overload that still plays the voice and
    // shows the new or duplicate mark without a figure.
    ReplaceDisplay(skeleton ? WaitStateInit(skeleton, index) : WaitStateInit(nullptr, index));
    const auto character = CharacterOf(item);
    if (_poem) {
        // Emptied first, so that a character without a line, or below the rarity limit, does not
        // keep the text of an earlier reveal.
        _poem->SetText("");
        if (static_cast<int>(ItemIDEx::GetRarity(item)) >= WordRarity) {
            if (const auto& gachas = MasterManager::Current().GachaItem) {
                if (const auto word =
                        FirstRow(gachas->GachaMovieWordMaster, &GachaMovieWordMaster::ItemId, item.ID())) {
                    _poem->SetText(StringEx::ReplaceNewLine(word->WordText));
                }
            }
        }
    }
    if (_nameText && character) {
        _nameText->SetText(character->FullName);
    }
    _characterAnchor->SetActive(true);
    _itemAnchor->SetActive(false);
}

Routine GachaEffect::ShowEquipment(ItemID item) {
    ReleaseCharacter();
    ReleaseEquipment();
    // A picture that does not load is left out, and the reveal goes on with the name alone.
    co_await _equipPicture.LoadCoroutine(Format(EquipmentPictureFormat, item.ID()));
    if (const auto sprite = _equipPicture.Resource()) {
        _itemSprite->SetSprite(sprite);
        _itemSprite->Owner().SetActive(true);
    } else {
        _itemSprite->Owner().SetActive(false);
    }
    // Set even when no picture came, so that the next ReleaseEquipment still disposes of the
    // holder.
    _currentItemId = item.ID();
    if (_nameText) {
        _nameText->SetText(ItemIDEx::GetName(item));
    }
    _characterAnchor->SetActive(false);
    _itemAnchor->SetActive(true);
    // The overload without arguments hides the new and duplicate marks, which belong to characters
    // only.
    ReplaceDisplay(WaitStateInit());
}

Routine GachaEffect::WaitStateInit(Ref<Skeleton> skeleton, int index) {
    if (skeleton) {
        // The wait also ends when the figure has been destroyed meanwhile, and the test further
        // down then skips the posing.
        co_await Until([skeleton] { return !skeleton || skeleton->IsReady(); });
    }
    // Everything below waits for the animator to reach the display state, so the marks, the voice
    // and the skip buttons do not run ahead of the animation.
    co_await Until([this] { return IsInState(_charaDispStateName); });
    if (skeleton) {
        Node& figure = skeleton->Owner();
        if (const auto bone = skeleton->FindBone(PositionBone)) {
            const Vec3 scale = figure.WorldScale();
            const Vec2 offset = bone->LocalPosition();
            // Moves the figure back by the bone's offset at world scale: an offset of (0.5, 1) at
            // scale 2 puts it 1 left of and 2 below the anchor.
            figure.SetPosition(_characterAnchor->Position() - Vec3(offset.x * scale.x, offset.y * scale.y, 0));
        }
        if (const auto module = PlayModuleCtrlUtil::GetOrAddCtrlComponent<SpineCtrl>(Ref(&figure))) {
            module->Play("Tap", false, 0);
            // Idle takes over when Tap ends; the module is tested again because the figure may be
            // gone by then.
            module->OnAnimationEnd().Add(Bind(this, [module] {
                if (module) {
                    module->Play("Idle", true, 0);
                }
            }));
        }
    }
    const int characterId = index < std::ssize(_items) ? _items[index].ID() : 0;
    if (const auto voices = CharacterVoiceController::Instance(); voices && characterId > 0) {
        // A character's voices are loaded the first time it is revealed and remembered, so a
        // second copy in the draw plays without another load.
        if (std::ranges::find(_loadedVoices, characterId) == _loadedVoices.end()) {
            voices->Load(characterId);
            _loadedVoices.push_back(characterId);
        }
        voices->Play(characterId, RevealVoice);
    }
    ShowSkipButtons(true);
    ShowDuplicate(index);
}

Routine GachaEffect::WaitStateInit() {
    co_await Until([this] { return IsInState(_charaDispStateName); });
    ShowSkipButtons(true);
    HideMarks();
}

// An entry without a conversion, or an index past the end of the list, counts as a first copy and
// gets the new mark.
void GachaEffect::ShowDuplicate(int index) {
    const std::optional<ItemID> conversion =
        index < std::ssize(_duplicateItemList) ? _duplicateItemList[index] : std::nullopt;
    if (!conversion) {
        _newText->SetActive(true);
        _duplicateGemAnchor->SetActive(false);
        return;
    }
    _newText->SetActive(false);
    _duplicateGemAnchor->SetActive(true);
    // The icon is given back while it still carries its old id, and only then registered under the
    // new one.
    ItemIconDistributor::Unuse(_duplicateIcon);
    _duplicateIcon.SetItemID(*conversion);
    ItemIconDistributor::Use(_duplicateIcon);
    ItemIconDistributor::Apply();
    const auto character = CharacterOf(_items[index]);
    // Rarity counts from zero here, so a value of 2 is written as ★3. If the character has no row,
    // the name is left empty.
    _duplicateGemText->SetText(
        Format("★{0}{1}のシンボル", _gachaParams[index]._rarity + 1, character ? character->Name : std::string()));
}

// The dummy button is the collider that IsOnSkipButton tests, so hiding the pair also stops
// presses from being taken as a skip.
void GachaEffect::ShowSkipButtons(bool shown) {
    _skipButton->SetActive(shown);
    _dummySkipButton->Owner().SetActive(shown);
}

void GachaEffect::HideMarks() {
    _newText->SetActive(false);
    _duplicateGemAnchor->SetActive(false);
}

// Advancing and skipping

void GachaEffect::CheckTap() {
    if (!_animator) {
        return;
    }
    const AnimatorStateInfo state = _animator->CurrentState();
    _animator->SetFloat(Timer, state.normalizedTime);
    const bool released = Input::PointerWentUp();
    for (const std::string& name : _resultStateName) {
        // Length times normalized time is the seconds spent in the state: 2 seconds at 0.75 gives
        // 1.5. A release before _waitTapSeconds does not advance, nor does one after the skip has
        // chosen to exit.
        if (state.IsName(AnimatorName(name)) && state.length * state.normalizedTime >= _waitTapSeconds && released &&
            _skipState != SkipState::Exit) {
            _revealThread = StartRoutine(GachaLoop());
        }
    }
    if (released) {
        _animator->SetTrigger(Skip);
    } else {
        // Cleared on every frame without a release, so a tap that no transition used does not
        // carry over into a later state.
        _animator->ResetTrigger(Skip);
    }
}

Routine GachaEffect::GachaLoop() {
    if (const auto voices = CharacterVoiceController::Instance()) {
        voices->StopAll();
    }
    ShowSkipButtons(false);
    HideMarks();
    // The count includes the reveal now ending. With ten prizes and a count of 10 it drops to 9,
    // the next index is 10 - 9 = 1 and the text is built for number 2; at 0 the end animation
    // plays.
    --_loopCount;
    if (_loopCount > 0) {
        const int next = static_cast<int>(_items.size()) - _loopCount;
        if (_animator) {
            _animator->Play(_loopStartName);
        }
        _loopCountText->SetText(LoopText(next + 1));
        co_await SetFollowTrigger(next);
    } else if (_animator) {
        _animator->Play(_endAnimation);
    }
}

bool GachaEffect::IsOnSkipButton() const {
    if (!_dummySkipButton || !_dummySkipButton->Owner().ActiveInHierarchy()) {
        return false;
    }
    const auto point = UiSpace::ScreenToWorld(_dummySkipButton->Owner(), Input::PointerPosition(), _gachaCamera);
    return point && _dummySkipButton->OverlapPoint(Vec2(*point));
}

void GachaEffect::CheckSkip() {
    // A skip takes a press that starts on the button and then a release on it.
    if (_skipState == SkipState::None && Input::PointerWentDown() && IsOnSkipButton()) {
        _skipState = SkipState::Push;
    } else if (_skipState == SkipState::Push && Input::PointerWentUp() && IsOnSkipButton()) {
        PressSkip();
    }
}

void GachaEffect::PressSkip() {
    const auto se = SeManager::Instance();
    // The first entry not above the current count wins, so the list's order decides. With ten
    // prizes, a count of 8 and entries 5 and 1, the count becomes 5, and the next GachaLoop lowers
    // it to 4 and shows index 6.
    const auto target = std::ranges::find_if(_forcedLoopList, [this](int value) { return value <= _loopCount; });
    if (target != _forcedLoopList.end()) {
        // Back to None, so that the button can be pressed again after a forced stop.
        _skipState = SkipState::None;
        _loopCount = *target;
    } else {
        // Exit keeps CheckTap from starting another reveal while the end animation plays.
        _skipState = SkipState::Exit;
        if (_animator) {
            _animator->Play(_endAnimation);
        }
    }
    if (se) {
        se->PlayTitleTap();
    }
}

} // namespace Tamsel::Gacha
