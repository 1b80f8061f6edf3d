/*
 * Links the battle to its room: it sends the player's actions over the realtime channel and
 * handles what comes back. Ready must run first, as it builds the request key and subscribes the
 * handlers. Enemy states pass through SyncEnemy, which keeps the newest and applies it while
 * _syncOn is set; SyncCtrl catches up when syncs are switched on again. Joins and rankings fill
 * _users, on which names, icons and log entries depend. Partners' affects queue up for
 * ApplyAffect, and ActContine turns the choice made in the continue window into a request.
 */
#include "multiplayer/battle/MultiEventManager.h"

#include "api/realtime/Requests.h"
#include "app/main/MainServices.h"
#include "battle/combat/ability/AbilityEffect.h"
#include "battle/combat/efficacy/BattleEfficacyTagSettings.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/flow/BattleSceneFlow.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/presentation/stamp/StampDisplayCtrl.h"
#include "battle/realtime/WsController.h"
#include "engine/core/Time.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/MultiEnums.h"
#include "masterdata/enums/ResultCode.h"
#include "masterdata/managers/PlayerCharacterMasterManager.h"
#include "masterdata/skill/PCSkillMasterItem.h"
#include "multiplayer/battle/MultiAffect.h"
#include "multiplayer/battle/MultiContinueWindow.h"
#include "multiplayer/battle/MultiLogger.h"
#include "sound/SeManager.h"
#include "util/playback/PlayModule.h"
#include "util/pooling/PrefabPooler.h"

#include <cmath>

