#pragma once

#include "masterdata/icons/ItemIconCtrl.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/Rows.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel {
class UIItemIcon;
} // namespace Tamsel

namespace Tamsel::Map {

/// Whether the quest panels show their quests or their side goals.
ENUM(DispQuestDetail, int32_t, QuestInfo, MissionInfo);

/// The new, clear and complete marks of a quest.
struct MissionStateImage {
    Ref<Image> _newImage;
    Ref<Image> _clearImage;
    Ref<Image> _completeImage;

    void SetImageEnable(bool isNew, bool isClear, bool isComplete) const;

    RECORD(MissionStateImage);
    template <class Description> static void Refine(Description& type) {
        OPTIONAL_FIELDS(_newImage, _clearImage, _completeImage);
    }
};

/// What the three kinds of quest window share: the first-clear reward, the mark of a reward taken, the name and the
/// quest's state.
class MissionWindowDescriptorBase : public AnimatorCtrl {
    DESCRIBED(MissionWindowDescriptorBase, AnimatorCtrl);

public:
    void InitState(ProgressStatus status);
    void SetMissionName(const std::string& name);
    void SetRewardItem(const Row<ClearRwardMaster>& reward);

    /// Shown once the quest is complete.
    virtual void SetGetImage(ProgressStatus status);

protected:
    void ShowGetImage(bool shown);

    Ref<UIItemIcon> _rewardItem;
    Ref<Image> _getImage;
    Ref<Text> _missionName;
    MissionStateImage _missionStateImage;
};

/// A story's window: its reward is taken once the story is clear.
class StoryWindowDescriptor final : public MissionWindowDescriptorBase {
    DESCRIBED(StoryWindowDescriptor, MissionWindowDescriptorBase);

public:
    void SetGetImage(ProgressStatus status) override;
};

/// The window of a quest of a map for several players, named by its difficulty.
class DifficultyWindowDescriptor final : public MissionWindowDescriptorBase {
    DESCRIBED(DifficultyWindowDescriptor, MissionWindowDescriptorBase);

public:
    void SetGetImage(ProgressStatus status) override;
    void SetDifficulty(const std::string& text);

private:
    Ref<Text> _difficultyText;
};

/// One side goal's line: its text and its ball, lit once it is met.
struct MissionInformation {
    Ref<Text> _missionText;
    Ref<Image> _missionBall;
    Ref<Image> _missionBallDetail;

    void SetClearFlg(bool clear) const;
    void SetText(const std::string& text) const;

    RECORD(MissionInformation);
    template <class Description> static void Refine(Description& type) {
        OPTIONAL_FIELDS(_missionText, _missionBall, _missionBallDetail);
    }
};

/// A battle quest's window: reward, side goals, and what it takes to unlock it.
class QuestWindowDescriptor final : public MissionWindowDescriptorBase {
    DESCRIBED(QuestWindowDescriptor, MissionWindowDescriptorBase);

public:
    void SetConditions(bool isLocked, bool isBlock);

    /// The item that unlocks the quest, how many it takes and how many the player has.
    void SetOpenConditions(const Row<OpenItemMaster>& row);

    /// A locked quest that no item opens shows why.
    void SetLockConditions(const std::string& message);

    void SetMissionClearFlg(int line, bool clear);
    void SetMissionString(int line, const std::string& text);
    void ChangeDetail(DispQuestDetail detail);

    int MissionLines() const { return static_cast<int>(_missionInformation.size()); }

private:
    Ref<Node> _missionObject;
    Ref<Node> _missionDetailObject;
    std::vector<MissionInformation> _missionInformation;
    Ref<Image> _conditions;
    Ref<Node> _openItemBase;
    ItemIconCtrl _ticketItemImage;
    Ref<Text> _ticketName;
    Ref<Text> _ticketNum;
    Ref<Text> _ticketHave;
    Ref<Text> _LockMessage;
};

} // namespace Tamsel::Map
