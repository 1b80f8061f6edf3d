/*
 * Takes the player from a quest to the battle scene. A normal start asks the user data for the
 * battle's parameters; a multi start opens a realtime channel, sends a create, join or interrupt
 * request and waits for the room. Both end in JumpQuestBattle, which packs the answer into scene
 * arguments. The multi routines wait on Finaly: Connect means undecided, and the answer, error and
 * disconnect callbacks move it to Success or Faild. Thread is raised by Jump and dropped by
 * BackToIdle, which also destroys a channel that was not handed to the battle.
 */
#include "battle/core/entry/BattleJumper.h"

#include "api/client/INetworkManager.h"
#include "api/realtime/Requests.h"
#include "api/records/MultiRecords.h"
#include "app/junction/JunctionScene.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "battle/core/param/MultiBattleParam.h"
#include "battle/core/resources/BattleMessages.h"
#include "battle/realtime/WsController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/MultiEnums.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestRows.h"
#include "userdata/UserData.h"
#include "userdata/operations/QuestStart.h"
#include "userdata/records/OwnedRecords.h"
#include "util/arguments/ParamArguments.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Battle {
namespace {

// The screen after the title starts a quest's battle that the tutorial's next step asks for through the jumper.
const bool junctionStartGiven =
    (JunctionScene::SetQuestBattleStarter([](const Ref<Node>& owner, Row<RefQuestMaster> quest) {
         // This start brings no support and passes no failure callback.
         BattleJumper::Jump(owner, std::move(quest), nullptr);
     }),
     true);

} // namespace

DESCRIBE(BattleJumper) {
    // Left unset, both multi starts are refused, while the normal start works without it.
    OPTIONAL_FIELDS(_wsController);
}

void BattleJumper::Jump(const Ref<Node>& owner, Row<RefQuestMaster> quest, std::shared_ptr<UseSupport> support,
                        Action<> onFaild) {
    if (!owner) {
        return;
    }
    // One jumper is reused per owner, so its busy state also covers repeated taps that come
    // through the same node.
    Ref<BattleJumper> jumper = owner->GetComponent<BattleJumper>();
    if (!jumper) {
        jumper = owner->AddComponent<BattleJumper>();
    }
    jumper->Jump(std::move(quest), std::move(support), [onFaild](bool moved) {
        if (!moved && onFaild) {
            onFaild();
        }
    });
}

void BattleJumper::Jump(Row<RefQuestMaster> quest, std::shared_ptr<UseSupport> support, Action<bool> result) {
    // A call while busy is dropped without calling result, so a caller must not count on an answer
    // to every call.
    if (Busy()) {
        return;
    }
    // Raised before the routine starts: one that refuses at its first step drops it again through
    // BackToIdle, and raising it afterwards could leave the jumper busy.
    Thread = true;
    StartRoutine(JumpNormal(std::move(quest), std::move(support), std::move(result)));
}

void BattleJumper::Jump(Row<RefQuestMaster> quest, Action<bool> result) {
    if (Busy()) {
        return;
    }
    Thread = true;
    StartRoutine(JumpMulti(std::move(quest), std::move(result)));
}

void BattleJumper::Jump(Row<RefQuestMaster> quest, MultiBattleOption option, Action<bool> result) {
    if (Busy()) {
        return;
    }
    Thread = true;
    StartRoutine(JumpMulti(std::move(quest), std::move(option), std::move(result)));
}

