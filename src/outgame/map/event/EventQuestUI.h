#pragma once

#include "masterdata/dto/QuestDtos.h"
#include "outgame/map/classic/QuestWindows.h"
#include "ui/lists/UISImpleScrollViewCtrl.h"
#include "ui/windows/IQuestChoices.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
} // namespace Tamsel

namespace Tamsel::Map::Event {

using EventQuestList = UISImpleScrollViewCtrl<QuestDto>;

/// The quests of one stage. The event map lists them so, and so does the information window that asks for a quest.
class EventQuestUI : public Component, public IQuestChoices {
    DESCRIBED(EventQuestUI, Component);

public:
    Action<QuestDto> OnSelected;
    Engine::Event<Map::DispQuestDetail> onChangeDetail;
    Action<bool> OnVisible;

    /// One node for the quest, showing the detail that the list shows now.
    void Add(const QuestDto& quest) override;
    /// Says so where a stage has no quests.
    void SetExistQuest(bool exist) override;
    void SetOnSelected(Action<QuestDto> selected) override { OnSelected = std::move(selected); }
    /// Back to the quests' information.
    void Begin();
    void Clear();
    void Dispose() override;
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
