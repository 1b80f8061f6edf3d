/*
 * Drives the missions window: it loads the regular or the event missions, shows a staff figure
 * that speaks, claims rewards and follows challenge jumps. Enabling the window starts LoadRoutine,
 * which sets up the figure, sends the request and then plays a greeting. Each answer lands in
 * RegularUpdate or EventUpdate, which store it in _missions, and ReUpdateMissionTab filters that
 * store by _index for the list. A claim runs through RewardRoutine and ends in the same two
 * updates. _index names the current list throughout, and _prevSpineId is above 0 only while a
 * loaded figure stands.
 */
#include "outgame/events/missions/MissionWindow.h"

#include "api/client/INetworkManager.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "app/settings/StorySettings.h"
#include "app/time/TamselTimeZoneUtility.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/enums/CalendarEnums.h"
#include "masterdata/enums/MissionEnums.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/home/MissionMasterItem.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/shop/GachaMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "outgame/events/entrance/TermEventUtil.h"
#include "outgame/home/common/HomeCommon.h"
#include "sound/players/VoicePlayer.h"
#include "sound/voices/VoiceManager.h"
#include "ui/skeleton/SimplePCSpineAnchor.h"
#include "userdata/UserData.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/ComponentEx.h"
#include "util/extensions/StringEx.h"

#include <charconv>

namespace Tamsel::Missions {
namespace {

// Must name the same sheet as MissionScene::VoiceCueSheetName, which the scene loads before it
// switches this window on.
constexpr char VoiceCueSheetName[] = "VOICE_Mission";

/// How long the list waits for the staff's figure before it loads without it.
constexpr float StaffWaitSeconds = 3;

Ref<GameMainManager> Main() {
    return GameMainManager::Instance();
}

// Accepts a text only if all of it is a number in int range: "12" gives 12, while "12a", " 12" and
// an empty text give no value.
std::optional<int> ReadInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? std::optional(value)
                                                                                     : std::nullopt;
}

bool Receivable(const MissionUserResponse& mission) {
    return mission.CurrentNum >= mission.TotalNum && !mission.RewardGet;
}

/// The junction's way into a map, by a quest row that names only its group.
ParamArgumentsPtr MapOf(int groupId) {
    // This row is built here and isn't taken from a table; only GroupId is filled in, so a reader
    // can't count on its other fields.
    auto quest = std::make_shared<RefQuestMaster>();
    quest->GroupId = groupId;
    return ParamArguments::Of({{TamselDefine::Quest, Row<RefQuestMaster>(quest)}});
}

} // namespace

DESCRIBE(MissionWindow) {
    FIELDS(_characterBG, _characterAnchor, _characterNameText, _characterSpeechText, _missionListCtrl, _lumpButton,
           _lumpOnObject, _lumpOffObject, _newIcon, _tabTransform, _tabs, _beginnerTabTransform, _scrollRectTransform,
           _staffVoiceSetting);
    OPTIONAL_FIELDS(MultiGroupId);
}

// Every id outside the span from BeginMission to ExtraMission is an event's. A regular type added
// outside that span would be requested and shown as an event.
bool MissionWindow::IsEventId(int missionListId) {
    return missionListId < static_cast<int>(RegularMissionType::BeginMission) ||
           missionListId > static_cast<int>(RegularMissionType::ExtraMission);
}

void MissionWindow::SetTab(int missionListId) {
    _index = missionListId;
    const bool event = IsEventId(missionListId);
    _tabTransform->SetActive(!event);
    if (!event) {
        // Tabs count from 0 and lists from 1, so list 3 is tab 2; the OnChangeTab handler adds the
        // 1 back.
        _tabs.Set(missionListId - 1);
    }
    // Only the top edge moves, to suit a list with or without the tab bar; the other three offsets
    // are written back as they were.
    _scrollRectTransform->SetOffsets(
        _scrollRectTransform->OffsetMin(),
        {_scrollRectTransform->OffsetMax().x, event ? _eventScrollOffset : _regularScrollOffset});
}

void MissionWindow::WhenEnabled() {
    _leaveTime = 0;
    // Disabling during a tap motion drops the handler that would clear this flag, so without the
    // reset the figure would ignore taps on the next visit.
    _isTap = false;
    LeaveTime = _staffVoiceSetting->MissionLeaveTime;
    StartThread(LoadRoutine());
    UntilDisabled(_missionListCtrl->OnRewardClick.Add(this, &MissionWindow::GetMissionReward));
    UntilDisabled(_missionListCtrl->OnChallengeClick.Add(this, &MissionWindow::ChallengeMission));
    _lumpButton.SetListener(Bind(this, &MissionWindow::GetAllMissionReward));
    _characterBG.SetListener(Bind(this, &MissionWindow::TapBackground));
    _tabs.Init();
}