Routine BattleJumper::JumpNormal(Row<RefQuestMaster> quest, std::shared_ptr<UseSupport> support, Action<bool> result) {
    BattleId = 0;
    const Ref<GameMainManager> main = GameMainManager::Instance();
    const std::shared_ptr<UserData> user = main ? main->UserData() : nullptr;
    if (!user || !quest) {
        // The loading display is not up yet at this point, so there is none to take down.
        BackToIdle();
        result(false);
        co_return;
    }
    main->SetNowLoading(true);
    QuestStartRequest request;
    request.GroupId = quest->GroupId;
    request.StageId = quest->StageId;
    request.QuestId = quest->QuestId;
    request.Support = std::move(support);
    request.PartyNo = static_cast<uint8_t>(user->SelectedParty());
    Kind = BattleAwakeKind::Normal;

    // The callback holds a copy of the cell and writes the answer into it; the routine reads it
    // after the await. It stays empty if nothing arrives.
    const Cell<std::shared_ptr<BattleStartParam>> answer;
    co_await user->QuestStart<BattleStartParam>(
        request, [answer](const std::shared_ptr<BattleStartParam>& got) { answer.Set(got); });
    if (*answer) {
        // Must be set before JumpQuestBattle, which reads the quest's ids from this field.
        Quest = quest;
        JumpQuestBattle(*answer);
        // Unlike the failing paths, this one neither takes down the loading display nor calls
        // BackToIdle; the scene change has already been asked for.
        result(true);
        co_return;
    }
    // A request that fails never ends here: it waits while the API client shows its error. This is an answer with
    // nothing in it, and without a word the player's tap would seem to have done nothing.
    main->ShowNetWorkError();
    main->SetNowLoading(false);
    BackToIdle();
    result(false);
}

// The host's start. It requests a queue, and the callback's chain of CreateMulti, CreateRoom and
// ConnectWS does the rest, while this routine only watches Finaly and reports the outcome.
Routine BattleJumper::JumpMulti(Row<RefQuestMaster> quest, Action<bool> result) {
    BattleId = 0;
    const Ref<GameMainManager> main = GameMainManager::Instance();
    if (!_wsController) {
        Refuse(result);
        co_return;
    }
    main->SetNowLoading(true);
    const std::shared_ptr<UserData> user = main->UserData();
    // Only a quest of type Quest that is MultiOnly can be hosted; others are refused before a
    // channel is made.
    if (!user || !quest || quest->Type != QuestType::Quest || quest->MultiBattleMode != MultiBattleMode::MultiOnly) {
        Refuse(result);
        co_return;
    }
    Kind = BattleAwakeKind::MultiHost;
    MakeHandringWsController();
    Quest = quest;
    // Set before the request goes out, so that an outcome set by its callback is not overwritten
    // by Connect.
    Finaly = Result::Connect;
    main->NetworkManager()->GetMultiQueue(
        Bind(this, [this, quest](std::shared_ptr<MultiQueueResponse> queue) { CreateMulti(quest, std::move(queue)); }));
    co_await While([this] { return Finaly == Result::Connect; });
    Finish(result);
}

// Joins a room or returns to one, by the option's kind. The room exists already, so its id is
// known from the option, while a host learns it from the answer.
Routine BattleJumper::JumpMulti(Row<RefQuestMaster> quest, MultiBattleOption option, Action<bool> result) {
    BattleId = 0;
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    if (!main->UserData() || !_wsController) {
        Refuse(result);
        co_return;
    }
    BattleId = option.ContextId;
    MakeHandringWsController();
    // Has to be Connect before JoineMulti or InterruptMulti runs: ConnectWS and Connected give up
    // on any other value.
    Finaly = Result::Connect;
    Quest = quest;
    Kind = option.Kind;
    if (Kind == BattleAwakeKind::MultiJoine) {
        co_await JoineMulti(option);
    } else if (Kind == BattleAwakeKind::MultiContinue) {
        co_await InterruptMulti(option);
    }
    co_await While([this] { return Finaly == Result::Connect; });
    Finish(result);
}

void BattleJumper::Refuse(const Action<bool>& result) {
    GameMainManager::Instance()->SetNowLoading(false);
    // The jumper is idle again before the callback runs, so the callback can start another jump.
    BackToIdle();
    result(false);
}

void BattleJumper::Finish(const Action<bool>& result) {
    // Read first, because BackToIdle sets Finaly to None. After a success the channel is already
    // handed over, so BackToIdle finds none to destroy.
    const bool moved = Finaly == Result::Success;
    GameMainManager::Instance()->SetNowLoading(false);
    BackToIdle();
    result(moved);
}

