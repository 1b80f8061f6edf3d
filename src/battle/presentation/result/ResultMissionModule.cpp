/*
 * Shows the missions of a quest and the items earned by them. Ready splits the rewards into those
 * for cleared missions and the one for completing them, and Open plays an animator state for each
 * group that is not empty. Every state goes through Step, which a skip can cut short. The rewards
 * are let go once the closing animation has ended.
 */
#include "battle/presentation/result/ResultMissionModule.h"

#include "battle/presentation/result/ResultData.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestRows.h"
#include "ui/details/UIMissionDetail.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(ResultMissionModule) {
    FIELDS(MissionPanel, _animator);
    OPTIONAL_FIELDS(_rewordItems, _completeItem);
}

void ResultMissionModule::Ready(const std::shared_ptr<const IResultDto>& data) {
    if (!data) {
        return;
    }
    const Row<RefQuestMaster> quest = data->Quest();
    _fixParty = quest && quest->PartyId > 0;
    _rewords.clear();
    _complete.reset();
    const auto missions = data->MissionDto();
    _missionEnable = static_cast<bool>(missions);
    if (!missions) {
        return;
    }
    // Stops at the shorter of the two lists: three results with two panels fill two.
    for (size_t i = 0; i < missions->QuestMissionResults.size() && i < MissionPanel.size(); ++i) {
        if (MissionPanel[i]) {
            MissionPanel[i]->SetMissionDto(&missions->QuestMissionResults[i]);
        }
    }
    for (const QuestRewardDto& reward : missions->QuestRewardDto) {
        const RewordItem item{{reward.ItemCategory, reward.ItemId}, reward.Count};
        // Only one completion reward is kept, the last if there are several. Rewards of other
        // types are not shown.
        if (reward.QuestRewardType == QuestRewardType::MissionComplete) {
            _complete = item;
        } else if (reward.QuestRewardType == QuestRewardType::MissionClear) {
            _rewords.push_back(item);
        }
    }
}

Routine ResultMissionModule::Step(std::string state) {
    // Reset for each step, so a skip ends just the step that is playing and the next one starts
    // normally.
    skiped = false;
    _animator->Play(state, 0.0f);
    co_await Until([this] { return !_animator->IsPlaying() || skiped; });
    // Puts a skipped state at its end picture, which then stays for a short moment before the next
    // step.
    _animator->SetLastFrame(state);
    if (skiped) {
        co_await Seconds(0.05f);
    }
}

Routine ResultMissionModule::Open() {
    co_await Step("In");
    if (!_rewords.empty()) {
        for (size_t k = 0; k < _rewordItems.size(); ++k) {
            UIItemIconCommonCtrl& holder = _rewordItems[k];
            holder.Ready();
            // Holders beyond the number of rewards are hidden.
            holder.SetActive(k < _rewords.size());
            if (k < _rewords.size()) {
                holder.SetItemID(_rewords[k].Id);
                holder.SetNum(_rewords[k].Num);
            }
        }
        // The state is chosen by the number of rewards, so two play "Reword2"; the animator needs
        // a state for each count that can occur.
        co_await Step(Format("Reword{0}", static_cast<int>(_rewords.size())));
    }
    if (_complete) {
        _completeItem.Ready();
        _completeItem.SetItemID(_complete->Id);
        _completeItem.SetNum(_complete->Num);
        co_await Step("Complete");
    }
}

void ResultMissionModule::Dispose() {
    for (UIItemIconCommonCtrl& holder : _rewordItems) {
        holder.Dispose();
    }
    _completeItem.Dispose();
    _rewords.clear();
    _complete.reset();
}

void ResultMissionModule::Close() {
    _animator->Play("Out", 0.0f);
    // Disposing waits for the end of Out, so the items stay visible while it plays.
    _animator->OnAnimationEnd().Add([this] {
        Dispose();
        Owner().SetActive(false);
    });
}

// Covers a module that is destroyed before Out has ended or without Close.
void ResultMissionModule::WhenDestroyed() {
    Dispose();
}

} // namespace Tamsel::Battle::Presentation
