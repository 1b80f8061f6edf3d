#pragma once

#include "masterdata/dto/QuestDtos.h"
#include "masterdata/icons/ItemIconCtrl.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/icons/Marks.h"
#include "ui/text/UITextCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel::Map {
class QuestData;
} // namespace Tamsel::Map

namespace Tamsel::TeamBuild {

/// A quest's missions with their rewards, and the reward for completing them all.
class MissionDetailCtrl final : public Component {
    DESCRIBED(MissionDetailCtrl, Component);

public:
    /// One row: the achieved mark, the message, and the reward's icon and count.
    struct MissionCtrl {
        Ref<Node> _marker;
        Ref<Text> _text;
        ItemIconCtrl _icon;
        Ref<Text> _num;

        void SetDetail(const QuestMissionResult& result);
        void SetReward(const QuestRewardDto& reward);
        void SetIcon(const ItemID& item);
        void SetMarked(bool marked) const;

        /// Shows no reward: no icon and no count.
        void ClearReward();
        void Dispose();

        RECORD(MissionCtrl, _marker, _text, _icon, _num);
    };

    void SetQuest(const std::shared_ptr<const Map::QuestData>& quest);
    void Dispose();

    const std::vector<MissionCtrl>& Missions() const { return _missions; }
    const MissionCtrl& Complete() const { return _complete; }

private:
    void WhenDestroyed() override { Dispose(); }

    MissionCtrl _complete;
    std::vector<MissionCtrl> _missions;
};

/// A quest's element, the combat power it asks for, and its missions.
class QuestDetailCtrl final : public Component {
    DESCRIBED(QuestDetailCtrl, Component);

public:
    void SetQuest(const std::shared_ptr<const Map::QuestData>& quest);

private:
    void WhenDisabled() override;

    Ref<MissionDetailCtrl> _missionDetail;
    UIAttributeCtrl _attributeCtrl;
    UITextCtrl _enoughCombat;
};

ENUM(EMultiplaySelectResult, int32_t, Cancel, Solo, Multi_RoomCreate, Multi_RoomSearch, Multi_DirectIN);

/// How to play a quest: alone, or one of three ways with others. The screen that opens it acts on the result.
class MultiplaySelectMenu final : public Component {
    DESCRIBED(MultiplaySelectMenu, Component);

public:
    struct SelectBtn {
        EMultiplaySelectResult _result = EMultiplaySelectResult::Cancel;
        UIButtonCtrl _btn;

        RECORD(SelectBtn, _result, _btn);
    };

    void On() { Owner().SetActive(true); }
    void Off() { Owner().SetActive(false); }

    Action<EMultiplaySelectResult> OnResult;

private:
    void WhenCreated() override;

    std::vector<SelectBtn> _btns;
    UIButtonCtrl _close;
};

} // namespace Tamsel::TeamBuild