void BattleJumper::CreateMulti(Row<RefQuestMaster> quest, std::shared_ptr<MultiQueueResponse> queue) {
    if (!queue || queue->QueueHost.empty() || queue->QueueName.empty()) {
        // A failed request never ends here; an answer without a queue would leave "Start" doing nothing at all.
        GameMainManager::Instance()->ShowNetWorkError();
        Finaly = Result::Faild;
        return;
    }
    // The context id keeps its default, as the room has yet to be created.
    MultiBattleOption option;
    option.Kind = BattleAwakeKind::MultiHost;
    option.QueueHost = queue->QueueHost;
    option.QueueName = queue->QueueName;
    StartRoutine(CreateRoom(std::move(quest), std::move(option)));
}

Routine BattleJumper::CreateRoom(Row<RefQuestMaster> quest, MultiBattleOption option) {
    co_await ConnectWS(option);
    // ConnectWS returns nothing, so its outcome is asked for here. A pass also means that the user
    // data exists, which the dereferences below rely on.
    if (!Connected()) {
        co_return;
    }
    const std::shared_ptr<UserData> user = UserData::Current();
    Message::CreateRequest request;
    request.RequestId = MakeRequestId(*user);
    request.GroupId = quest->GroupId;
    request.StageId = quest->StageId;
    request.QuestId = quest->QuestId;
    request.Chara = FavoriteChara(*user);
    request.Name = user->UserName;
    request.UserRank = user->UserLevel;
    request.PartyNo = user->SelectedParty();
    _handringWsController->Send(NetWorkCommandId::Create, request, true);
}

Routine BattleJumper::JoineMulti(MultiBattleOption option) {
    co_await ConnectWS(option);
    if (!Connected()) {
        co_return;
    }
    const std::shared_ptr<UserData> user = UserData::Current();
    // No quest is named, unlike in the create request: the room is given by the context id used
    // for the connection.
    Message::JoinRequest request;
    request.RequestId = MakeRequestId(*user);
    request.Chara = FavoriteChara(*user);
    request.Name = user->UserName;
    request.UserRank = user->UserLevel;
    request.PartyNo = user->SelectedParty();
    _handringWsController->Send(NetWorkCommandId::Join, request, true);
}

Routine BattleJumper::InterruptMulti(MultiBattleOption option) {
    co_await ConnectWS(option);
    if (!Connected()) {
        co_return;
    }
    const std::shared_ptr<UserData> user = UserData::Current();
    // A return sends only the request id and the party number, without the player's name, rank or
    // character.
    Message::InterruptRequest request;
    request.RequestId = MakeRequestId(*user);
    request.PartyNo = user->SelectedParty();
    _handringWsController->Send(NetWorkCommandId::Interrupt, request, true);
}

// Finaly is part of the test because a failure may have been reported while the channel still
// counts as connected.
bool BattleJumper::Connected() const {
    return Finaly == Result::Connect && _handringWsController && _handringWsController->IsConnected() &&
           UserData::Current();
}

