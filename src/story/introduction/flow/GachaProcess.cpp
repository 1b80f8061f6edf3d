#include "story/introduction/flow/GachaProcess.h"

#include "api/measure/AdjustWrapper.h"
#include "api/measure/TapjoyWrapper.h"
#include "app/arguments/TamselDefine.h"
#include "app/main/GameMainManager.h"
#include "app/settings/UIUtilIconSetting.h"
#include "app/text/LangTextManager.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/managers/MasterDataManager.h"
#include "masterdata/managers/PlayerCharacterMasterManager.h"
#include "masterdata/shop/GachaMasterItem.h"
#include "outgame/characters/detail/models/CharacterDetailModels.h"
#include "outgame/gacha_shop/gacha/performance/GachaEffect.h"
#include "sound/SeManager.h"
#include "story/introduction/flow/IntroductionUIController.h"
#include "story/introduction/stage/ScreenUI.h"
#include "story/introduction/stage/TouchController.h"
#include "story/talk/TalkUI.h"
#include "story/tutorial/TutorialManager.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/models/Reflectors.h"
#include "userdata/operations/Answers.h"
#include "util/input/ButtonEx.h"
#include "util/playback/AnimatorCtrl.h"

#include <ranges>

namespace Tamsel::Introduct {
namespace {

constexpr const char* ResultCue = "SE1101";
constexpr float FadeSeconds = 0.5f;

Ref<IntroductionUIController> Ui() {
    return IntroductionUIController::Instance();
}

void SetNumber(const Ref<Text>& text, int64_t value) {
    text->SetText(std::to_string(value));
}

std::string NetworkErrorText() {
    const std::string text = LangTextManager::Text(TamselDefine::ErrorCode, "NetWorkError");
    return text.empty() ? GameMainManager::GetCommonTxt("NetWorkError") : text;
}

} // namespace

DESCRIBE(GachaResultUI) {
    FIELDS(_prizeWindow, _spineAnchor, NameText, VoiceActorNameText, RarityImage, ElementImage, RoleIconImage, RoleName,
           LevelValueText, MaxLevelValueText, TotalStatusValueText, HpValueText, AtkValueText, DefValueText,
           HealValueText, CriticalRatioValueText, CriticalScaleValueText);
    OPTIONAL_FIELDS(_sortingLayer, _sortingOrder);
}

DESCRIBE(GachaResultIcon) {
    FIELDS(_animator, _changeItem, _iconAnchor, _mainIcon);
}

DESCRIBE(GachaPrizeWindow) {
    FIELDS(_animator, _iconPrefab, _iconAnchor, _tapArea);
    OPTIONAL_FIELDS(_openSpan);
}

DESCRIBE(GachaProcess) {
    FIELDS(_gachaPrefab, _gachaButton, _okButton, _repeatButton, _gachaResult);
}

// The result display

Routine GachaResultUI::ShowResult(std::shared_ptr<const UserData::UserGachaResponse> response) {
    _prizeWindow->SetActive(true);
    const int characterId = response->Adds.front().ItemID.ID();
    const CharacterDetail::MasterCharacterDetailModel model(characterId);
    UnloadSpine();
    LoadSpine(model.CharacterId(), model.DressId());
    RefrectUI(model);
    co_return;
}

Routine GachaResultUI::HideResult() {
    UnloadSpine();
    _prizeWindow->SetActive(false);
    co_return;
}

void GachaResultUI::RefrectUI(const CharacterDetail::MasterCharacterDetailModel& model) {
    NameText->SetText(model.FullName());
    VoiceActorNameText->SetText(model.Profile().VoiceActorName());
    RarityUIRefrector::Refrect(*RarityImage, model.Rarity());
    if (const auto& icons = GameMainManager::Instance()->IconDisp()) {
        ElementImage->SetSprite(icons->GetElementSprite(model.Element()));
        RoleIconImage->SetSprite(icons->GetRoleIcon(model.MainRole()));
        RoleName->SetText(icons->GetRoleText(model.MainRole()));
    }
    SetNumber(LevelValueText, model.Level());
    SetNumber(MaxLevelValueText, model.MaxLevel());
    SetNumber(TotalStatusValueText, model.FullTotalStatus());
    const StatusModel status = model.NakedStatus();
    SetNumber(HpValueText, status.Hp);
    SetNumber(AtkValueText, status.Atk);
    SetNumber(DefValueText, status.Def);
    SetNumber(HealValueText, status.Heal);
    SetNumber(CriticalRatioValueText, status.CriticalRatio);
    SetNumber(CriticalScaleValueText, status.CriticalScale);
}

void GachaResultUI::LoadSpine(int characterId, uint8_t dressId) {
    _characterId = characterId;
    _dressId = dressId;
    MasterDataManager::Instance().PCMaster().LoadSpine(
        characterId, dressId, Bind(this, [this, characterId, dressId](const Ref<Skeleton>& loaded) {
            OnSpineLoaded(characterId, dressId, loaded);
        }));
}

void GachaResultUI::OnSpineLoaded(int characterId, uint8_t dressId, const Ref<Skeleton>& loaded) {
    if (!loaded || characterId != _characterId || dressId != _dressId || !_prizeWindow->ActiveSelf()) {
        return;
    }
    _spine = Instantiate(loaded, _spineAnchor);
    Node& node = _spine->Owner();
    node.SetActive(true);
    if (const Ref<const Bone> pos = _spine->FindBone("Pos1")) {
        const Vec3 scale = node.WorldScale();
        const Vec2 bone = pos->Position();
        node.SetPosition(_spineAnchor->Position() - Vec3(bone.x * scale.x, bone.y * scale.y, 0));
    }
    node.SetLayer(_spineAnchor->Layer());
    for (const Ref<Renderer>& renderer : node.GetComponentsInChildren<Renderer>(Inactive::Include)) {
        if (!_sortingLayer.empty()) {
            renderer->SetSortingLayer(_sortingLayer);
        }
        renderer->SetSortingOrder(_sortingOrder);
    }
    _spine->SetMotion("Idle", true);
}

void GachaResultUI::UnloadSpine() {
    if (!_spine) {
        return;
    }
    const Ref<Node> node = &_spine->Owner();
    node->SetParent(nullptr);
    Destroy(node);
    MasterDataManager::Instance().PCMaster().UnloadSpine(_characterId, _dressId);
    _spine = nullptr;
}

// The introduction's own icon window

void GachaResultIcon::SetItemID(const ItemID& item) {
    Owner().SetActive(true);
    _iconAnchor->SetActive(false);
    _changeItem->Owner().SetActive(false);
    _change = false;
    const char* state = item.Category() == ItemCategory::Equipment   ? "Equip"
                        : item.Category() == ItemCategory::Character ? "Chara"
                                                                     : "Item";
    _animator->SetFirstFrame(state);
    _mainIcon->SetItemID(item);
    _animator->SetFirstFrame("Open");
}

void GachaResultIcon::Change(const UserItemDataResponse& item) {
    _change = true;
    _changeItem->SetItemID(item.ItemID);
    _changeItem->SetNum(item.Num);
}

void GachaResultIcon::Open() {
    _animator->Play("Open");
    _iconAnchor->SetActive(true);
    if (_change) {
        _changeItem->Owner().SetActive(true);
    }
}

void GachaResultIcon::EnableLongTap() {
    _mainIcon->EnableLongTap(false, false);
}

void GachaResultIcon::Dispose() {
    _mainIcon->Dispose();
    if (_changeItem) {
        _changeItem->Dispose();
    }
}

Ref<GachaResultIcon> GachaPrizeWindow::TakeIcon(const Ref<Node>& anchor) {
    Ref<GachaResultIcon> icon;
    if (!_free.empty()) {
        icon = _free.back();
        _free.pop_back();
        icon->Owner().SetParent(anchor, Keep::Local);
    } else {
        icon = Instantiate(_iconPrefab, anchor);
    }
    icon->Owner().SetLocalPosition(Vec3(0));
    _used.push_back(icon);
    return icon;
}

void GachaPrizeWindow::InitIcons(const UserData::UserGachaResponse& response) {
    std::vector<GachaResponse::DuplicateResponce> duplicates = response.PCDuplicates;
    for (const Ref<GachaResultIcon>& icon : _used) {
        if (icon) {
            icon->Owner().SetActive(false);
            _free.push_back(icon);
        }
    }
    _used.clear();
    const auto& adds = response.Adds;
    for (size_t i = adds.size(); i-- > 0;) {
        const Ref<Node> anchor = i < _iconAnchor.size() ? _iconAnchor[i] : Ref<Node>(&Owner());
        const Ref<GachaResultIcon> icon = TakeIcon(anchor);
        const ItemID item = adds[i].ItemID;
        icon->SetItemID(item);
        icon->Owner().SetAsFirstSibling();
        if (item.Category() == ItemCategory::Character) {
            const auto found =
                std::ranges::find_if(duplicates, [&](const auto& duplicate) { return duplicate.CharaID == item.ID(); });
            if (found != duplicates.end() && found->Item) {
                icon->Change(*found->Item);
                duplicates.erase(found);
            }
        }
    }
    ItemIconDistributor::Apply();
}

Routine GachaPrizeWindow::ShowIcons(int, std::shared_ptr<const UserData::UserGachaResponse> response) {
    InitIcons(*response);
    co_await _animator->PlayToEnd("In");
    // The icons were taken from the last prize to the first, so the last one taken is the first prize's: they open
    // in the order of the draw.
    const std::vector<Ref<GachaResultIcon>> icons = _used;
    for (const Ref<GachaResultIcon>& icon : std::views::reverse(icons)) {
        if (icon) {
            icon->Open();
            co_await Seconds(_openSpan);
        }
    }
    for (const Ref<GachaResultIcon>& icon : icons) {
        if (icon) {
            icon->EnableLongTap();
        }
    }
}

Routine GachaPrizeWindow::HideIcons() {
    co_await _animator->PlayToEnd("Out");
}

void GachaPrizeWindow::Dispose() {
    for (const Ref<GachaResultIcon>& icon : _used) {
        if (icon) {
            icon->Dispose();
        }
    }
    _used.clear();
    _free.clear();
}

// The draw

const GachaRequest& GachaProcess::Request() {
    if (!_gachaRequest) {
        GachaRequest request;
        if (const auto pack = (*MasterManager::Instance()->GachaItem())[GachaId]) {
            for (const auto& [setId, set] : pack->Sets) {
                for (const auto& [patternId, pattern] : set->Patterns) {
                    request = {pattern->GachaID(), pattern->SetID(), pattern->PatternID()};
                }
            }
        }
        _gachaRequest = request;
    }
    return *_gachaRequest;
}

std::pair<int, int> GachaProcess::HighestRarity(const std::vector<UserItemDataResponse>& adds) {
    int highest = static_cast<int>(Rarity::N);
    for (const UserItemDataResponse& add : adds) {
        int rarity = static_cast<int>(ItemIDEx::GetRarity(add.ItemID));
        if (add.ItemID.Category() == ItemCategory::Equipment && rarity >= 1 && rarity <= 4) {
            rarity -= 1;
        }
        highest = std::max(highest, rarity);
    }
    const auto count = std::ranges::count_if(
        adds, [highest](const auto& add) { return static_cast<int>(ItemIDEx::GetRarity(add.ItemID)) == highest; });
    return {highest, static_cast<int>(count)};
}

void GachaProcess::OnUpdate() {
    const Ref<TouchController> touch = TouchController::Instance();
    const Ref<TalkUI> talk = Ui()->ResultTalk;
    if (touch->IsTouchMoment(true) && talk && talk->IsTalking()) {
        talk->Skip();
    }
}

Routine GachaProcess::WaitPushGachaButton() {
    Ui()->DownloadComplete->SetActive(false);
    _gachaButton->Owner().SetActive(true);
    const Flag pushed;
    _gachaButton->OnClick.Add([pushed] {
        pushed.Set();
        TapjoyWrapper::TrackEventNewUser(TapjoyStatus::TutorialGachaStart);
    });
    co_await Until(pushed);
    _gachaButton->Owner().SetActive(false);
    ButtonEx::RemoveAllListeners(_gachaButton);
}

Routine GachaProcess::FadeOut() {
    const Flag faded;
    Ui()->ScreenUI->StartFade(
        {.Type = ScreenType::Front, .Mode = FadeMode::FadeOut, .Time = FadeSeconds, .OnEnd = faded.Setter()});
    co_await Until(faded);
}

Routine GachaProcess::ExecuteGacha(std::shared_ptr<bool> drawn) {
    _response = nullptr;
    const Cell<std::shared_ptr<UserData::UserGachaResponse>> answer;
    co_await GameMainManager::Instance()->UserData()->RetryGacha(
        Request(), [answer](auto response) { answer.Set(std::move(response)); });
    const std::shared_ptr<UserData::UserGachaResponse> response = *answer;
    // An answer without prizes has nothing to show: the player is told, and may draw again.
    if (!response || response->Adds.empty()) {
        *drawn = false;
        co_await GameMainManager::Instance()->ShowDialogOK("", NetworkErrorText());
        co_return;
    }
    const auto [highest, count] = HighestRarity(response->Adds);
    std::vector<ItemID> items;
    for (const UserItemDataResponse& added : response->Adds) {
        items.push_back(added.ItemID);
    }
    const Ref<Gacha::GachaEffect> performance = _gachaPrefab ? Instantiate(_gachaPrefab, &Owner()) : nullptr;
    if (!performance) {
        Log::Error("the introduction's draw has no performance to play");
        _response = response;
        *drawn = true;
        co_return;
    }
    const Flag finished;
    performance->OnFinished = finished.Setter();
    performance->Owner().SetActive(true);
    const GachaRequest& request = Request();
    performance->LotteryEffectPrevLever(request.GachaId, static_cast<Rarity>(highest), response->Adds.size() == 1,
                                        count, false);
    performance->LotteryEffectFollowLever(request.GachaId, std::move(items));
    performance->SetNewFlg(*response);
    performance->SetPrevTrigger();
    performance->StartAnimation();
    co_await Until(finished);
    // One that is still there stays in the scene, hidden, until the scene ends.
    if (performance) {
        performance->Owner().SetActive(false);
    }
    _response = response;
    *drawn = true;
}

Routine GachaProcess::DrawUntilShown() {
    auto drawn = std::make_shared<bool>(false);
    co_await ExecuteGacha(drawn);
    while (!*drawn) {
        co_await WaitPushGachaButton();
        co_await ExecuteGacha(drawn);
    }
}

Routine GachaProcess::ShowResult(std::shared_ptr<const UserData::UserGachaResponse> response) {
    _gachaResult->Owner().SetActive(true);
    co_await _gachaResult->ShowResult(std::move(response));
}

Routine GachaProcess::Talk(std::string text) {
    Serif serif;
    serif.Text = std::move(text);
    serif.CueName = ResultCue;
    co_await Ui()->ResultTalk->Talk(serif);
}

Routine GachaProcess::ConfirmResult(std::shared_ptr<bool> accepted) {
    _repeatButton->Owner().SetActive(true);
    _okButton->Owner().SetActive(true);
    const Flag clicked;
    _repeatButton->OnClick.Add([clicked, accepted] {
        if (!clicked) {
            *accepted = false;
            clicked.Set();
        }
    });
    _okButton->OnClick.Add([clicked, accepted] {
        if (!clicked) {
            *accepted = true;
            clicked.Set();
        }
    });
    co_await Until(clicked);
    _repeatButton->Owner().SetActive(false);
    _okButton->Owner().SetActive(false);
    ButtonEx::RemoveAllListeners(_repeatButton);
    ButtonEx::RemoveAllListeners(_okButton);
}

Routine GachaProcess::DetermineGacha() {
    co_await GameMainManager::Instance()->UserData()->DecideRetryGacha(Request(), [] {});
    AdjustWrapper::TrackEvent(AdjustStatus::TutorialGachaEnd);
    TapjoyWrapper::TrackEventNewUser(TapjoyStatus::TutorialGachaEnd);
    TutorialManager::Instance()->Clear(TutorialId::RetryGacha);
}

Routine GachaProcess::Run() {
    if (TutorialManager::Instance()->IsEnd(TutorialId::RetryGacha)) {
        co_return;
    }
    SeManager::Instance()->LoadCueSheet(SeCategory::GACHA);
    co_await WaitPushGachaButton();
    co_await FadeOut();
    Ui()->Talk->Hide();
    co_await DrawUntilShown();
    while (true) {
        co_await ShowResult(_response);
        Ui()->ScreenUI->SetScreen(ScreenType::Front);
        co_await Talk("この結果でマンゾクデスカー？");
        auto accepted = std::make_shared<bool>(false);
        co_await ConfirmResult(accepted);
        if (*accepted) {
            break;
        }
        co_await Talk("ＯＫ！\nでは引き直してくダサーイ！\nリセマラいらずデース！！");
        co_await WaitPushGachaButton();
        Ui()->ResultTalk->Hide();
        co_await DrawUntilShown();
    }
    co_await DetermineGacha();
    SeManager::Instance()->UnloadCueSheet(SeCategory::GACHA);
    co_await _gachaResult->HideResult();
}

} // namespace Tamsel::Introduct
