#pragma once

#include "outgame/map/classic/QuestWindows.h"
#include "outgame/map/model/QuestData.h"
#include "util/input/EventTriggerCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel::Map {

/// One panel of the quest drum, which builds the window for its quest: a story's, a battle's, or that of a quest for
/// several players.
class QuestSelectNode : public Component {
    DESCRIBED(QuestSelectNode, Component);

public:
    /// Shown exactly when it has a quest.
    void SetQuest(std::shared_ptr<QuestData> quest);

    int ID() const { return _id; }
    void SetID(int id) { _id = id; }
    void SetScale(float scale);
    void SetPosition(Vec2 position);
    void SetCloseMsg(const std::string& text);

    /// Bound to the panel's tap area on first use.
    EventTriggerCtrl& TapCtrl();

    void SetMissionClear(int line, bool clear);
    void SetMissionString(int line, const std::string& text);
    void ChangeQuestDetail(DispQuestDetail detail);

    const Ref<QuestWindowDescriptor>& QuestWindow() const { return _quest; }
    const Ref<StoryWindowDescriptor>& StoryWindow() const { return _story; }
    const Ref<DifficultyWindowDescriptor>& DifficultyWindow() const { return _difficulty; }
    const std::shared_ptr<QuestData>& Quest() const { return _questData; }

private:
    /// What a plain quest asks before it opens: an item that opens it, with the blind while the player lacks it, or
    /// the server's message.
    void ShowConditions(const QuestData& quest);
    template <class Window> Ref<Window> MakeWindow(const Ref<Window>& prefab, Ref<Node>& object);

    Ref<StoryWindowDescriptor> _storyPrefab;
    Ref<QuestWindowDescriptor> _questPrefab;
    Ref<DifficultyWindowDescriptor> _difficultyPrefab;
    Ref<Node> _panelParent;
    Ref<Node> _tapArea;
    Ref<Node> _blind;
    Ref<Text> _closeMsg;

    Ref<Node> _storyObject;
    Ref<StoryWindowDescriptor> _story;
    Ref<Node> _questObject;
    Ref<QuestWindowDescriptor> _quest;
    Ref<Node> _difficultyObject;
    Ref<DifficultyWindowDescriptor> _difficulty;
    std::shared_ptr<QuestData> _questData;
    int _id = 0;
    std::optional<EventTriggerCtrl> _tapCtrl;
};

} // namespace Tamsel::Map
