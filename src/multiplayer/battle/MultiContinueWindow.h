#pragma once

#include "Prelude.h"
#include "masterdata/icons/ItemIconCtrl.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/Rows.h"
#include "ui/buttons/UIButtonCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

class IIconRequestBase;
class ItemID;
class UIButtonObj;
} // namespace Tamsel

namespace Tamsel::Entities {
struct PlayerInfo;
}

namespace Tamsel::Message {
struct RankingResponse;
}

namespace Tamsel::Multi {

/// The pages of the continue window: waiting for the free continue, the free continue on offer, the two
/// confirmations and the ranking.
ENUM(MultiContinueStep, int32_t, Normal, EnableFreeContinue, RetireConfirm, ContinueConfirm, Ranking);

/// One page of the continue window: the nodes it shows and the common text of its title.
struct DispStep {
    MultiContinueStep Step = MultiContinueStep::Normal;
    std::vector<Ref<Node>> gameObjects;
    std::string NameKey;

    void Disp(bool shown) const;

    RECORD(DispStep, Step, gameObjects, NameKey);
};

/// The items that a paid continue costs, beside those the player owns.
struct ItemDisp {
    Ref<Text> _use;
    Ref<Text> _have;
    Ref<Text> _result;
    std::vector<ItemIconCtrl> _icons;
    Ref<Text> _useText;
    std::shared_ptr<IIconRequestBase> IconLoader;

    void Apply(const ItemID& item, int needed);
    void Dispose();

    RECORD(ItemDisp, _use, _have, _result, _icons, _useText);
};

/// What the continue window offers after the party has fallen in a shared battle: to continue at once for items, for
/// free once its time has come, to retire after a second press, to go home, or to look at the ranking.
class MultiContinueContents : public Component {
    DESCRIBED(MultiContinueContents, Component);

public:
    NESTED_ENUM(Result, int32_t, None, Home, Retire, Continue, FreeContinue);
    using Step = MultiContinueStep;

    /// `freeContinue` is in seconds since the start, as the event manager's continue time. The continue costs what the
    /// continuity row of `quest` asks, or of the battle's quest without one.
    void Ready(float freeContinue, Row<RefQuestMaster> quest = nullptr);

    Result Deside() const { return _deside; }
    const DispStep* StepNow() const { return _stepNow; }
    bool InvalidContinue() const { return _invalidContinue; }

    /// Gets the title of each page shown.
    Action<std::string> OnTitleNameChange;

    void StepOn(Step step);

    /// Shows the own rank and contribution from a ranking that lists players.
    void OnRankingUpdate(const Message::RankingResponse& ranking);

    const Ref<UIButtonObj>& HomeBtn() const { return _homeBtn; }
    const Ref<UIButtonObj>& RetireBtn() const { return _retireBtn; }
    const Ref<UIButtonObj>& ContinueBtn() const { return _continueBtn; }
    const Ref<UIButtonObj>& YesBtn() const { return _yesBtn; }
    const Ref<UIButtonObj>& NoBtn() const { return _noBtn; }

protected:
    void WhenCreated() override;
    void EachFrame() override;
    void WhenDestroyed() override;

private:
    void ApplyMyRank(const Entities::PlayerInfo* own, int players);
    void Choose(Result result);
    static float Now();

    Ref<Text> _freeCounter;
    Ref<Text> _contribution;
    Ref<Text> _ranking;
    ItemDisp _itemDisp;
    std::vector<DispStep> _dispSets;
    UIButtonCtrl _btnRanking;
    Ref<Node> _continueAnchor;
    Ref<Node> _yesAnchor;
    Ref<Node> _noAnchor;
    Ref<Node> _retireAnchor;
    Ref<Node> _homeAnchor;

    Ref<UIButtonObj> _homeBtn;
    Ref<UIButtonObj> _retireBtn;
    Ref<UIButtonObj> _continueBtn;
    Ref<UIButtonObj> _yesBtn;
    Ref<UIButtonObj> _noBtn;
    const DispStep* _stepNow = nullptr;
    float _freeContinue = 0;
    std::string _builder;
    Result _deside = Result::None;
    bool _invalidContinue = false;
    Subscription _rankingUpdated;
};

/// Runs the continue window in the common information window and reports the one choice made there.
class MultiContinueWindow : public Component {
    DESCRIBED(MultiContinueWindow, Component);

public:
    Action<MultiContinueContents::Result> OnResult;

    void PlayIn(float continueTime);

    /// The quest whose continue is offered; the battle's when none is set.
    Row<RefQuestMaster> Quest;
    /// Closes without reporting, as at the battle's end.
    void PlayOut();
    bool Busy() const { return static_cast<bool>(_thread); }

    /// The content shown, while the window runs.
    const Ref<MultiContinueContents>& Contents() const { return _contents; }

protected:
    void WhenDestroyed() override { OnResult = {}; }

private:
    Routine ProcMenu(float continueTime);

    Ref<MultiContinueContents> _prefab;
    Ref<MultiContinueContents> _contents;
    RoutineHandle _thread;
};

} // namespace Tamsel::Multi