// Connects in a fixed order: wait for the controller's instance, bind the answers, subscribe to
// the greeting, connect, then wait for both the greeting and IsConnected. Each wait also ends when
// Finaly leaves Connect, so a failure cannot leave it hanging.
Routine BattleJumper::ConnectWS(MultiBattleOption option) {
    co_await Until([this] { return Multi::WsController::Instance() || Finaly != Result::Connect; });
    const Ref<Multi::WsController> channel = _handringWsController;
    const std::shared_ptr<UserData> user = UserData::Current();
    if (Finaly != Result::Connect || !channel || !user) {
        co_return;
    }
    // The three answers are bound before Connect, so none can arrive unheard. Each is wrapped in a
    // MultiBattleParam, which lets JumpQuestBattle take them all alike.
    ForgetAnswers();
    _answers.push_back(user->BindWSQuestStart<MultiBattleCreateParam>(
        *channel, NetWorkCommandId::Create, Bind(this, [this](std::shared_ptr<MultiBattleCreateParam> created) {
            JumpQuestBattle(std::make_shared<MultiBattleParam>(*created));
        })));
    _answers.push_back(user->BindWSQuestStart<MultiBattleStartParam>(
        *channel, NetWorkCommandId::Start, Bind(this, [this](std::shared_ptr<MultiBattleStartParam> start) {
            JumpQuestBattle(std::make_shared<MultiBattleParam>(*start));
        })));
    _answers.push_back(user->BindWSQuestStart<MultiBattleInterraptParam>(
        *channel, NetWorkCommandId::Interrupt, Bind(this, [this](std::shared_ptr<MultiBattleInterraptParam> back) {
            JumpQuestBattle(std::make_shared<MultiBattleParam>(*back));
        })));
    const Flag connected;
    const auto greeting = channel->AddEvent<Message::ConnectResponse>(NetWorkCommandId::Connect,
                                                                      [connected](const Message::ConnectResponse&) {
                                                                          Log::Info("Connected!");
                                                                          connected.Set();
                                                                      });
    channel->Connect(Multi::Identification("", option.QueueHost, option.QueueName, option.ContextId),
                     Multi::ConnectType::Connect);
    // An error answer before the greeting ends the start too, so that nothing is sent on a refused connection.
    co_await Until([this, connected] { return connected || Finaly != Result::Connect; });
    // The greeting's listener is needed only for this wait, so it is released whether the greeting
    // came or the start failed.
    greeting->Dispose();
    if (Finaly != Result::Connect) {
        co_return;
    }
    Log::Info("Wait Connect End!");
    // The greeting alone does not prove that IsConnected holds yet, and sending depends on that.
    // The channel may also be destroyed meanwhile, so it is tested on each pass.
    co_await Until([this, channel] { return !channel || channel->IsConnected() || Finaly != Result::Connect; });
    if (channel && channel->IsConnected()) {
        Log::Info("IsConnected!");
    }
}

// Replaces any earlier channel with a new copy of the prefab. The copy must outlive this scene,
// because the battle goes on using it.
void BattleJumper::MakeHandringWsController() {
    DestroyHandringWsController();
    const Ref<Node> made = Instantiate(_wsController);
    made->SetActive(true);
    Scenes::KeepAcrossLoads(made);
    _handringWsController = made->GetComponent<Multi::WsController>();
    if (_handringWsController) {
        // The token is kept so that this handler can be taken off again, at the handover to the
        // battle or on destruction.
        _errorToken = _handringWsController->OnErrorResponse.Add(Bind(this, &BattleJumper::OnErrorHandring));
        // A room that leaves the entry's request unanswered ends it as a refused one does; the battle, once it has
        // begun, hears of a lost channel itself.
        _handringWsController->OnDisconnected() = Bind(this, [this] {
            Log::Warning("the room did not answer the battle's entry");
            GameMainManager::Instance()->ShowNetWorkError();
            DestroyHandringWsController();
            Finaly = Result::Faild;
        });
    }
}

// Ends a multi start on an error. Setting Finaly releases the waiting routine, whose Finish then
// reports the failure; the channel is already gone by then.
void BattleJumper::OnErrorHandring(const Message::ErrorResponse& error) {
    Log::Warning("Error : {}", error.Message.value_or(""));
    // The channel's own error for a broken connection is told as the lost connection, and a room's by its code.
    const Ref<GameMainManager> main = GameMainManager::Instance();
    // An error without a message does not equal the text, so it is shown by its result code.
    if (error.Message == Multi::WsController::DisconnectedMessage) {
        main->ShowNetWorkError();
    } else {
        main->ShowError(error.ResultCode);
    }
    DestroyHandringWsController();
    Finaly = Result::Faild;
}

std::string BattleJumper::MakeRequestId(const UserData& user) {
    return user.UserName + Multi::NewGuid();
}

std::shared_ptr<Entities::CharaInfo> BattleJumper::FavoriteChara(const UserData& user) {
    auto chara = std::make_shared<Entities::CharaInfo>();
    chara->Id = user.FavoriteCharacterId;
    // The id is sent even when the user holds no record of the favourite; dress, level and rarity
    // then keep their defaults.
    if (const std::shared_ptr<UserCharacter> favorite = user.GetFavoriteCharacter()) {
        chara->DressId = favorite->DressId;
        chara->Level = favorite->Level;
        chara->Rarity = favorite->Rarity;
    }
    return chara;
}

