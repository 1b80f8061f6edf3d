#pragma once

#include "outgame/events/entrance/EventItemDispCtrl.h"
#include "outgame/map/model/QuestData.h"
#include "ui/icons/items/UIItemIconCommonCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel::TeamBuild {
class MissionDetailCtrl;
} // namespace Tamsel::TeamBuild

namespace Tamsel::Events {

/// A quest of an event as a card: its map, stage and name, its goals, its rewards and what opens it.
class TermEventQuestDisp : public Component {
    DESCRIBED(TermEventQuestDisp, Component);

public:
    virtual void SetData(std::shared_ptr<Map::QuestData> quest);
    const std::shared_ptr<Map::QuestData>& Data() const { return _quest; }
    virtual void Dispose();

    int Id = 0;

protected:
    void WhenDestroyed() override { Dispose(); }

private:
    Ref<Text> _mapId;
    Ref<Text> _mapName;
    Ref<Text> _mapSubName;
    Ref<Text> _stageId;
    Ref<Text> _stageName;
    Ref<Text> _questId;
    Ref<Text> _questName;
    Ref<TeamBuild::MissionDetailCtrl> _mission;
    std::optional<UIItemIconCommonCtrl> _completeReword;
    std::optional<UIItemIconCommonCtrl> _clearReword;
    Ref<Node> _completeDisp;
    Ref<Node> _clearRewordGetDisp;
    Ref<Node> _clearDisp;
    std::optional<EventItemDispCtrl> _useItem;
    std::shared_ptr<Map::QuestData> _quest;
};

/// Shows the objects of one key among a floor's decorations.
class TowerMapDecoration : public Component {
    DESCRIBED(TowerMapDecoration, Component);

public:
    struct Decorate {
        std::string _key;
        std::vector<Ref<Node>> _object;

        RECORD(Decorate, _key, _object);
    };

    void SetDecoration(const std::string& key);

private:
    std::vector<Decorate> decorates;
};

/// A floor of the tower: its quest card, where the guide stands on it, and its number.
class TowerMapFloor : public TermEventQuestDisp {
    DESCRIBED(TowerMapFloor, TermEventQuestDisp);

public:
    const Ref<Node>& AnchorSDCharacter() const { return _anchorSDCharacter; }
    Ref<TowerMapDecoration> Decoration() const { return GetComponent<TowerMapDecoration>(); }
    void SetSortingOrder(int order);
    void SetFloorLabel(const std::string& text);

private:
    Ref<Node> _anchorSDCharacter;
    Ref<Node> _group;
    Ref<Text> _floor;
};

} // namespace Tamsel::Events
