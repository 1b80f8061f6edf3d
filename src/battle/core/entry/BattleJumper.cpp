#include "battle/core/entry/BattleJumper.h"

#include "app/arguments/ParamArguments.h"
#include "app/arguments/TamselDefine.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "battle/core/resources/BattleMessages.h"
#include "engine/core/Random.h"
#include "engine/reflect/Describe.h"
#include "masterdata/quest/QuestRows.h"
#include "userdata/UserData.h"
#include "userdata/operations/QuestStart.h"

namespace Tamsel::Battle {

DESCRIBE(BattleJumper) {
    OPTIONAL_FIELDS(_wsController);
}

void BattleJumper::Jump(const Ref<Node>& owner, Row<RefQuestMaster> quest, std::shared_ptr<UseSupport> support,
                        Action<> onFaild) {
    if (!owner) {
        return;
    }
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
    if (Busy()) {
        return;
    }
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

    const Cell<std::shared_ptr<BattleStartParam>> answer;
    co_await user->QuestStart<BattleStartParam>(
        request, [answer](const std::shared_ptr<BattleStartParam>& got) { answer.Set(got); });
    if (*answer) {
        Quest = quest;
        JumpQuestBattle(*answer);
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

Routine BattleJumper::JumpMulti(Row<RefQuestMaster> /*quest*/, Action<bool> result) {
    BattleId = 0;
    // TODO(multiplayer): the queue request, the realtime controller and its Create, waiting while Connect.
    Log::Warning("A multiplayer battle cannot be started yet");
    BackToIdle();
    result(false);
    co_return;
}

Routine BattleJumper::JumpMulti(Row<RefQuestMaster> /*quest*/, MultiBattleOption /*option*/, Action<bool> result) {
    BattleId = 0;
    // TODO(multiplayer): Join or Interrupt over the realtime controller, ending also on Faild before Connect.
    Log::Warning("A multiplayer battle cannot be joined yet");
    BackToIdle();
    result(false);
    co_return;
}

void BattleJumper::JumpQuestBattle(BattleParamPtr param) {
    // TODO(multiplayer): hand the realtime controller over to the battle (StandAloneWSController).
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
    // TODO(multiplayer): "MultiLimitTime", the created battle's "BattleId" and "MultiInterrupt" of the realtime
    // answers.
    if (const Ref<GameSceneManager> scenes = GameSceneManager::Instance()) {
        scenes->MoveNextScene(SceneID::Puzzle, args, true);
    }
    Finaly = Result::Success;
}

void BattleJumper::BackToIdle() {
    Finaly = Result::None;
    Thread = false;
    DestroyHandringWsController();
}

void BattleJumper::Dispose() {
    BackToIdle();
}

void BattleJumper::DestroyHandringWsController() {
    // TODO(multiplayer): destroy the realtime controller made for this start.
    _handringWsController = nullptr;
}

std::string BattleMessageActor::GetRequestId() {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string id;
    for (int index = 0; index < 32; ++index) {
        if (index == 8 || index == 12 || index == 16 || index == 20) {
            id += '-';
        }
        id += Digits[Random::Range(0, 16)];
    }
    return id;
}

} // namespace Tamsel::Battle
