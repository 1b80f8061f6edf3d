/*
 * Shows a login bonus: its presenter with a greeting, the rewards of its days, and the stamp on
 * today's. Init starts OpenLoginBonus, which fills the window and then puts steps into _proc;
 * EachFrame runs them in order, finishing at most one a frame. Close plays Out, whose end leads to
 * WindowDispose. Icons and decoration add their own removal to OnDispose, which WindowDispose runs
 * before it empties _proc for the next Init.
 */
#include "outgame/home/login/LoginBonusWindow.h"

#include "app/main/GameMainManager.h"
#include "app/time/TamselTimeZoneUtility.h"
#include "engine/animation/Animator.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "framework/assets/IAssetBundleFacade.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/CharacterRows.h"
#include "masterdata/enums/CalendarEnums.h"
#include "masterdata/home/MissionMasterItem.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/managers/MasterDataManager.h"
#include "masterdata/table/RowSearch.h"
#include "outgame/home/common/HomeCommon.h"
#include "sound/sheets/CueSheetManager.h"
#include "sound/voices/VoiceManager.h"
#include "ui/icons/characters/UICharaImage.h"
#include "ui/icons/items/UIItemGotImage.h"
#include "ui/icons/items/UIItemIcon.h"
#include "util/extensions/ComponentEx.h"
#include "util/extensions/IEnumerableEx.h"
#include "util/extensions/StringEx.h"

