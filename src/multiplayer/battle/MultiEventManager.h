#pragma once

#include "Prelude.h"
#include "api/realtime/Responses.h"
#include "battle/combat/AttackAddition.h"
#include "battle/core/flow/IMultiBattleEvents.h"
#include "battle/presentation/util/BtlAssetBundleResourceCtrl.h"
#include "engine/render/Sprite.h"
#include "masterdata/enums/MultiEnumsFwd.h"
#include "util/instances/UniqueInstanceObject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel {
class IPlayModuleCtrlBase;
class PlayModuleCtrlObjectBase;
} // namespace Tamsel

namespace Tamsel::Entities {
struct Stamp;
} // namespace Tamsel::Entities

namespace Tamsel::Battle::Combat {
class EnemyMonster;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle::UI::Stamp {
class StampDisplayCtrl;
} // namespace Tamsel::Battle::UI::Stamp

namespace Tamsel::Multi {

class MultiAffectBehaviorCtrl;
class IMultiLogger;
class CommonLogger;
class AffectLogger;
class AtkLogger;
class MultiContinueWindow;
class DisposableAction;
struct AffectDto;

/// The kinds of line the battle log shows; each is also the id of its text in the log formats.
ENUM(MultiNotice, int32_t, Skill, Machina, Damage, Join, Remove, InFever, Lose);

/// Something to show in the battle log.
struct MultiNoticeDto {
    explicit MultiNoticeDto(MultiNotice kind) : Kind(kind) {}
    virtual ~MultiNoticeDto() = default;

    MultiNotice Kind;
};

/// The picture of a player in a log entry. A late icon of the player the entry showed before is never drawn.
struct UserIconCtrl {
    Ref<Image> _icon;

    /// Hides the picture until the icon of `userId` comes.
    void Show(int userId);
    int DispUserId() const { return _disp ? *_disp : 0; }

    /// Draws the sprite when it is the icon of the player shown now.
    void OnIconLoaded(int userId, const std::shared_ptr<const Sprite>& sprite) const;

    /// A receiver for a load that may end after the entry has moved on to another player, or is gone.
    Action<int, std::shared_ptr<const Sprite>> Receiver() const;

    RECORD(UserIconCtrl, _icon);

private:
    std::shared_ptr<int> _disp;
};

/// One player of the room as this battle knows him: how he joined, and his favourite character's icon once asked for.
class JoineUser : public std::enable_shared_from_this<JoineUser> {
public:
    explicit JoineUser(Message::JoinResponse response) : Response(std::move(response)) {}

    int UserId() const { return Response.JoinUserId; }
    std::string Name() const { return Response.JoinUserName.value_or(""); }

    /// The receiver gets the user id and the icon, at once when it has loaded and otherwise once it has.
    void ApplyIcon(Action<int, std::shared_ptr<const Sprite>> receiver);
    void ApplyIcon(UserIconCtrl& icon);

    Message::JoinResponse Response;
    Battle::Presentation::BtlAssetBundleResourceCtrl<Sprite> Icon;

private:
    void LoadIcon();

    Event<int, std::shared_ptr<const Sprite>> _onLoaded;
};

/// The battle's remaining time, redrawn when its whole seconds change.
struct TimeCounter {
    Ref<Text> Counter;
    std::string Format = "{0:00}:{1:00}";
    float RemainSec = 0;
    int UpdatedSec = -1;

    /// `limit` is in seconds since start-up.
    void SetLimit(float limit, float now);
    void Advance(float seconds);
    void Redraw();

    RECORD(TimeCounter, Counter, Format);
    static void Refine(Describer<TimeCounter>& type);
};

/// The contribution points gained since they were last shown, popped when the enemy's state is shown.
struct ContributionPop {
    Ref<PlayModuleCtrlObjectBase> _anime;
    Ref<Text> _contribution;
    std::string _format = "+{0}";
    std::optional<Message::ContributionResponse> PopContribution;

    void Add(const Message::ContributionResponse& response);
    void Pop();

    RECORD(ContributionPop, _anime, _contribution, _format);
    static void Refine(Describer<ContributionPop>& type);
};

/// The shared battle's side of the room: it turns what the room relays into the battle's enemy state, partners'
/// affects, players, ranking, continue time, contribution, result, errors, notices and stamps; it sends the player's
/// own battle requests; and it keeps the players' names and icons, the remaining time, the contribution pop and the
/// battle log. It exists only in a shared battle.
class MultiEventManager : public UniqueInstanceObject<MultiEventManager>, public Battle::IMultiBattleEvents {
    DESCRIBED(MultiEventManager, Component);

public:
    /// Subscribes to the room's messages. Once, before anything else.
    void Ready() override;

    /// Ends every subscription and closes a connection that is still open.
    void Dispose() override;