void MissionWindow::WhenDisabled() {
    RemoveSpine();
    // The scene may call SetTab while the window is off; without a handler that can't start a
    // rebuild from the former missions.
    _tabs.OnChangeTab = nullptr;
}

// Keeps one main routine at a time: a reward claim ends a LoadRoutine that is still waiting, along
// with its greeting.
void MissionWindow::StartThread(Routine routine) {
    _thread.Stop();
    _thread = StartRoutine(std::move(routine));
}

Routine MissionWindow::LoadRoutine() {
    co_await Until([] { return Main() && Main()->NetworkManager(); });
    // The figure comes before the request, so the list is held back by its loading, though only
    // for a limited time.
    co_await SetSpine(_index);
    if (IsEventId(_index)) {
        const int eventId = _index;
        Main()->NetworkManager()->GetEventMissionData(eventId, Bind(this, [this](auto answer) {
                                                          if (answer) {
                                                              EventUpdate(answer->MissionResponses);
                                                          }
                                                      }));
    } else {
        Main()->NetworkManager()->GetMissionData(Bind(this, [this](auto answer) {
            if (answer) {
                RegularUpdate(answer->MissionResponses);
            }
        }));
    }
    // Only SetSpine sets this id, and only for a figure that has loaded. If none came, the routine
    // stays here and no greeting is played.
    co_await Until([this] { return _prevSpineId > 0; });
    switch (TamselTimeZoneUtility::GetTimeZone(GameMainManager::GetDeviceDateTime().Hour())) {
    case TamselTimeZone::Morning:
        PlayMissionStaffVoice(StaffVoicePattern::Morning);
        break;
    case TamselTimeZone::Daytime:
        PlayMissionStaffVoice(StaffVoicePattern::Daytime);
        break;
    case TamselTimeZone::Night:
        PlayMissionStaffVoice(StaffVoicePattern::Night);
        break;
    default:
        PlayMissionStaffVoice(StaffVoicePattern::Leave);
        break;
    }
}

void MissionWindow::RegularUpdate(const std::vector<MissionUserResponse>& missions) {
    // Kept so that a tab change can filter the same answer again without a new request.
    _missions = missions;
    // Must be set before the SetTab at the end: this method fills the list only through the
    // handler, whereas EventUpdate starts the fill itself.
    _tabs.OnChangeTab = Bind(this, [this](int tab) {
        _index = tab + 1;
        StartRoutine(ReUpdateMissionTab(_missions));
    });
    // Icon 0 stands for list 1, icon 1 for list 2 and so on, so the icons must be in the order of
    // the list ids.
    for (size_t i = 0; i < _newIcon.size(); ++i) {
        const int listId = static_cast<int>(i) + 1;
        _newIcon[i]->SetActive(std::ranges::any_of(missions, [listId](const MissionUserResponse& mission) {
            return mission.MissionId == listId && Receivable(mission);
        }));
    }
    // The beginner tab is shown only while the answer still holds missions of that list.
    _beginnerTabTransform->SetActive(std::ranges::any_of(missions, [](const MissionUserResponse& mission) {
        return mission.MissionId == static_cast<int>(RegularMissionType::BeginMission);
    }));
    SetTab(_index);
}

void MissionWindow::EventUpdate(const std::vector<MissionUserResponse>& missions) {
    _missions = missions;
    SetTab(_index);
    StartRoutine(ReUpdateMissionTab(_missions));
}

// Takes the missions by value because it runs on past a frame, in which a new answer may replace
// _missions.
Routine MissionWindow::ReUpdateMissionTab(std::vector<MissionUserResponse> missions) {
    Main()->SetNowLoading(true);
    co_await NextFrame();
    std::vector<MissionUserResponse> shown;
    for (const MissionUserResponse& mission : missions) {
        // _index is read after the wait, so if the tab changes again during that frame, the rows
        // follow the newer choice.
        if (mission.MissionId == _index) {
            shown.push_back(mission);
        }
    }
    _missionListCtrl->UpdateMissionList(shown);
    // Looks at the filtered missions, not at the list's rows, most of which are yet to be built at
    // this point.
    const bool any = std::ranges::any_of(shown, &Receivable);
    _lumpOnObject->SetActive(any);
    _lumpOffObject->SetActive(!any);
    Main()->SetNowLoading(false);
}

void MissionWindow::GetMissionReward(const MissionBoxData& box) {
    if (Lock()) {
        return;
    }
    Main()->SetNowLoading(true);
    StartThread(RewardRoutine({box.MissionId(), box.MissionGroupId(), box.OrderId()}, false));
}

void MissionWindow::GetAllMissionReward() {
    if (Lock() || _missionListCtrl->ClearedMissionAndNotReceiveNum(_index) <= 0) {
        return;
    }
    Main()->SetNowLoading(true);
    // A bulk claim uses only the mission id; the two zeros fill the request and are not passed on.
    StartThread(RewardRoutine({_index, 0, 0}, true));
}