namespace Tamsel::Home {
namespace {

constexpr char DecorationPath[] = "Assets/AssetBundles/LoginBonus/LoginBonusPrefab{0}.prefab";
constexpr int FallbackDecoration = 0;
constexpr char FallbackName[] = "Rowan";
constexpr float SecondsBeforeStamp = 0.5f;
// Just under 1, the normalized time at which a state has played once, so the end is noticed
// without an exact hit.
constexpr float EndOfState = 0.99f;

/// By season, then by time of day, each in the order of its enumeration.
constexpr const char* Greetings[][3] = {
    {"V301_c{0}", "V302_c{0}", "V303_c{0}"},
    {"V304_c{0}", "V305_c{0}", "V306_c{0}"},
    {"V307_c{0}", "V308_c{0}", "V309_c{0}"},
    {"V310_c{0}", "V311_c{0}", "V312_c{0}"},
};

// Needs HomeCommon::Instance(), which OpenLoginBonus waits for before it makes icons. The mark is
// returned so that AppendSteps can animate it.
Ref<UIItemGotImage> MarkObtained(const Ref<UIItemIcon>& icon) {
    const Ref<UIItemGotImage> mark = HomeCommon::Instance()->MakeCommonUIGotImage(icon->Owner());
    mark->Get(true);
    return mark;
}

} // namespace

DESCRIBE(LoginBonusWindow) {
    FIELDS(_characterBustupImage, _getItemAnchor, _tapArea);
    OPTIONAL_FIELDS(_anim, _totalLoginDayText, _characterName, _characterLine, _prefabAnchor, _getItemListAnchor);
    type.States({"In", "Out"});
    type.States("_anim", {"GetItem", "GlowItem"});
}

// Turns month and hour into table indexes by subtracting Spring and Morning, which so become 0.
// Season index 1 and time index 2 pick V306_c{0}; with staffId 12 the result is V306_c12.
std::string LoginBonusWindow::LoginVoice(int staffId, int month, int hour) {
    const int season =
        static_cast<int>(TamselTimeZoneUtility::GetSeason(month)) - static_cast<int>(TamselSeason::Spring);
    const int time =
        static_cast<int>(TamselTimeZoneUtility::GetTimeZone(hour)) - static_cast<int>(TamselTimeZone::Morning);
    return Format(Greetings[season][time], staffId);
}

std::string LoginBonusWindow::Greeting(const char* format) const {
    return Format(format, _staffId);
}

std::string LoginBonusWindow::LoginVoiceDispIcon() const {
    return Format("V313_c{0}", _staffId);
}

// The cue sheet is asked for before the routine starts, since ShowPresenter plays from it. The tap
// area has no listener until a step sets one, and _procId 0 has no effect while _proc is empty.
void LoginBonusWindow::Init(int missionId, int missionGroupId, int orderId, int totalDays) {
    Owner().SetActive(true);
    VoiceManager::Instance()->LoadCueSheet(_voiceCueSheetName);
    _tapArea.SetListener(nullptr);
    StartRoutine(OpenLoginBonus(missionId, missionGroupId, orderId, totalDays));
    Play("In");
    isLock = false;
    _procId = 0;
}

// A step that returns false is run again next frame; true moves on to the next. An empty or
// finished list does nothing.
void LoginBonusWindow::EachFrame() {
    if (_procId != None && _procId < std::ssize(_proc) && _proc[_procId]()) {
        ++_procId;
    }
}

Routine LoginBonusWindow::OpenLoginBonus(int missionId, int missionGroupId, int orderId, int totalDays) {
    ShowPresenter(FirstRow(MasterManager::Current().MissionMasterItems->LoginBonus, [=](const LoginBonusMaster& row) {
        return row.MissionId == missionId && row.MissionGroupId == missionGroupId;
    }));
    ComponentEx::SetText(_totalLoginDayText, totalDays);
    if (!_getItemListAnchor) {
        ItemIconDistributor::Apply();
        co_return;
    }
    co_await Until([] { return HomeCommon::Instance() != nullptr; });
    const Ref<UIItemIcon> today = ShowRewards(missionId, missionGroupId, orderId);
    ItemIconDistributor::Apply();
    co_await Seconds(SecondsBeforeStamp);
    AppendSteps(today);
}

// Without a bonus row it loads the fallback decoration, hides the portrait, and writes the
// fallback name and an error text; no voice is played and _staffId stays as it was.
void LoginBonusWindow::ShowPresenter(const Row<LoginBonusMaster>& bonus) {
    LoadCharacter(Format(DecorationPath, bonus ? bonus->PrefabId : FallbackDecoration));
    _characterBustupImage->Owner().SetActive(bonus != nullptr);
    if (!bonus) {
        ComponentEx::SetText(_characterName, FallbackName);
        ComponentEx::SetText(_characterLine, "ログインボーナスマスターエラー");
        return;
    }
    _characterBustupImage->Load(bonus->CharaId, bonus->DressId);
    if (const auto character = MasterDataManager::Instance().PCMaster()[bonus->CharaId]) {
        ComponentEx::SetText(_characterName, StringEx::ReplaceNewLine(character->Name));
    }
    ComponentEx::SetText(_characterLine, StringEx::ReplaceNewLine(bonus->Message));

    _staffId = bonus->CharaId;
    const DateTime now = GameMainManager::GetDeviceDateTime();
    // The bonuses of a day open one after another, each with its own presenter, and the last one's greeting may still
    // be going on: the window speaks with one voice at a time, so the new presenter's greeting replaces it.
    VoiceManager::Instance()->PlaySpeakerLine(_voiceCueSheetName, LoginVoice(_staffId, now.Month(), now.Hour()));
}

void LoginBonusWindow::LoadCharacter(const std::string& path) {
    if (!_prefabAnchor) {
        return;
    }
    // The load can end after the window was disposed of. OnDispose sets the flag, so a late prefab
    // is dropped; one that comes in time is instantiated and its copy is added to OnDispose.
    const Flag disposed;
    OnDispose.Add(disposed.Setter());
    const auto show = [this, disposed](const std::string&, Ref<Node> prefab) {
        if (!disposed && prefab) {
            OnDispose.Add([copy = Instantiate(prefab, _prefabAnchor)] { ComponentEx::Discard(copy); });
        }
    };
    GameMainManager::Instance()->AssetBundleFacade()->AssetBundle_LoadAsset<Node>(
        path, Bind(this, show), [path](auto&&...) { Log::Warning("There is no login bonus decoration {}", path); });
}

// Goes through the days by OrderId and returns today's icon from the list. With orderId 3, days 1
// and 2 are marked as obtained, day 3 gets a second icon under _getItemAnchor and its list icon is
// returned, and day 4 stays plain. The result is null when no day matches, which AppendSteps
// allows for.
Ref<UIItemIcon> LoginBonusWindow::ShowRewards(int missionId, int missionGroupId, int orderId) {
    const auto missions = MasterManager::Current().MissionMasterItems;
    const auto days = RowsWhere(missions->RegularMissionInfo, [=](const RegularMissionInfoMaster& row) {
        return row.MissionId == missionId && row.MissionGroupId == missionGroupId;
    });
    Ref<UIItemIcon> today;
    for (const auto& day : IEnumerableEx::OrderBy(days, &RegularMissionInfoMaster::OrderId).ToList()) {
        const auto reward =
            FirstRow(missions->RegularMissionReward, &RegularMissionRewardMaster::RewardId, day->RewardId);
        const Ref<UIItemIcon> icon = MakeRewardIcon(_getItemListAnchor, reward);
        if (day->OrderId < orderId) {
            MarkObtained(icon);
        } else if (day->OrderId == orderId) {
            MakeRewardIcon(_getItemAnchor, reward);
            today = icon;
        }
    }
    return today;
}

Ref<UIItemIcon> LoginBonusWindow::MakeRewardIcon(const Ref<Node>& parent,
                                                 const Row<RegularMissionRewardMaster>& reward) {
    const Ref<UIItemIcon> icon = HomeCommon::MakeCommonUIItemIcon(parent);
    // Takes away the got image that the icon brings, active or not, so a mark appears only where
    // MarkObtained adds one.
    ComponentEx::DestroyNode(icon->Owner().GetComponentInChildren<UIItemGotImage>(Inactive::Include));
    if (reward) {
        icon->SetItemID(ItemID(reward->ItemCategory, reward->ItemId));
        icon->SetNum(reward->ItemNum);
    } else {
        icon->SetItemID(std::nullopt);
    }
    icon->SetHaveTextViewable(false);
    OnDispose.Add([node = Ref<Node>(icon->Owner())] { ComponentEx::Discard(node); });
    return icon;
}

// Queues five steps: play GetItem, wait for its end, stamp today's icon, play GlowItem, wait
// again. atOnce wraps an action that is over in one call; awaitInner repeats until IsInnerOver.
// The lambdas outlive this call, so today is captured by value.
void LoginBonusWindow::AppendSteps(const Ref<UIItemIcon>& today) {
    const auto atOnce = [this](Action<> step) {
        _proc.emplace_back([step] {
            step();
            return true;
        });
    };
    const auto awaitInner = [this] {
        _proc.emplace_back([this] {
            CloseOnTap();
            return IsInnerOver();
        });
    };
    atOnce([this] {
        PlayInner("GetItem");
        CloseOnTap();
    });
    awaitInner();
    atOnce([today] {
        if (today) {
            MarkObtained(today)->PlayAnimation("In");
        }
    });
    atOnce([this] {
        PlayInner("GlowItem");
        _tapArea.SetListener(Bind(this, &LoginBonusWindow::CloseOnTap));
    });
    awaitInner();
}

// Must come before the waiting step. Without an animator _stateWait starts true, so the wait ends
// at once and IsInnerOver does not touch the null _anim.
void LoginBonusWindow::PlayInner(const char* state) {
    _stateWait = !_anim;
    if (_anim) {
        _anim->Play(state);
    }
}

bool LoginBonusWindow::IsInnerOver() {
    // Once true it stays true until the next PlayInner, even if the animator moves to another
    // state.
    _stateWait = _stateWait || _anim->CurrentState().normalizedTime > EndOfState;
    return _stateWait;
}

void LoginBonusWindow::CloseOnTap() {
    _tapArea.SetListener(Bind(this, &LoginBonusWindow::Close));
}

void LoginBonusWindow::Close() {
    // The first call sets the lock; later ones find it set and cannot restart Out. Init releases
    // it.
    if (!std::exchange(isLock, true)) {
        Play("Out");
        OnAnimationEnd().Set(Bind(this, &LoginBonusWindow::WindowDispose));
    }
}

void LoginBonusWindow::WindowDispose() {
    // Empties OnDispose before running it, so each handler runs once and the next Init starts with
    // none.
    std::exchange(OnDispose, {})();
    // A greeting that is still playing keeps its sheet; DisposeCueSheet has to be called later to
    // release it.
    if (!VoiceManager::Instance()->IsPlaying(_voiceCueSheetName)) {
        DisposeCueSheet();
    }
    _proc.clear();
    Owner().SetActive(false);
}

void LoginBonusWindow::DisposeCueSheet() {
    // Home releases it at every turn, also when no bonus loaded it.
    if (CueSheetManager::Instance()->IsLoadedCueCheet(_voiceCueSheetName)) {
        VoiceManager::Instance()->UnloadCueSheet(_voiceCueSheetName);
    }
}

} // namespace Tamsel::Home