    // Requests, each with a request id of its own but the ranking's.
    void SendAttackRequest(const std::shared_ptr<Battle::Combat::EnemyMonster>& target, int damage,
                           AttackAddition addition) override;
    void SendAffectRequest(int skillId, int actionId) override;
    void SendSyncRequest() override;
    void SendLoseRequest() override;
    void SendRetire() override;
    void SendNotice(MultiBattleNoticeKind kind) override;
    void SendStamp(const Entities::Stamp& stamp) override;
    void SendRankingRequest() override;

    /// While on, the enemy states that arrive are applied at once; switching on applies the newest first.
    void SyncCtrl(bool on) override;
    void SyncLatest() override;
    const std::shared_ptr<const Message::SyncResponse>& LatestSync() const override { return _latestSync; }
    bool SyncOn() const { return _syncOn; }
    bool FitSync() const { return _fitSync; }

    /// Partners' affects wait here until the board is idle.
    bool ExistInterraptEvent() const override { return !_affectQueue.empty(); }
    Routine ApplyAffect() override;
    const std::vector<std::shared_ptr<AffectDto>>& AffectQueue() const { return _affectQueue; }

    /// Waits while the room has not acknowledged a kept request; ends at once without manager or channel.
    static Routine WaitResponse();
    Routine WaitForRoom() override { return WaitResponse(); }

    /// Runs the continue window and acts on the player's choice.
    Routine ActContine(Action<> onContinue, Action<> onExit) override;
    void CloseContinue() override;

    /// Seconds since start-up at which the free continue comes.
    float ContinueTime = 0;
    void SetContinueTime(float seconds) override { ContinueTime = seconds; }
    /// The battle's end, in seconds since start-up.
    void LimitTime(float limit) override;

    std::string GetUserName(int userId) const;
    void RequestUserCharaIcon(int userId);
    const std::map<int, std::shared_ptr<JoineUser>>& Users() const { return _users; }

    /// The own user id, "_" and 32 hexadecimal digits.
    std::string MakeRequestId();

    /// The ranking window and the continue window each listen while they are open.
    Event<const Message::RankingResponse&> OnRankingUpdated;
    Action<> OnResultFix;
    void SetOnResultFix(Action<> fixed) override { OnResultFix = std::move(fixed); }
    Event<int, std::shared_ptr<const Sprite>> OnLoadUserCharaIcon;

    /// Shows the notice of that player in the log that takes its kind. The loggers are IMultiLogger, whose
    /// ShowLog takes the notice and the known player of its user id, or null.
    void ShowLog(const std::shared_ptr<MultiNoticeDto>& notice, int userId);

    // What the room relays, each subscribed to its command by Ready.
    void AddStampEvent(const Message::StampResponse& response);
    void AddSyncEvent(const Message::SyncResponse& response);
    void AddAttackEvent(const Message::AttackResponse& response);
    void AddAffectEvent(const Message::AffectResponse& response);
    void AddJoinEvent(const Message::JoinResponse& response);
    void JoinUser(const Message::JoinResponse& response, bool log);
    void OnRankingEvent(const Message::RankingResponse& response);
    void OnLoseEvent(const Message::LoseResponse& response);
    void EventDummyRecever(const Message::FixResponseBase& response);
    void GetContribution(const Message::ContributionResponse& response);
    void AddResultEvent(const Message::ResultResponse& response);
    void ErrorRecever(const Message::ErrorResponse& response);
    void NoticeRecever(const Message::NoticeResponse& response);

    const TimeCounter& Counter() const { return _timeCounter; }
    const ContributionPop& Contribution() const { return _contributionPop; }
    const Ref<MultiContinueWindow>& ContinueWindow() const { return _wndContinue; }

protected:
    void AwakeObject() override;
    void DestoryObject() override;
    void EachFrame() override;

private:
    template <class T> void Subscribe(NetWorkCommandId command, void (MultiEventManager::*handler)(const T&));

    bool SyncEnemy(const Message::SyncResponse& sync);
    bool ApplySyncToScore(const Message::SyncResponse& sync);

    std::shared_ptr<MultiAffectBehaviorCtrl> _affectCtrl;
    std::shared_ptr<CommonLogger> _cmnLogger;
    std::shared_ptr<AffectLogger> _affectLogger;
    std::shared_ptr<AtkLogger> _atkLogger;
    Ref<MultiContinueWindow> _wndContinue;
    ContributionPop _contributionPop;
    Ref<Battle::UI::Stamp::StampDisplayCtrl> _stampDisp;
    TimeCounter _timeCounter;
    Ref<Text> _usersDisp;

    std::vector<std::shared_ptr<AffectDto>> _affectQueue;
    std::map<int, std::shared_ptr<JoineUser>> _users;
    bool _fitSync = false;
    bool _syncOn = false;
    std::string _builder;
    std::string _requestkeyFormat;
    std::map<NetWorkCommandId, std::shared_ptr<DisposableAction>> _subscribeActions;
    std::shared_ptr<const Message::SyncResponse> _latestSync;
    std::map<MultiNotice, std::shared_ptr<IMultiLogger>> _multiLogger;
    RoutineHandle _continueThread;
};

} // namespace Tamsel::Multi