// Claims one reward or all of a list's, with separate calls for event and regular missions. The
// four calls share one callback, which refreshes the window from the list in the answer.
Routine MissionWindow::RewardRoutine(MissionRequest request, bool bulk) {
    _rewardRunning = true;
    const std::shared_ptr<UserData> user = Main()->UserData();
    // Fixed before the wait, so that the answer is handled by the kind of list it was requested
    // for.
    const bool event = IsEventId(_index);
    // The list comes with the answer, before the reward window.
    const auto update = Bind(this, [this, event](const auto& answer) {
        // An answer without a list leaves the rows as they are and plays no thank-you line.
        if (!answer || !answer->MissionList) {
            return;
        }
        if (event) {
            EventUpdate(answer->MissionList->MissionResponses);
        } else {
            RegularUpdate(answer->MissionList->MissionResponses);
        }
        PlayMissionStaffVoice(StaffVoicePattern::ReceiveItem);
    });
    const MissionBulkRequest all{.MissionId = request.MissionId};
    if (event && bulk) {
        co_await user->ClearEventMission(all, update);
    } else if (event) {
        co_await user->ClearEventMission(request, update);
    } else if (bulk) {
        co_await user->ClearMission(all, update);
    } else {
        co_await user->ClearMission(request, update);
    }
    _rewardRunning = false;
}

void MissionWindow::ChallengeMission(const MissionChallengeParam& challenge) {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    // Read once for all jumps. Those that need a number do nothing if the text isn't one; the
    // others don't look at it.
    const std::optional<int> param = ReadInt(challenge.jumpParam);
    switch (challenge.jumpType) {
    case MissionJumpType::StoryMap:
        scenes->MoveOverlapScene(SceneID::Map);
        break;
    case MissionJumpType::Map:
        if (param) {
            scenes->MoveNextScene(SceneID::Junction, MapOf(*param));
        }
        break;
    case MissionJumpType::Formation:
        scenes->MoveOverlapScene(SceneID::Party);
        break;
    case MissionJumpType::MultiGuest:
        scenes->MoveOverlapScene(SceneID::MultiList);
        break;
    case MissionJumpType::MultiHost:
        // Uses the window's own MultiGroupId; the mission's parameter plays no part in this jump.
        scenes->MoveNextScene(SceneID::Junction, MapOf(MultiGroupId));
        break;
    case MissionJumpType::Profile:
        if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
            common->OpenProfile();
        }
        break;
    case MissionJumpType::Gacha:
        if (param) {
            const ParamArgumentsPtr args = ParamArguments::Of({{TamselDefine::GachaId, *param}});
            const auto gacha = FirstRow(MasterManager::Current().GachaItem->GachaMaster, &GachaMaster::GachaId, *param);
            // The type is added only if the gacha has a master row; otherwise the scene opens with
            // the id alone.
            if (gacha) {
                args->Add(TamselDefine::GachaType, gacha->DisplayType);
            }
            scenes->MoveOverlapScene(SceneID::Gacha, args);
        }
        break;
    case MissionJumpType::DataConnect:
        scenes->MoveNextScene(SceneID::Junction, ParamArguments::Of({{TamselDefine::HomeMenuOn, true}}));
        break;
    case MissionJumpType::Event:
        // An event's mission leads to the event: a tower's entrance, or the map's stages on the event map.
        if (const Row<WorldMapMaster> map = param ? QuestMasterItemEx::Find(*param) : nullptr) {
            if (map->MapType == MapType::TowerEvent) {
                TermEventUtil::JumpEventEntrance(map->GroupId);
            } else {
                scenes->MoveOverlapScene(SceneID::EventMap, ParamArguments::Of({{TamselDefine::MapId, *param}}));
            }
        }
        break;
    default:
        break;
    }
}

