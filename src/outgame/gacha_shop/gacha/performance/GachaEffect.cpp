#include "outgame/gacha_shop/gacha/performance/GachaEffect.h"

#include "engine/animation/Animator.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/format/Format.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureDecoding.h"
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/managers/MasterDataManager.h"
#include "masterdata/shop/GachaMasterItem.h"
#include "sound/SeManager.h"
#include "sound/voices/CharacterVoiceController.h"
#include "story/tutorial/guide/TutorialGuideManager.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "userdata/operations/Answers.h"
#include "util/extensions/StringEx.h"
#include "util/playback/PlayModuleCtrlUtil.h"
#include "util/playback/SpineCtrl.h"

namespace Tamsel::Gacha {

namespace {

/// Below the bundles' root, which the asset service adds.
constexpr char EquipmentPictureFormat[] = "Items/EquipMent/equip{0}.png";
constexpr char PositionBone[] = "Pos1";
constexpr char RevealVoice[] = "V043";
constexpr int TopRarity = 3;
/// Character rarity from which the line of the word table is shown.
constexpr int WordRarity = 2;
constexpr int Percent = 100;

Row<PlayerCharacterMaster> CharacterOf(const ItemID& item) {
    return MasterDataManager::Instance().PCMaster()[item.ID()];
}

/// The text that shows a number in the digit sprites.
std::string DigitSprites(int number) {
    std::string text;
    for (const char digit : std::to_string(number)) {
        text += Format("<sprite name=\"ga{0}\">", std::string(1, digit));
    }
    return text;
}

/// One of three levels by weight: 0 below low, 1 below low + middle, 2 otherwise. An empty range gives 0 as the
/// roll, which only the third level takes when the first two weigh nothing.
int LevelByWeight(int low, int middle, int high) {
    const int roll = Engine::Random::Range(0, low + middle + high);
    return roll < low ? 0 : roll < low + middle ? 1 : 2;
}

void SetAnimTrigger(const Ref<Animator>& animator, const char* set, std::initializer_list<const char*> reset) {
    if (!animator) {
        return;
    }
    for (const char* name : reset) {
        animator->ResetTrigger(name);
    }
    animator->SetTrigger(set);
}

} // namespace

DESCRIBE(GachaEffect) {
    FIELDS(_animator, _skipButton, _dummySkipButton, _swipeEffectPrefab, _swipeUiAnchor, _swipeUiPrefab,
           _swipeArrowsAnchor, _swipeArrowsPrefab, _characterAnchor, _itemAnchor, _itemSprite, _nameText, _newText,
           _gachaLoopTextAnchor, _duplicateGemAnchor, _duplicateIcon, _duplicateGemText, _loopCountText);
    OPTIONAL_FIELDS(_startAnimation, _endAnimation, _swipeUiStateName, _leverStateName, _charaDispStateName,
                    _resultStateName, _waitTapSeconds, _loopStartName, _sortingLayer, _poem, _swipeEndTime,
                    _gachaCamera, _loopTextDictionary);
    type.States("_animator", {"In", "End", "GachaCut2S"});
}

DESCRIBE(GachaAnimationSoundPlayer) {
    METHODS(PlayGachaSeCueName);
}

void GachaAnimationSoundPlayer::PlayGachaSeCueName(std::string cueName) {
    if (const auto se = SeManager::Instance()) {
        se->PlayGacha(cueName);
    }
}

int GachaEffect::PresentationRarity(const ItemID& item) {
    const int rarity = static_cast<int>(ItemIDEx::GetRarity(item));
    const bool stepsDown = item.Category() == ItemCategory::Equipment && rarity >= 1 && rarity <= 4;
    return stepsDown ? rarity - 1 : rarity;
}

std::string GachaEffect::LoopText(int number) const {
    if (const auto found = _loopTextDictionary.find(number); found != _loopTextDictionary.end()) {
        return found->second;
    }
    return {};
}

void GachaEffect::WhenCreated() {
    ShowSkipButtons(false);
    HideMarks();
    _forcedLoopList.clear();
    if (_loopTextDictionary.empty()) {
        for (int number = 1; number <= 11; ++number) {
            _loopTextDictionary[number] = DigitSprites(number);
        }
    }
    if (const Ref<Node> effect = Instantiate(_swipeEffectPrefab, Ref(&Owner()))) {
        _swipeEffectAnim = effect->GetComponentInChildren<Animator>();
    }
    for (const Ref<Collider2D>& anchor : _swipeUiAnchor) {
        const Ref<Node> marker = Instantiate(_swipeUiPrefab, Ref(&anchor->Owner()));
        _swipeObjAnim.push_back(marker ? marker->GetComponentInChildren<Animator>() : nullptr);
    }
    if (const Ref<Node> arrows = Instantiate(_swipeArrowsPrefab, _swipeArrowsAnchor)) {
        _swipeUiAnim = arrows->GetComponentInChildren<Animator>();
    }
    // The back key waits for the presentation to end.
    OverlapWindowCtrl::AddOverlapWindow(Ref<Component>(this), [] { return false; });
}

void GachaEffect::WhenDestroyed() {
    ReleasePrizePictures();
    ReleaseEquipment();
    if (const auto voices = CharacterVoiceController::Instance()) {
        for (const int characterId : _loadedVoices) {
            voices->Unload(characterId);
        }
    }
    _loadedVoices.clear();
    if (_currentCharaId > 0) {
        MasterDataManager::Instance().PCMaster().UnloadSpine(_currentCharaId, 0);
        _currentCharaId = 0;
    }
}

void GachaEffect::StartAnimation() {
    if (_animator) {
        _animator->Play(_startAnimation);
    }
}

void GachaEffect::ForceChangeGachaParam(GachaParam param) {
    _forceGachaParam = param;
    _forceChangeGachaParam = true;
}

void GachaEffect::LotteryEffectPrevLever(int gachaId, Tamsel::Rarity rarity, bool isSingle, int num, bool havePickUp) {
    if (_forceChangeGachaParam) {
        _gachaParam._expectations = _forceGachaParam._expectations;
        _saveFreeze = _forceGachaParam._freeze;
        return;
    }
    const auto& gachas = MasterManager::Current().GachaItem;
    if (!gachas) {
        return;
    }
    const auto matches = [&](int id) {
        return FirstRow(gachas->GachaPrevMovieMaster, [&](const GachaPrevMovieMaster& row) {
            return row.GachaId == id && row.Rarity == rarity && row.IsSingle == isSingle && row.SpecialNumFrom <= num &&
                   num <= row.SpecialNumTo;
        });
    };
    Row<GachaPrevMovieMaster> row = matches(gachaId);
    if (!row) {
        row = matches(0);
    }
    if (!row) {
        return;
    }
    _gachaParam._expectations = LevelByWeight(row->PerformLowRate, row->PerformMiddleRate, row->PerformHighRate);
    _saveFreeze = LeverNone;
    if (Engine::Random::Range(0, Percent) < row->SpecialPerformRate) {
        _saveFreeze = LeverSpecial;
    }
    if (havePickUp && Engine::Random::Range(0, Percent) < row->PickUpPerformRate) {
        _saveFreeze = std::max(_saveFreeze, LeverPickUp);
    }
}

void GachaEffect::LotteryEffectFollowLever(int gachaId, std::vector<ItemID> items) {
    _items = std::move(items);
    _prizePicturesThread.Stop();
    _prizePicturesThread = StartRoutine(ReadyPrizePictures());
    const int count = static_cast<int>(_items.size());
    _loopCount = count;
    _gachaParams.assign(_items.size(), GachaParam{});
    if (_forceChangeGachaParam) {
        _gachaParams.assign(_items.size(), _forceGachaParam);
        return;
    }
    const auto& gachas = MasterManager::Current().GachaItem;
    for (int i = 0; i < count; ++i) {
        const ItemID& item = _items[i];
        const int rarity = PresentationRarity(item);
        if (rarity == TopRarity) {
            _forcedLoopList.push_back(count + 1 - i);
        }
        GachaParam& param = _gachaParams[i];
        const auto matches = [&](int id) {
            return gachas ? FirstRow(gachas->GachaFollowMovieMaster,
                                     [&](const GachaFollowMovieMaster& row) {
                                         return row.GachaId == id && static_cast<int>(row.Rarity) == rarity;
                                     })
                          : nullptr;
        };
        Row<GachaFollowMovieMaster> row = matches(gachaId);
        if (!row) {
            row = matches(0);
        }
        if (row) {
            param._cut = LevelByWeight(row->BlueLightRate, row->GoldLightRate, row->RainbowLightRate);
            param._velisse = false;
            if (rarity == TopRarity && param._cut == GoldLight && Engine::Random::Range(0, Percent) < row->CutInRate) {
                param._velisse = true;
            }
        }
        param._rarity = rarity;
        param._element =
            item.Category() == ItemCategory::Character ? static_cast<int>(ItemIDEx::GetElement(item)) + 1 : 0;
    }
}

void GachaEffect::SetNewFlg(const UserData::UserGachaResponse& response) {
    _duplicateItemList.clear();
    std::vector<GachaResponse::DuplicateResponce> duplicates = response.PCDuplicates;
    for (auto added = response.Adds.rbegin(); added != response.Adds.rend(); ++added) {
        const ItemID& item = added->ItemID;
        std::optional<ItemID> conversion;
        if (item.Category() == ItemCategory::Character && !duplicates.empty()) {
            const auto found = std::ranges::find(duplicates, item.ID(), &GachaResponse::DuplicateResponce::CharaID);
            if (found != duplicates.end()) {
                if (found->Item) {
                    conversion = static_cast<const ItemID&>(found->Item->ItemID);
                }
                duplicates.erase(found);
            }
        }
        _duplicateItemList.push_back(conversion);
    }
    std::ranges::reverse(_duplicateItemList);
}

void GachaEffect::SetPrevTrigger() {
    if (_animator) {
        _animator->SetInteger(Expectations, _gachaParam._expectations);
        _animator->SetInteger(Freeze, _gachaParam._freeze);
    }
}

bool GachaEffect::IsInState(const std::vector<std::string>& names) const {
    if (!_animator) {
        return false;
    }
    const AnimatorStateInfo state = _animator->CurrentState();
    return std::ranges::any_of(names, [&](const std::string& name) { return state.IsName(AnimatorName(name)); });
}

void GachaEffect::EachFrame() {
    if (CheckEnd()) {
        return;
    }
    CheckSkip();
    CheckTap();
    CheckSwipe();
}

bool GachaEffect::CheckEnd() {
    if (_finished || !IsInState({_endAnimation})) {
        return _finished;
    }
    _finished = true;
    if (const auto voices = CharacterVoiceController::Instance()) {
        voices->StopAll();
    }
    if (const auto se = SeManager::Instance()) {
        se->StopAllGacha();
    }
    if (const Action<> finished = std::exchange(OnFinished, nullptr)) {
        finished();
    }
    Destroy(Owner());
    TutorialGuideManager::ResetWait(WaitTag::ガチャ演出);
    return true;
}

// The lever

int GachaEffect::TouchedAnchor() const {
    if (_swipeUiAnchor.empty()) {
        return -1;
    }
    const auto point = UiSpace::ScreenToWorld(_swipeUiAnchor.front()->Owner(), Input::PointerPosition(), _gachaCamera);
    if (!point) {
        return -1;
    }
    const Ref<Collider2D> hit = Physics::OverlapPoint(Vec2(*point));
    for (size_t k = 0; k < _swipeUiAnchor.size(); ++k) {
        if (hit && hit == _swipeUiAnchor[k]) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

bool GachaEffect::IsSwipe() {
    if (Input::PointerIsDown()) {
        if (_swipeState == SwipeState::End || _swipeState == SwipeState::Finish) {
            return false;
        }
        const int anchor = TouchedAnchor();
        if (_swipeState == SwipeState::None) {
            if (anchor == 0) {
                ChangeSwipeState(SwipeState::Fire);
            }
        } else if (anchor >= 0 && anchor <= static_cast<int>(SwipeState::Go)) {
            ChangeSwipeState(static_cast<SwipeState>(anchor));
        }
        return false;
    }
    switch (_swipeState) {
    case SwipeState::Go:
        ChangeSwipeState(SwipeState::End);
        return false;
    case SwipeState::End:
        _swipeEndTime -= Time::Delta();
        if (_swipeEndTime <= 0) {
            ChangeSwipeState(SwipeState::Finish);
            _gachaLoopTextAnchor->SetActive(_items.size() > 1);
            _loopCountText->SetText(LoopText(1));
            return true;
        }
        return false;
    case SwipeState::Finish:
        return false;
    default:
        // The gesture counts only when it is let go on the last anchor.
        ChangeSwipeState(SwipeState::None);
        return false;
    }
}

void GachaEffect::ChangeSwipeState(SwipeState state) {
    const auto se = SeManager::Instance();
    const auto was = _swipeState;
    const auto among = [](SwipeState value, std::initializer_list<SwipeState> states) {
        return std::ranges::find(states, value) != states.end();
    };
    using enum SwipeState;
    const char* cue = nullptr;
    if (state == Fire && was != Fire) {
        cue = "Swipe_01";
    } else if (among(state, {Water, Wind}) && among(was, {Fire, Earth, Go})) {
        cue = "Swipe_02";
    } else if (among(state, {Earth, Go}) && among(was, {Fire, Water, Wind})) {
        cue = "Swipe_03";
    }
    if (cue && se) {
        se->PlayGacha(cue);
    }
    _swipeState = state;
}

void GachaEffect::CheckSwipe() {
    if (!_animator) {
        return;
    }
    const AnimatorStateInfo state = _animator->CurrentState();
    for (const std::string& name : _swipeUiStateName) {
        if (!state.IsName(AnimatorName(name))) {
            continue;
        }
        for (size_t k = 0; k < _swipeObjAnim.size(); ++k) {
            if (_swipeObjAnim[k]) {
                _swipeObjAnim[k]->SetInteger("Start", static_cast<int>(k));
            }
        }
        if (state.length > 0 && state.normalizedTime > 1 / state.length && _swipeUiAnim) {
            _swipeUiAnim->SetTrigger("On");
        }
    }
    for (const std::string& name : _leverStateName) {
        if (!state.IsName(AnimatorName(name))) {
            continue;
        }
        if (IsSwipe()) {
            _revealThread = StartRoutine(GachaFirst());
        }
        UpdateSwipeAnimation();
    }
}

void GachaEffect::UpdateSwipeAnimation() {
    using enum SwipeState;
    switch (_swipeState) {
    case None:
        for (const Ref<Animator>& marker : _swipeObjAnim) {
            SetAnimTrigger(marker, "Off", {"On"});
        }
        SetAnimTrigger(_swipeUiAnim, "On", {"Off"});
        SetAnimTrigger(_swipeEffectAnim, "Off", {"Low", "Middle", "High"});
        break;
    case End:
        break;
    case Finish:
        for (const Ref<Animator>& marker : _swipeObjAnim) {
            SetAnimTrigger(marker, "End", {"On", "Off"});
        }
        SetAnimTrigger(_swipeEffectAnim, "Off", {"Low", "Middle", "High"});
        break;
    default: {
        const int reached = static_cast<int>(_swipeState);
        for (size_t k = 0; k < _swipeObjAnim.size(); ++k) {
            if (static_cast<int>(k) <= reached) {
                SetAnimTrigger(_swipeObjAnim[k], "On", {"Off"});
            } else {
                SetAnimTrigger(_swipeObjAnim[k], "Off", {"On"});
            }
        }
        SetAnimTrigger(_swipeUiAnim, "Off", {"On"});
        const char* level = _swipeState == Fire                             ? "Low"
                            : (_swipeState == Water || _swipeState == Wind) ? "Middle"
                                                                            : "High";
        if (_swipeEffectAnim) {
            for (const char* other : {"Low", "Middle", "High", "Off"}) {
                if (std::string_view(other) != level) {
                    _swipeEffectAnim->ResetTrigger(other);
                }
            }
            _swipeEffectAnim->SetTrigger(level);
        }
        break;
    }
    }
}

// The reveals

Routine GachaEffect::ReadyPrizePictures() {
    ReleasePrizePictures();
    // The loads answer in later frames, maybe after this performance has gone, so what they find is shared.
    const auto pictures = std::make_shared<std::vector<std::shared_ptr<const Texture>>>();
    const auto figuresWaited = std::make_shared<int>(0);
    const auto add = [pictures](const Object& loaded) {
        for (std::shared_ptr<const Texture>& picture : PackedPicturesOf(loaded)) {
            pictures->push_back(std::move(picture));
        }
    };
    for (const ItemID& item : _items) {
        if (item.Category() == ItemCategory::Character &&
            std::ranges::find(_heldFigures, item.ID()) == _heldFigures.end()) {
            _heldFigures.push_back(item.ID());
            ++*figuresWaited;
            MasterDataManager::Instance().PCMaster().LoadSpine(item.ID(), 0,
                                                               [add, figuresWaited](Ref<Skeleton> prefab) {
                                                                   if (prefab) {
                                                                       add(prefab->Owner());
                                                                   }
                                                                   --*figuresWaited;
                                                               });
        }
    }
    std::vector<std::string> loadedPaths;
    for (const ItemID& item : _items) {
        if (item.Category() != ItemCategory::Equipment) {
            continue;
        }
        std::string path = Format(EquipmentPictureFormat, item.ID());
        if (std::ranges::find(loadedPaths, path) != loadedPaths.end()) {
            continue;
        }
        loadedPaths.push_back(path);
        AssetBundleResourceCtrl<Sprite>& holder =
            *_heldPictures.emplace_back(std::make_unique<AssetBundleResourceCtrl<Sprite>>());
        co_await holder.LoadCoroutine(std::move(path));
        if (const auto sprite = holder.Resource()) {
            add(*sprite);
        }
    }
    co_await Until([figuresWaited] { return *figuresWaited <= 0; });
    // A half share of what a loading screen decodes, since the lever is stroked meanwhile.
    co_await DecodePictures(std::move(*pictures), int64_t{1} << 19);
}

void GachaEffect::ReleasePrizePictures() {
    for (const int characterId : std::exchange(_heldFigures, {})) {
        MasterDataManager::Instance().PCMaster().UnloadSpine(characterId, 0);
    }
    for (const auto& holder : std::exchange(_heldPictures, {})) {
        holder->Dispose();
    }
}

Routine GachaEffect::GachaFirst() {
    _gachaParam._freeze = _saveFreeze;
    SetPrevTrigger();
    co_await SetFollowTrigger(0);
}

void GachaEffect::ReplaceDisplay(Routine routine) {
    _spineThread.Stop();
    _spineThread = StartRoutine(std::move(routine));
}

void GachaEffect::ReleaseCharacter() {
    if (_currentSpine) {
        Destroy(*_currentSpine);
        _currentSpine = nullptr;
    }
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

Routine GachaEffect::SetFollowTrigger(int index) {
    if (index < 0 || index >= std::ssize(_items)) {
        co_return;
    }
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
        _animator->SetTrigger(Reveal);
    }
    const ItemID item = _items[index];
    if (item.Category() == ItemCategory::Character) {
        co_await ShowCharacter(item, index);
    } else if (item.Category() == ItemCategory::Equipment) {
        co_await ShowEquipment(item);
    }
}

Routine GachaEffect::ShowCharacter(ItemID item, int index) {
    ReleaseCharacter();
    ReleaseEquipment();
    // A figure that does not load is left out, and the reveal goes on with the name alone.
    const Cell<Ref<Skeleton>> loaded;
    const Flag answered;
    MasterDataManager::Instance().PCMaster().LoadSpine(item.ID(), 0, [loaded, answered](Ref<Skeleton> prefab) {
        loaded.Set(std::move(prefab));
        answered.Set();
    });
    co_await Until(answered);
    Ref<Skeleton> skeleton;
    if (const Ref<Skeleton> prefab = *loaded; prefab && _characterAnchor) {
        const Ref<Node> figure = Instantiate(Ref(&prefab->Owner()), _characterAnchor);
        figure->SetLayer(_characterAnchor->Layer());
        for (const Ref<Renderer>& renderer : figure->GetComponentsInChildren<Renderer>()) {
            renderer->SetSortingLayer(_sortingLayer);
        }
        _currentSpine = figure;
        _currentCharaId = item.ID();
        skeleton = figure->GetComponentInChildren<Skeleton>();
    } else {
        Log::Warning("The figure of crew member {} could not be loaded for the draw.", item.ID());
        MasterDataManager::Instance().PCMaster().UnloadSpine(item.ID(), 0);
    }
    ReplaceDisplay(skeleton ? WaitStateInit(skeleton, index) : WaitStateInit(nullptr, index));
    const auto character = CharacterOf(item);
    if (_poem) {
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
    _currentItemId = item.ID();
    if (_nameText) {
        _nameText->SetText(ItemIDEx::GetName(item));
    }
    _characterAnchor->SetActive(false);
    _itemAnchor->SetActive(true);
    ReplaceDisplay(WaitStateInit());
}

Routine GachaEffect::WaitStateInit(Ref<Skeleton> skeleton, int index) {
    if (skeleton) {
        co_await Until([skeleton] { return !skeleton || skeleton->IsReady(); });
    }
    co_await Until([this] { return IsInState(_charaDispStateName); });
    if (skeleton) {
        Node& figure = skeleton->Owner();
        if (const auto bone = skeleton->FindBone(PositionBone)) {
            const Vec3 scale = figure.WorldScale();
            const Vec2 offset = bone->LocalPosition();
            figure.SetPosition(_characterAnchor->Position() - Vec3(offset.x * scale.x, offset.y * scale.y, 0));
        }
        if (const auto module = PlayModuleCtrlUtil::GetOrAddCtrlComponent<SpineCtrl>(Ref(&figure))) {
            module->Play("Tap", false, 0);
            module->OnAnimationEnd().Add(Bind(this, [module] {
                if (module) {
                    module->Play("Idle", true, 0);
                }
            }));
        }
    }
    const int characterId = index < std::ssize(_items) ? _items[index].ID() : 0;
    if (const auto voices = CharacterVoiceController::Instance(); voices && characterId > 0) {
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
    ItemIconDistributor::Unuse(_duplicateIcon);
    _duplicateIcon.SetItemID(*conversion);
    ItemIconDistributor::Use(_duplicateIcon);
    ItemIconDistributor::Apply();
    const auto character = CharacterOf(_items[index]);
    _duplicateGemText->SetText(
        Format("★{0}{1}のシンボル", _gachaParams[index]._rarity + 1, character ? character->Name : std::string()));
}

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
        if (state.IsName(AnimatorName(name)) && state.length * state.normalizedTime >= _waitTapSeconds && released &&
            _skipState != SkipState::Exit) {
            _revealThread = StartRoutine(GachaLoop());
        }
    }
    if (released) {
        _animator->SetTrigger(Skip);
    } else {
        _animator->ResetTrigger(Skip);
    }
}

Routine GachaEffect::GachaLoop() {
    if (const auto voices = CharacterVoiceController::Instance()) {
        voices->StopAll();
    }
    ShowSkipButtons(false);
    HideMarks();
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
    if (_skipState == SkipState::None && Input::PointerWentDown() && IsOnSkipButton()) {
        _skipState = SkipState::Push;
    } else if (_skipState == SkipState::Push && Input::PointerWentUp() && IsOnSkipButton()) {
        PressSkip();
    }
}

void GachaEffect::PressSkip() {
    const auto se = SeManager::Instance();
    const auto target = std::ranges::find_if(_forcedLoopList, [this](int value) { return value <= _loopCount; });
    if (target != _forcedLoopList.end()) {
        _skipState = SkipState::None;
        _loopCount = *target;
    } else {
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
