/*
 * Runs the quest list of one stage. Init takes the stage, the quest to focus and any rewards from
 * the arguments, Ready loads the quests, and Begin fills the UI and fades it in. TempFocusId
 * carries the list position over a pause, and a chosen quest is passed to the map scene.
 */
#include "outgame/map/classic/StageProcess.h"

#include "engine/reflect/Describe.h"
#include "outgame/map/classic/MapScene.h"
#include "outgame/map/classic/StageSelectUI.h"
#include "util/arguments/MapDefine.h"

namespace Tamsel::Map {

DESCRIBE(StageProcess) {
    FIELDS(UI);
}

void StageProcess::Init(ParamArgumentsPtr args) {
    _stage = ParamArgumentsEx::Get<std::shared_ptr<StageData>>(args, MapDefine::StageData);
    _focusQuestId = ParamArgumentsEx::Get<int>(args, MapDefine::FocusQuestId);
    // Rewards from an earlier Init must not show up again.
    _rewards.reset();
    if (args && args->IsExist(MapDefine::Rewards)) {
        _rewards = ParamArgumentsEx::Get<std::vector<QuestRewardDto>>(args, MapDefine::Rewards);
    }
}

Routine StageProcess::Ready() {
    if (!_stage) {
        co_return;
    }
    UI->InitStageUI(_stage);
    co_await _stage->LoadQuestsAndWait();
    const QuestDatas& quests = *_stage->Quests();
    const auto focus = std::ranges::find(quests, _focusQuestId, &QuestData::QuestId);
    // Positions count from the end of the list: of 5 quests, the one at index 1 gets 5 - 1 - 1 = 3
    // and the last gets 0. A quest that is not found also gives 0.
    TempFocusId = focus == quests.end() ? 0 : static_cast<int>(quests.size() - 1 - (focus - quests.begin()));
    if (_rewards && !_rewards->empty()) {
        const ParamArgumentsPtr args = ParamArguments::Of({{MapDefine::Rewards, *_rewards}});
        // The arguments hold their own copy, so clearing this one keeps a second Ready from
        // showing the rewards again.
        _rewards.reset();
        MapScene::Instance()->NextProcess(MapScene::ProcessID::Reward, args);
    }
}

void StageProcess::Begin(int selectedId) {
    std::vector<QuestDto> records;
    if (_stage && _stage->Quests()) {
        for (const std::shared_ptr<QuestData>& quest : *_stage->Quests()) {
            records.push_back(quest->Dto());
        }
    }
    UI->InitQuestUI(records);
    UI->Owner().SetActive(true);
    UI->FadeIn(selectedId);
    // Clicks are connected only when the animation ends, so none selects a quest during the fade.
    UI->OnAnimationEnd().Add(Bind(this, [this] { UI->OnClickCallBack = Bind(this, &StageProcess::OnStageSelect); }));
}

void StageProcess::Pause() {
    UI->OnClickCallBack = nullptr;
    TempFocusId = UI->Center();
}

Routine StageProcess::Resume(ParamArgumentsPtr) {
    if (IsCurrent()) {
        Begin(TempFocusId);
    }
    co_return;
}

void StageProcess::End() {
    if (!IsCurrent()) {
        return;
    }
    UI->FadeOut();
    UI->OnClickCallBack = nullptr;
    // The UI stays active until the fade is over, or it would vanish at once.
    UI->OnAnimationEnd().Add(Bind(this, &StageProcess::DisableUI));
}

void StageProcess::DisableUI() {
    UI->Owner().SetActive(false);
}

void StageProcess::OnStageSelect(QuestDto quest) {
    if (!IsCurrent()) {
        return;
    }
    // Disconnected before the jump, so a second tap cannot choose another quest.
    UI->OnClickCallBack = nullptr;
    MapScene::Instance()->JumpQuest(std::make_shared<QuestDto>(std::move(quest)));
}

} // namespace Tamsel::Map
