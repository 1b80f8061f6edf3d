/*
 * Chooses how an answered draw is presented and closes the presentation when its end state is
 * reached. LotteryEffectPrevLever rolls the build-up and LotteryEffectFollowLever the look of each
 * prize, both from master data rows, unless ForceChangeGachaParam has set a fixed look beforehand.
 * SetNewFlg works out which prizes were converted. The results wait in members, and SetPrevTrigger
 * passes the build-up to the animator. _items and _gachaParams share one index, so they must be
 * filled together.
 */
#include "outgame/gacha_shop/gacha/performance/GachaEffect.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/format/Format.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/managers/MasterDataManager.h"
#include "masterdata/shop/GachaMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "sound/SeManager.h"
#include "sound/voices/CharacterVoiceController.h"
#include "story/tutorial/guide/TutorialGuideManager.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "userdata/operations/Answers.h"

namespace Tamsel::Gacha {

namespace {

constexpr int TopRarity = 3;
constexpr int Percent = 100;

/// The text that shows a number in the digit sprites.
std::string DigitSprites(int number) {
    std::string text;
    // Each digit gets its own tag: 10 becomes the sprite ga1 followed by ga0.
    for (const char digit : std::to_string(number)) {
        text += Format("<sprite name=\"ga{0}\">", std::string(1, digit));
    }
    return text;
}

/// One of three levels by weight: 0 below low, 1 below low + middle, 2 otherwise. An empty range gives 0 as the
/// roll, which only the third level takes when the first two weigh nothing.
int LevelByWeight(int low, int middle, int high) {
    // With weights 60, 30 and 10, a roll of 59 gives 0, 60 gives 1 and 90 gives 2. The weights
    // need not add up to 100.
    const int roll = Engine::Random::Range(0, low + middle + high);
    return roll < low ? 0 : roll < low + middle ? 1 : 2;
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
    // Equipment of rarity 1 to 4 becomes 0 to 3, so equipment of rarity 4 counts as TopRarity, as
    // a character of rarity 3 does. Values outside that range pass unchanged.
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
    // Texts that came with the component's data win; the digit sprites fill in only when there are
    // none.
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
        // A marker that could not be made still adds a null entry, so that an index in
        // _swipeObjAnim always means the same anchor in _swipeUiAnchor.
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
    // An id of 0 means that no figure is held.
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
    // Both lotteries read this when they run, so it has to be set before them.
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
    // The gacha's own row goes first, and a row with GachaId 0 serves as the common default. If
    // neither fits, the build-up chosen so far stays.
    Row<GachaPrevMovieMaster> row = matches(gachaId);
    if (!row) {
        row = matches(0);
    }
    if (!row) {
        return;
    }
    _gachaParam._expectations = LevelByWeight(row->PerformLowRate, row->PerformMiddleRate, row->PerformHighRate);
    _saveFreeze = LeverNone;
    // A rate of 30 succeeds on rolls 0 to 29, and a rate of 0 never does.
    if (Engine::Random::Range(0, Percent) < row->SpecialPerformRate) {
        _saveFreeze = LeverSpecial;
    }
    if (havePickUp && Engine::Random::Range(0, Percent) < row->PickUpPerformRate) {
        // The larger value wins, so a pick-up success cannot lower LeverSpecial to LeverPickUp.
        _saveFreeze = std::max(_saveFreeze, LeverPickUp);
    }
}

void GachaEffect::LotteryEffectFollowLever(int gachaId, std::vector<ItemID> items) {
    _items = std::move(items);
    // The earlier loading is stopped before the handle is overwritten; otherwise it would run on
    // with nothing left to stop it.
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
            // The stored number falls as the index rises: of ten prizes, the first is stored as 11
            // and the last as 2.
            _forcedLoopList.push_back(count + 1 - i);
        }
        GachaParam& param = _gachaParams[i];
        const auto matches = [&](int id) {
            return gachas ? FirstRow(gachas->GachaFollowMovieMaster,
                                     [&](const GachaFollowMovieMaster& row) {
                                         // The rows are matched by the presentation rarity, so
                                         // equipment of rarity 4 uses the rows for 3.
                                         return row.GachaId == id && static_cast<int>(row.Rarity) == rarity;
                                     })
                          : nullptr;
        };
        Row<GachaFollowMovieMaster> row = matches(gachaId);
        if (!row) {
            row = matches(0);
        }
        // Without a row the light stays at 0, BlueLight, and there is no cut-in; rarity and
        // element are still set below.
        if (row) {
            param._cut = LevelByWeight(row->BlueLightRate, row->GoldLightRate, row->RainbowLightRate);
            param._velisse = false;
            // The cut-in needs both top rarity and the gold light, and its chance is rolled only
            // then.
            if (rarity == TopRarity && param._cut == GoldLight && Engine::Random::Range(0, Percent) < row->CutInRate) {
                param._velisse = true;
            }
        }
        param._rarity = rarity;
        // Elements are shifted up by one so that 0 is left for prizes that are not characters.
        param._element =
            item.Category() == ItemCategory::Character ? static_cast<int>(ItemIDEx::GetElement(item)) + 1 : 0;
    }
}

void GachaEffect::SetNewFlg(const UserData::UserGachaResponse& response) {
    _duplicateItemList.clear();
    // A working copy, because each entry is used up by one drawn character.
    std::vector<GachaResponse::DuplicateResponce> duplicates = response.PCDuplicates;
    // Going from the last prize to the first gives the conversions to the later copies. If a
    // character is drawn at 0, 3 and 7 with two duplicate entries, 7 and 3 take them and 0 stays
    // without one, which marks it as new.
    for (auto added = response.Adds.rbegin(); added != response.Adds.rend(); ++added) {
        const ItemID& item = added->ItemID;
        std::optional<ItemID> conversion;
        if (item.Category() == ItemCategory::Character && !duplicates.empty()) {
            const auto found = std::ranges::find(duplicates, item.ID(), &GachaResponse::DuplicateResponce::CharaID);
            if (found != duplicates.end()) {
                if (found->Item) {
                    conversion = static_cast<const ItemID&>(found->Item->ItemID);
                }
                // Were the entry left in, an earlier copy of the same character would match it
                // again.
                duplicates.erase(found);
            }
        }
        _duplicateItemList.push_back(conversion);
    }
    // Back to the order of response.Adds, with one entry for each added item, empty where nothing
    // was converted.
    std::ranges::reverse(_duplicateItemList);
}

void GachaEffect::SetPrevTrigger() {
    if (_animator) {
        _animator->SetInteger(Expectations, _gachaParam._expectations);
        // The lottery's freeze roll is kept in _saveFreeze, so it is not what goes out here.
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
    // The end is checked first because CheckEnd destroys the owner, after which no input should be
    // handled.
    if (CheckEnd()) {
        return;
    }
    CheckSkip();
    CheckTap();
    CheckSwipe();
}

bool GachaEffect::CheckEnd() {
    // Once finished, later calls return true here without repeating the steps below.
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
    // The handler is taken out of the member before it runs, so it is called at most once, even if
    // it sets or clears OnFinished itself.
    if (const Action<> finished = std::exchange(OnFinished, nullptr)) {
        finished();
    }
    // Destruction comes after the handler has run, and nothing below touches a member.
    Destroy(Owner());
    TutorialGuideManager::ResetWait(WaitTag::ガチャ演出);
    return true;
}

} // namespace Tamsel::Gacha