namespace Tamsel::Multi {
namespace {

// The common clock for ContinueTime and the time limit, in unscaled seconds as the continue window
// reads it, so the two can be compared directly.
float SinceStart() {
    return static_cast<float>(Time::UnscaledNow());
}

Ref<WsController> Channel() {
    return WsController::Instance();
}

std::shared_ptr<Battle::BattleScore> BattleScoreNow() {
    const Ref<Battle::BattleManager> manager = Battle::BattleManager::Instance();
    return manager ? manager->Score() : nullptr;
}

/// Sends through the battle's channel; without one the request has nowhere to go.
template <class T> void SendToRoom(NetWorkCommandId command, const T& request, bool isRetry) {
    if (const Ref<WsController> channel = Channel()) {
        channel->Send(command, request, isRetry);
    } else {
        Log::Warning("the {} request found no realtime channel", EnumName(command));
    }
}

} // namespace

// The manager.

DESCRIBE(MultiEventManager) {
    // A manager without a display passes over what it would show.
    OPTIONAL_FIELDS(_affectCtrl, _cmnLogger, _affectLogger, _atkLogger, _wndContinue, _contributionPop, _stampDisp,
                    _timeCounter, _usersDisp);
}

void MultiEventManager::AwakeObject() {
    if (const Ref<PlayModuleCtrlObjectBase> anime = _contributionPop._anime) {
        anime->Owner().SetActive(false);
    }
}

void MultiEventManager::Ready() {
    // SyncEnemy refuses numbers up to the last one seen, so a state kept from before would block a
    // new count: after 50, a fresh 1 would be dropped.
    _latestSync = nullptr;
    if (_affectCtrl) {
        _affectCtrl->Ready();
    }
    const Ref<Battle::BattleManager> manager = Battle::BattleManager::Instance();
    // Just the user id is fixed here; the {0} stays in the text for MakeRequestId to fill. User 42
    // gets the pattern 42_{0}, and each request then 42_ followed by a new guid.
    _requestkeyFormat = std::to_string(manager ? manager->MyUserID() : 0) + "_{0}";

    Subscribe(NetWorkCommandId::Stamp, &MultiEventManager::AddStampEvent);
    Subscribe(NetWorkCommandId::Sync, &MultiEventManager::AddSyncEvent);
    Subscribe(NetWorkCommandId::Attack, &MultiEventManager::AddAttackEvent);
    Subscribe(NetWorkCommandId::Affect, &MultiEventManager::AddAffectEvent);
    Subscribe(NetWorkCommandId::Join, &MultiEventManager::AddJoinEvent);
    Subscribe(NetWorkCommandId::Ranking, &MultiEventManager::OnRankingEvent);
    Subscribe(NetWorkCommandId::Lose, &MultiEventManager::OnLoseEvent);
    Subscribe(NetWorkCommandId::Continue, &MultiEventManager::EventDummyRecever);
    Subscribe(NetWorkCommandId::Retire, &MultiEventManager::EventDummyRecever);
    Subscribe(NetWorkCommandId::Contribution, &MultiEventManager::GetContribution);
    Subscribe(NetWorkCommandId::Result, &MultiEventManager::AddResultEvent);
    Subscribe(NetWorkCommandId::Error, &MultiEventManager::ErrorRecever);
    Subscribe(NetWorkCommandId::Notice, &MultiEventManager::NoticeRecever);

    // Kinds share displays: Skill and Machina go to one, Damage to another, and the news of the
    // room to the third. ShowLog drops a kind that is not in the map.
    _multiLogger.clear();
    for (const MultiNotice notice : {MultiNotice::Skill, MultiNotice::Machina}) {
        _multiLogger[notice] = _affectLogger;
    }
    _multiLogger[MultiNotice::Damage] = _atkLogger;
    for (const MultiNotice notice : {MultiNotice::Join, MultiNotice::Remove, MultiNotice::Lose, MultiNotice::InFever}) {
        _multiLogger[notice] = _cmnLogger;
    }
}

template <class T>
void MultiEventManager::Subscribe(NetWorkCommandId command, void (MultiEventManager::*handler)(const T&)) {
    const Ref<WsController> channel = Channel();
    if (!channel) {
        return;
    }
    // The old handler goes before the new one is added, so a second Ready does not make each
    // message count twice.
    if (const auto old = _subscribeActions[command]) {
        old->Dispose();
    }
    _subscribeActions[command] =
        channel->AddEvent<T>(command, Bind(this, [this, handler](const T& message) { (this->*handler)(message); }));
}

void MultiEventManager::Dispose() {
    for (auto& [command, subscription] : _subscribeActions) {
        if (subscription) {
            subscription->Dispose();
        }
    }
    _subscribeActions.clear();
    if (const Ref<WsController> channel = Channel(); channel && channel->IsConnected()) {
        channel->Disconnect();
    }
}

// Listeners are cleared so that the manager calls none of them after its end. The channel's node
// is destroyed here, whereas Dispose just disconnects it.
void MultiEventManager::DestoryObject() {
    OnResultFix = {};
    OnLoadUserCharaIcon.Clear();
    OnRankingUpdated.Clear();
    if (const Ref<WsController> channel = Channel()) {
        Destroy(channel->Owner());
    }
}

void MultiEventManager::EachFrame() {
    _timeCounter.Advance(Time::UnscaledDelta());
}

std::string MultiEventManager::MakeRequestId() {
    _builder.clear();
    _builder = Engine::Format(_requestkeyFormat, NewGuid());
    return _builder;
}

// Requests.

void MultiEventManager::SendAttackRequest(const std::shared_ptr<Battle::Combat::EnemyMonster>& target, int damage,
                                          AttackAddition addition) {
    Message::AttackRequest request;
    request.RequestId = MakeRequestId();
    request.Mode = target ? target->Mode() : 0;
    request.Damage = damage;
    request.Addition = static_cast<int16_t>(addition);
    // Attack, lose, retire and continue requests are sent with isRetry on, the others with it off.
    SendToRoom(NetWorkCommandId::Attack, request, true);
}

void MultiEventManager::SendAffectRequest(int skillId, int actionId) {
    Message::AffectRequest request;
    request.RequestId = MakeRequestId();
    request.SkillId = skillId;
    request.ActionId = actionId;
    SendToRoom(NetWorkCommandId::Affect, request, false);
}

void MultiEventManager::SendSyncRequest() {
    Message::SyncRequest request;
    request.RequestId = MakeRequestId();
    SendToRoom(NetWorkCommandId::Sync, request, false);
}

void MultiEventManager::SendLoseRequest() {
    Message::LoseRequest request;
    request.RequestId = MakeRequestId();
    SendToRoom(NetWorkCommandId::Lose, request, true);
}

void MultiEventManager::SendRetire() {
    Message::RetireRequest request;
    request.RequestId = MakeRequestId();
    SendToRoom(NetWorkCommandId::Retire, request, true);
}

void MultiEventManager::SendNotice(MultiBattleNoticeKind kind) {
    Message::NoticeRequest request;
    request.RequestId = MakeRequestId();
    request.Kind = kind;
    SendToRoom(NetWorkCommandId::Notice, request, false);
}

void MultiEventManager::SendStamp(const Entities::Stamp& stamp) {
    Message::StampRequest request;
    request.RequestId = MakeRequestId();
    request.StampId = static_cast<int>(stamp.StampId);
    request.PackId = static_cast<int>(stamp.StampPackId);
    SendToRoom(NetWorkCommandId::Stamp, request, false);
}

void MultiEventManager::SendRankingRequest() {
    // This is the one request here without a request id.
    SendToRoom(NetWorkCommandId::Ranking, Message::RankingRequest{}, false);
}

// The enemy's state.

bool MultiEventManager::ApplySyncToScore(const Message::SyncResponse& sync) {
    const std::shared_ptr<Battle::BattleScore> score = BattleScoreNow();
    return score && score->SyncEnemy(Battle::EnemySyncInfo::From(sync));
}

bool MultiEventManager::SyncEnemy(const Message::SyncResponse& sync) {
    // A state that arrives late or twice is refused: after 7, a 7 or a 6 is dropped and an 8 is
    // taken.
    if (_latestSync && _latestSync->SequenceId >= sync.SequenceId) {
        return false;
    }
    _latestSync = std::make_shared<const Message::SyncResponse>(sync);
    // While syncs are off the state is just kept, and a false _fitSync marks that the score still
    // has to catch up. The return value says that the state was new, not that it was applied.
    _fitSync = _syncOn && ApplySyncToScore(sync);
    return true;
}

void MultiEventManager::SyncCtrl(bool on) {
    if (!_syncOn && on) {
        SyncLatest();
        // AddResultEvent sets the score's result but holds back OnResultFix while syncs are off,
        // so a result that came in the meantime is announced here.
        const std::shared_ptr<Battle::BattleScore> score = BattleScoreNow();
        if (score &&
            (score->Result() == Battle::BattleResult::Win || score->Result() == Battle::BattleResult::TimeOut)) {
            // The result is fixed while syncs still count as off, so the teardown sees no live sync.
            if (OnResultFix) {
                OnResultFix();
            }
        }
    }
    _syncOn = on;
}

void MultiEventManager::SyncLatest() {
    if (_fitSync) {
        return;
    }
    // Having received no sync counts as fitting. If the score does not take the state, _fitSync
    // stays false and a later call tries again.
    _fitSync = _latestSync ? ApplySyncToScore(*_latestSync) : true;
    _contributionPop.Pop();
}

// What the room relays.

void MultiEventManager::AddStampEvent(const Message::StampResponse& response) {
    if (!_stampDisp) {
        return;
    }
    Entities::Stamp stamp;
    stamp.StampId = response.StampId;
    stamp.StampPackId = response.PackId;
    _stampDisp->PopStampInBattle(stamp, GetUserName(response.OwnerId));
    SeManager::Instance()->PlayCommon(SoundAssets::SE::SE062);
}

void MultiEventManager::AddSyncEvent(const Message::SyncResponse& response) {
    SyncEnemy(response);
}

void MultiEventManager::AddAttackEvent(const Message::AttackResponse& response) {
    // An attack answer carries the enemy's state too, so it is turned into a sync and shares one
    // sequence with the plain syncs. An outdated attack therefore makes neither a sound nor a log
    // entry.
    Message::SyncResponse sync;
    sync.SequenceId = response.SequenceId;
    sync.OwnerId = response.OwnerId;
    sync.Mode = response.Mode;
    sync.Hp = response.Hp;
    sync.StatusRatio = response.StatusRatio;
    sync.Status = response.Status;
    if (!SyncEnemy(sync)) {
        return;
    }
    const Ref<Battle::BattleManager> manager = Battle::BattleManager::Instance();
    const int64_t own = manager ? manager->MyUserID() : 0;
    // Own attacks and those of users not yet known stop here: their state has been taken, but they
    // are not announced.
    if (response.OwnerId != own && _users.contains(response.OwnerId)) {
        // A partner's blow is heard on the enemy that both fight, as a plain hit.
        SeManager::Instance()->PlayCommon(SoundAssets::SE::SE024);
        ShowLog(std::make_shared<MultiDamageDto>(response), response.OwnerId);
    }
}

void MultiEventManager::AddAffectEvent(const Message::AffectResponse& response) {
    const Ref<Battle::BattleManager> manager = Battle::BattleManager::Instance();
    // An affect under the own id is passed over, so what is queued or logged comes from the
    // partners.
    if (manager && response.OwnerId == manager->MyUserID()) {
        return;
    }
    const auto& skills = MasterManager::Current().SkillItem;
    const Row<RefSkillMaster> skill = skills ? RowAt(skills->Skill, response.SkillId) : nullptr;
    if (!skill) {
        return;
    }
    const std::shared_ptr<Battle::BattleScore> score = BattleScoreNow();
    // Before a result, the affect waits in the queue until ApplyAffect logs and plays it. Once
    // there is a result, or without a score, it is logged at once and not played.
    if (score && score->NoResult()) {
        auto affect = std::make_shared<AffectDto>(MultiNotice::Skill, response);
        const std::array<int16_t, 3> ids = skill->MultiAffects();
        affect->AffectIds = std::vector<int16_t>(ids.begin(), ids.end());
        _affectQueue.push_back(std::move(affect));
    } else {
        ShowLog(std::make_shared<AffectDto>(MultiNotice::Skill, response), response.OwnerId);
    }
}

void MultiEventManager::AddJoinEvent(const Message::JoinResponse& response) {
    JoinUser(response, true);
}

void MultiEventManager::JoinUser(const Message::JoinResponse& response, bool log) {
    // A known user is left as first recorded, so a repeated join neither sounds nor counts again.
    if (_users.contains(response.JoinUserId)) {
        return;
    }
    _users.emplace(response.JoinUserId, std::make_shared<JoineUser>(response));
    if (log) {
        SeManager::Instance()->PlayCommon(SoundAssets::SE::SE063);
        ShowLog(std::make_shared<MultiNoticeDto>(MultiNotice::Join), response.JoinUserId);
    }
    if (_usersDisp) {
        _usersDisp->SetText(Engine::Format("{0}人", _users.size()));
    }
}

void MultiEventManager::OnRankingEvent(const Message::RankingResponse& response) {
    // Players are recorded before the listeners hear of the ranking, because the ranking rows call
    // RequestUserCharaIcon, which ignores ids missing from _users. They are added without sound or
    // log entry, since being listed is not a fresh arrival.
    if (response.Players) {
        for (const Entities::PlayerInfo& player : *response.Players) {
            if (_users.contains(player.UserId)) {
                continue;
            }
            Message::JoinResponse join;
            join.JoinUserId = player.UserId;
            join.JoinUserName = player.Name;
            if (player.Chara) {
                join.FavoriteCharaId = player.Chara->Id;
                join.FavoriteDressId = static_cast<uint8_t>(player.Chara->DressId);
            }
            JoinUser(join, false);
        }
    }
    OnRankingUpdated(response);
}

void MultiEventManager::OnLoseEvent(const Message::LoseResponse& response) {
    // Turns the remaining minutes into a moment on the SinceStart clock: 2 minutes at second 300
    // give 420. The continue window counts down to it.
    ContinueTime = SinceStart() + static_cast<float>(response.RestOfMinute) * 60;
}

void MultiEventManager::EventDummyRecever(const Message::FixResponseBase&) {
    // The channel's acknowledgement is all that this answer does.
}

void MultiEventManager::GetContribution(const Message::ContributionResponse& response) {
    // Contributions are gathered in either case, but shown right away only while syncs are on;
    // otherwise the pop is left to SyncLatest.
    _contributionPop.Add(response);
    if (_syncOn) {
        _contributionPop.Pop();
    }
}

void MultiEventManager::AddResultEvent(const Message::ResultResponse& response) {
    // The result goes into the score even while syncs are off, so SyncCtrl can find it later.
    // Anything but Win becomes TimeOut.
    if (const std::shared_ptr<Battle::BattleScore> score = BattleScoreNow()) {
        score->SetResult(response.Result == MultiResultType::Win ? Battle::BattleResult::Win
                                                                 : Battle::BattleResult::TimeOut);
    }
    if (_syncOn && OnResultFix) {
        OnResultFix();
    }
}

void MultiEventManager::ErrorRecever(const Message::ErrorResponse& response) {
    Log::Warning("the room reported an error: {} {}", EnumName(response.ResultCode), response.Message.value_or(""));
    // Whatever the code, a running scene flow is told of a network error.
    if (const Ref<Battle::BattleSceneFlow> flow = Battle::BattleSceneFlow::Instance()) {
        flow->OnNetWorkError();
    }
}

void MultiEventManager::NoticeRecever(const Message::NoticeResponse& response) {
    switch (response.Kind) {
    case MultiBattleNoticeKind::InFever:
        ShowLog(std::make_shared<MultiNoticeDto>(MultiNotice::InFever), response.OwnerId);
        break;
    case MultiBattleNoticeKind::Lose:
        ShowLog(std::make_shared<MultiNoticeDto>(MultiNotice::Lose), response.OwnerId);
        break;
    default:
        break;
    }
}

// Affects, waiting and the continue.

Routine MultiEventManager::ApplyAffect() {
    if (_affectQueue.empty()) {
        co_return;
    }
    // One call takes the oldest affect. It leaves the queue before the wait, so affects that
    // arrive during playback line up behind, and the local pointer keeps it alive.
    const std::shared_ptr<AffectDto> affect = _affectQueue.front();
    _affectQueue.erase(_affectQueue.begin());
    ShowLog(affect, affect->UserId());
    if (_affectCtrl) {
        co_await _affectCtrl->Affect(affect);
    }
}

Routine MultiEventManager::WaitResponse() {
    co_await While([] {
        const Ref<WsController> channel = Channel();
        // A vanished manager or channel ends the wait too, so the loading display is not left on
        // for an answer that cannot come.
        return MultiEventManager::Instance() && channel && channel->WaitSync();
    });
}

Routine MultiEventManager::ActContine(Action<> onContinue, Action<> onExit) {
    using Result = MultiContinueContents::Result;
    // The choice is shared with the window's receiver, which may still hold it after this routine
    // has been stopped.
    const auto choice = std::make_shared<Result>(Result::None);
    if (_wndContinue) {
        // Opening the window clears its receiver, so the choice is listened for after it.
        _wndContinue->PlayIn(ContinueTime);
        _wndContinue->OnResult = [choice](Result result) { *choice = result; };
    }
    co_await While([choice] { return *choice == Result::None; });
    switch (*choice) {
    case Result::Home:
        if (onExit) {
            onExit();
        }
        break;
    case Result::Retire:
        MainServices::SetNowLoading(true);
        SendRetire();
        co_await WaitResponse();
        MainServices::SetNowLoading(false);
        if (onExit) {
            onExit();
        }
        break;
    case Result::Continue:
    // Both continues use one request and differ in Free. onContinue runs after the wait, not on
    // the press.
    case Result::FreeContinue: {
        MainServices::SetNowLoading(true);
        Message::ContinueRequest request;
        request.RequestId = MakeRequestId();
        request.Free = *choice == Result::FreeContinue;
        SendToRoom(NetWorkCommandId::Continue, request, true);
        co_await WaitResponse();
        MainServices::SetNowLoading(false);
        if (onContinue) {
            onContinue();
        }
        break;
    }
    default:
        break;
    }
}

void MultiEventManager::CloseContinue() {
    // PlayOut closes the common information window if it is open, so without the Busy test it
    // could close one that belongs to something else.
    if (_wndContinue && _wndContinue->Busy()) {
        _wndContinue->PlayOut();
    }
}

void MultiEventManager::LimitTime(float limit) {
    _timeCounter.SetLimit(limit, SinceStart());
}

// Players and the log.

std::string MultiEventManager::GetUserName(int userId) const {
    const auto found = _users.find(userId);
    return found == _users.end() ? std::string() : found->second->Name();
}

void MultiEventManager::RequestUserCharaIcon(int userId) {
    const auto found = _users.find(userId);
    // An unknown user raises no event, so a row waiting for that icon goes on without it.
    if (found == _users.end()) {
        return;
    }
    // The icon goes out to the listeners together with its user id, by which the ranking rows find
    // the one it belongs to.
    found->second->ApplyIcon(
        Bind(this, [this](int id, std::shared_ptr<const Sprite> sprite) { OnLoadUserCharaIcon(id, sprite); }));
}

void MultiEventManager::ShowLog(const std::shared_ptr<MultiNoticeDto>& notice, int userId) {
    const auto logger = _multiLogger.find(notice->Kind);
    if (logger == _multiLogger.end() || !logger->second) {
        return;
    }
    const auto user = _users.find(userId);
    logger->second->ShowLog(notice, user == _users.end() ? nullptr : user->second);
}

} // namespace Tamsel::Multi