// Picks a staff member for the list by weight, shows the name and message, and loads the figure.
// It returns once the figure is there or the wait has run out, so callers must not take a figure
// for granted.
Routine MissionWindow::SetSpine(int missionListId) {
    const MasterGroup& masters = MasterManager::Current();
    const Rows<MissionStaffMaster> rows =
        RowsWhere(masters.MissionMasterItems->MissionStaff, &MissionStaffMaster::MissionId, missionListId);
    int total = 0;
    for (const auto& row : rows) {
        total += row->Ratio;
    }
    // Covers both a list without staff rows and rows whose ratios sum to 0; the texts then stay
    // unchanged.
    if (total <= 0) {
        co_return;
    }
    // With ratios 50, 30 and 20 the total is 100. A draw of 60 leaves 10 after the first row and
    // -20 after the second, so the second is chosen; 50 still falls to the first. A row with ratio
    // 0 takes nothing off and is never chosen.
    int draw = Random::Range(1, total + 1);
    Row<MissionStaffMaster> chosen;
    for (const auto& row : rows) {
        draw -= row->Ratio;
        if (draw < 1) {
            chosen = row;
            break;
        }
    }
    const auto character = RowAt(masters.PCItem->PCMaster, chosen->CharaId);
    if (!character) {
        co_return;
    }
    // The texts go in before the figure loads, so they show even if it never appears.
    _characterNameText->SetText(character->Name);
    _characterSpeechText->SetText(StringEx::ReplaceNewLine(chosen->Message));
    if (chosen->CharaId != _prevSpineId || chosen->DressId != _prevDressId) {
        RemoveSpine();
        _spineObject = _characterAnchor->GetComponent<SimplePCSpineAnchor>();
        _spineObject->CharaID = chosen->CharaId;
        _spineObject->DressID = static_cast<uint8_t>(chosen->DressId);
        _spineObject->SetMotion(chosen->Animation);
        _spineObject->Load();
        // The list waits for the figure, but not for one that never comes; a staff that is not there stays silent.
        float waited = 0;
        // Ends when the figure is removed, when its skeleton is there, or after 3 seconds, about
        // 180 checks at 60 frames a second. The lambda may hold waited by reference because the
        // suspended routine keeps its locals.
        co_await Until([this, &waited] {
            waited += Time::Delta();
            return !_spineObject || _spineObject->Skeleton() || waited >= StaffWaitSeconds;
        });
        // The ids are recorded only for a loaded figure, because LoadRoutine and EachFrame take a
        // positive id as leave to speak.
        if (_spineObject && _spineObject->Skeleton()) {
            _prevSpineId = chosen->CharaId;
            _prevDressId = chosen->DressId;
        }
    }
}

void MissionWindow::RemoveSpine() {
    // The tap handler goes before the figure does, so it can't be called for one that is being
    // removed.
    _tapEnd.Dispose();
    if (_spineObject) {
        _spineObject->Dispose();
    }
    _spineObject = nullptr;
    // With -1 the idle line stops, and the next SetSpine loads a figure even if the same staff is
    // drawn.
    _prevSpineId = -1;
    _prevDressId = -1;
}

void MissionWindow::PlayMissionStaffVoice(StaffVoicePattern pattern) {
    // Any line restarts the idle count, so the leave line comes only after a full LeaveTime
    // without speech.
    _leaveTime = 0;
    // Leave has no case of its own and keeps this format. For id 12 it gives "V104_c12", and a tap
    // gives "V104_c12_tap".
    const char* format = "V104_c{0}";
    switch (pattern) {
    case StaffVoicePattern::Morning:
        format = "V101_c{0}";
        break;
    case StaffVoicePattern::Daytime:
        format = "V102_c{0}";
        break;
    case StaffVoicePattern::Night:
        format = "V103_c{0}";
        break;
    case StaffVoicePattern::TapStaff:
        format = "V104_c{0}_tap";
        break;
    case StaffVoicePattern::ReceiveItem:
        format = "V105_c{0}";
        break;
    default:
        break;
    }
    if (const Ref<VoiceManager> voices = VoiceManager::Instance()) {
        voices->PlaySpeakerLine(VoiceCueSheetName, Format(format, _prevSpineId));
    }
}

// A tap counts only with a loaded skeleton and no tap motion under way, so quick taps can't
// restart the line or add a second completion handler.
void MissionWindow::TapBackground() {
    const Ref<Skeleton> skeleton = _spineObject ? _spineObject->Skeleton() : nullptr;
    if (_isTap || !skeleton) {
        return;
    }
    _isTap = true;
    PlayMissionStaffVoice(StaffVoicePattern::TapStaff);
    skeleton->SetMotion("Tap", false);
    // When the motion completes, the handler drops its own subscription, allows taps again and
    // returns the figure to its idle loop. It looks the skeleton up anew instead of keeping the
    // one that was tapped.
    _tapEnd = skeleton->Completed.Add(Bind(this, [this] {
        _tapEnd = {};
        _isTap = false;
        if (const Ref<Skeleton> figure = _spineObject ? _spineObject->Skeleton() : nullptr) {
            figure->LoopMotion("Idle");
        }
    }));
}

// Playing the line sets _leaveTime back to 0, so it repeats at every LeaveTime of silence rather
// than on each frame. Without a figure the time runs on, but nothing is played.
void MissionWindow::EachFrame() {
    _leaveTime += Time::Delta();
    if (_prevSpineId > 0 && _leaveTime >= LeaveTime) {
        PlayMissionStaffVoice(StaffVoicePattern::Leave);
    }
}

} // namespace Tamsel::Missions
