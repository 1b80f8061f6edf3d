#pragma once

#include "masterdata/dto/QuestDtos.h"
#include "outgame/map/classic/QuestWindows.h"
#include "ui/lists/UISImpleScrollViewCtrl.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
} // namespace Tamsel

namespace Tamsel::Map::Event {

using EventQuestList = UISImpleScrollViewCtrl<QuestDto>;

/// The quests of one stage. The event map lists them so, and so does the information window that asks for a quest.
class EventQuestUI : public Component {
    DESCRIBED(EventQuestUI, Component);

public:
    Action<QuestDto> OnSelected;
    Engine::Event<Map::DispQuestDetail> onChangeDetail;
    Action<bool> OnVisible;

    /// One node for the quest, showing the detail that the list shows now.
    void Add(const QuestDto& quest);
    /// Says so where a stage has no quests.
    void SetExistQuest(bool exist);
    /// Back to the quests' information.
    void Begin();
    void Clear();
    void Dispose();
    void Out();

    Map::DispQuestDetail Detail() const { return _dispQuestDetail; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void OnSelectedHandler(QuestDto quest);
    void SwitchDetail();

    EventQuestList _iconList;
    Ref<Node> _notExistText;
    Ref<Button> _changeButton;
    std::vector<Ref<AnimatorCtrl>> _buffer;
    Map::DispQuestDetail _dispQuestDetail = Map::DispQuestDetail::QuestInfo;
};

} // namespace Tamsel::Map::Event
