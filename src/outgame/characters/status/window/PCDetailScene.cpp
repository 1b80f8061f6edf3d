/*
 * Shows one character in the detail window that the home layer owns, and offers static jumps to
 * the character detail screen. Readying stores the arguments, and Reload fills the window from
 * that store, both then and when the scene resumes. The window does not belong to the scene, so
 * the scene closes it when it is overwritten and passes the back button on to it.
 */
#include "outgame/characters/status/window/PCDetailScene.h"

#include "app/main/MainServices.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/reflect/Describe.h"
#include "masterdata/battle/IStatusPackage.h"
#include "masterdata/dto/QuestDtos.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/quest/QuestRows.h"
#include "outgame/characters/status/window/PCDetailWindow.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/windows/RewardWindow.h"
#include "userdata/models/PossessorCharacter.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Status {

DESCRIBE(PCDetailScene) {}

namespace {

constexpr char FirstClearReward[] = "初回クリア報酬";
constexpr char Scenario[] = "Scenario";
constexpr char Reward[] = "Reward";

/// The character detail screen takes the player's own character under "Chara", not a view pack; a pack of a
/// character that the player does not own gives nothing to show.
ParamArgumentsPtr DetailArguments(const std::shared_ptr<IStatusUICharacterParamPack>& pc) {
    // A null pack and a character that is not owned both end as a null entry under the character
    // key; the jump still takes place.
    const auto owned = pc ? PossessorCharacter::Instance().Find(pc->CharacterId()) : nullptr;
    return ParamArguments::Of({{TamselDefine::Character, owned}});
}

} // namespace

void PCDetailScene::Jump(std::shared_ptr<IStatusUICharacterParamPack> pc) {
    GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::CharacterDetail, DetailArguments(pc), true);
}

void PCDetailScene::JumpScenario(std::shared_ptr<IStatusUICharacterParamPack> pc, std::shared_ptr<RefQuestMaster> quest,
                                 std::shared_ptr<std::vector<QuestRewardDto>> reward) {
    const ParamArgumentsPtr args = DetailArguments(pc);
    args->Add(Scenario, std::move(quest));
    args->Add(Reward, std::move(reward));
    GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::CharacterDetail, args, true);
}

Routine PCDetailScene::ReadyScene(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::ReadyScene(args);
    // Stored before Reload, which reads nothing else, and kept for later resumes.
    MemoryArgs = std::move(args);
    Reload();
}

Routine PCDetailScene::Resume(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::Resume(args);
    // Refills from the arguments of the last readying; those passed to Resume go to the base class
    // alone.
    Reload();
    StartScene();
}

void PCDetailScene::Overwritten() {
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance(); common && common->PCDetailWindow()) {
        common->PCDetailWindow()->Close();
    }
    HomeSceneCommon::Overwritten();
}

bool PCDetailScene::InteraptBackButton() {
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    const Ref<PCDetailWindow> window = common ? common->PCDetailWindow() : nullptr;
    if (!window) {
        return false;
    }
    // Goes back one level at most: an open sub-content first, otherwise the window itself. The
    // answer comes from Valid() after that step, not from ClimbHierarchy's own result.
    window->ClimbHierarchy();
    return window->Valid();
}

void PCDetailScene::Reload() {
    const auto chara = ParamArgumentsEx::Find<IStatusUICharacterParamPack>(MemoryArgs, TamselDefine::Character);
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    if (chara && common && common->PCDetailWindow()) {
        // The pack is brought up to date before Init and Open read it.
        chara->Reload();
        const Ref<PCDetailWindow> window = common->PCDetailWindow();
        window->Init(chara);
        // The mere presence of a quest opens the story list; the quest itself is not handed on.
        window->Open(ParamArgumentsEx::Find<RefQuestMaster>(MemoryArgs, Scenario) != nullptr);
        const auto rewards = ParamArgumentsEx::Find<std::vector<QuestRewardDto>>(MemoryArgs, Reward);
        if (rewards && !rewards->empty()) {
            StartRoutine(ShowRewards(*rewards));
        }
    }
    // Runs even when there was no character or window to fill.
    ItemIconDistributor::Apply();
}

// Takes the rewards by value, so the routine keeps its own copy while it waits for the reward
// window.
Routine PCDetailScene::ShowRewards(std::vector<QuestRewardDto> rewards) {
    std::vector<RewardWindow::RewardItemSet> items;
    for (const QuestRewardDto& reward : rewards) {
        items.push_back({ItemID(reward.ItemCategory, reward.ItemId), reward.Count});
    }
    co_await MainServices::GorgeousRewardWnd()->RewardQuest(FirstClearReward, std::move(items));
}

} // namespace Tamsel::Status