void BattleJumper::JumpQuestBattle(BattleParamPtr param) {
    // Comes first, so that the jumper has let go of the channel before the scene changes and
    // before BackToIdle could destroy it.
    StandAloneWSController();
    const ParamArgumentsPtr args = ParamArguments::Of();
    args->Add(TamselDefine::BattleParam, std::static_pointer_cast<IBattleParam>(param));
    auto current = std::make_shared<UserCurrentQuestDataResponse>();
    if (Quest) {
        current->GroupId = Quest->GroupId;
        current->StageId = Quest->StageId;
        current->QuestId = Quest->QuestId;
    }
    args->Add(TamselDefine::Quest, current);
    args->Add(TamselDefine::BattleOption, Kind);
    args->Add(TamselDefine::BattleId, BattleId);
    if (const auto multi = std::dynamic_pointer_cast<MultiBattleParam>(param)) {
        // Both limits are points on the unscaled clock, so the battle's speed does not stretch
        // them. At 100.7 with 300 battle seconds the limit is 400.7, cut to 400. The interrupt
        // limit is not cut: 2 minutes at 100.5 give 220.5.
        const float now = static_cast<float>(Time::UnscaledNow());
        args->Add(TamselDefine::MultiLimitTime,
                  static_cast<float>(static_cast<int32_t>(now + static_cast<float>(multi->Start.BattleSeconds))));
        if (multi->Kind == MultiBattleParam::Answer::Create) {
            // A host's BattleId is 0 until the room answers, so the id from the answer is added
            // under the same key.
            args->Add(TamselDefine::BattleId, multi->BattleId);
        } else if (multi->Kind == MultiBattleParam::Answer::Interrupt) {
            args->Add(TamselDefine::MultiInterrupt, now + static_cast<float>(multi->RestOfMinute) * 60);
        }
    }
    if (const Ref<GameSceneManager> scenes = GameSceneManager::Instance()) {
        scenes->MoveNextScene(SceneID::Puzzle, args, true);
    }
    // Releases a waiting multi routine, which then reports success. A normal start does not wait
    // on it.
    Finaly = Result::Success;
}

void BattleJumper::StandAloneWSController() {
    if (Multi::WsController::Instance() && _handringWsController) {
        // The jumper's error handler and answer bindings come off, so messages during the battle
        // no longer start a jump or destroy the channel.
        _handringWsController->OnErrorResponse.Remove(_errorToken);
        ForgetAnswers();
    }
    // It already lives across scene loads; from now on the battle owns it.
    _handringWsController = nullptr;
}

void BattleJumper::BackToIdle() {
    Finaly = Result::None;
    Thread = false;
    DestroyHandringWsController();
}

// Drops a start in progress along with its channel; the caller's result is not called from here.
void BattleJumper::Dispose() {
    BackToIdle();
}

void BattleJumper::DestroyHandringWsController() {
    ForgetAnswers();
    // The field is emptied before DestroyOwn, so a callback during the destruction finds no
    // channel to destroy again. This also makes repeated calls harmless.
    if (const Ref<Multi::WsController> channel = std::exchange(_handringWsController, nullptr)) {
        channel->OnErrorResponse.Remove(_errorToken);
        channel->DestroyOwn();
    }
}

void BattleJumper::ForgetAnswers() {
    for (const auto& answer : _answers) {
        answer->Dispose();
    }
    _answers.clear();
}

// Builds 32 random hexadecimal digits with hyphens before digits 8, 12, 16 and 20, counted from 0.
// The groups are 8-4-4-4-12, 36 characters in all.
std::string BattleMessageActor::GetRequestId() {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string id;
    for (int index = 0; index < 32; ++index) {
        if (index == 8 || index == 12 || index == 16 || index == 20) {
            id += '-';
        }
        // Relies on Range leaving out its upper end: the digits sit at 0 to 15.
        id += Digits[Random::Range(0, 16)];
    }
    return id;
}

} // namespace Tamsel::Battle
