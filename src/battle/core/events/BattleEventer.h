#pragma once

#include "Prelude.h"
#include "battle/core/events/FocusFrame.h"
#include "battle/core/resources/BattleResources.h"
#include "engine/assets/TextAsset.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/quest/WaveRows.h"
#include "masterdata/table/Rows.h"

#include <memory>

namespace Tamsel {
class UIMoviePlayCtrl;
} // namespace Tamsel

namespace Tamsel::Battle::Presentation {
class BattleUIPartyMenber;
} // namespace Tamsel::Battle::Presentation

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle {

class BattleEventSequenceCtrl;
class BattleManager;
class BattleEventBalloon;

/// The running battle script and the screen pieces that its nodes drive: a dimming screen, a focus frame over what the
/// player should tap, a talk balloon, an overlay, a movie player. It relays the battle's moments to the script, and
/// can hold the turn flow while the script's sequence lock is set.
class BattleEventer final : public Component {
    DESCRIBED(BattleEventer, Component);

public:
    static constexpr char FilePathFormat[] = "Battle/Event/{}.script.txt";

    /// Loads the graph on the first call, then starts it; a later call restarts the first graph.
    void Play(const std::string& text);

    /// Empties the queue of forced panel colours.
    void Clear();

    /// Appends colours, one letter a panel; line breaks and spaces are left out.
    void AddPanels(const std::string& panels);

    /// The next forced colour, or None once the queue is used up.
    Tamsel::Element PickElement();

    /// A movie plays, the sequence lock holds or the overlay is shown.
    bool Busy() const;

    bool SequenceLock = false;

    const Ref<BattleEventBalloon>& Balloon() const { return _balloon; }
    const Ref<UIMoviePlayCtrl>& Movie() const { return _movie; }
    const std::shared_ptr<BattleEventSequenceCtrl>& Graph() const { return _event; }

    /// Showing it closes the HUD's open window; hiding it takes the balloon and the frame away too.
    void SetEventUIDisplay(bool show);

    void EnableScreen(float alpha);
    void DisableScreen();

    /// Frames a UI object found by tag and name, without waiting for a tap.
    void FocusOn(const std::string& tag, const std::string& name, bool frameDisp);
    void FocusOff();

    // Each of these frames a target, waits for the player to tap it and hides the frame again.

    /// The board panel at that cell; the battle then gets a release there. Nothing without a panel.
    Routine WaitTapPanel(Vec2 location);

    /// Any panel; a tap where the battle takes none is ignored.
    Routine WaitTapBoard();

    /// The current member's skill; its confirmation then opens.
    Routine WaitTapMember();

    /// The fever button; the battle is then asked for a fever.
    Routine WaitTapFever();
    Routine WaitTap(std::string tag, std::string name);
    Routine WaitTap(Ref<Node> target);

    /// The HUD's icon of the member, or null.
    static Ref<Presentation::BattleUIPartyMenber> MemberIcon(const std::shared_ptr<Party::PartyMember>& member);

    Routine PlayMovie(std::string name);

    /// The application's Yes/No dialog, which cannot be cancelled.
    static Routine ShowDialogYN(std::string title, std::string msg, Action<bool> result);

    // The battle's moments, raised by the runner's hooks.
    Event<> OnRoundStart;
    Event<> OnRoundEnd;
    Event<> OnNextTap;
    Event<> OnEndAct;
    Event<> OnEnemyEnd;
    Event<> OnWin;

    /// Raised once when the graph has ended.
    Subscription AddScriptEnd(Action<> handler) { return _onScriptEnd.Add(std::move(handler)); }
    void RemoveScriptEnd(const Action<>& handler) { _onScriptEnd.Remove(handler); }

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    Routine Proc();

    /// Frames the target, waits until `accept` takes a tap on the frame, and hides the frame.
    Routine WaitFramedTap(Ref<Node> target, Function<bool()> accept);

    Ref<FocusFrame> _focusIcon;
    EventScreenCtrl _screen;
    Ref<BattleEventBalloon> _balloon;
    Ref<Node> _eventUI;
    Ref<UIMoviePlayCtrl> _movie;
    Ref<Node> _boardFocus;

    Event<> _onScriptEnd;
    std::shared_ptr<BattleEventSequenceCtrl> _event;
    RoutineHandle _proc;
    std::string _panelStack;
    int _panelPicks = 0;
};

/// The battle's script runner, owned by the turn flow: finds and loads the quest's script and its screen layer, and
/// runs the battle's moments through it. Without a script every hook ends at once.
class BattleEventerCtrl final : public Trackable {
public:
    static constexpr char EventerPath[] = "Battle/BattleEventer.prefab";

    ~BattleEventerCtrl() override;

    /// The battle-event row of the battle's quest, if it has one.
    static Row<BattleEventMaster> FindEvent(const BattleManager& manager);

    /// Starts loading the script of that name, then its runner.
    void LoadEvent(const std::string& name);

    /// The load has finished, with or without a script.
    bool Loaded() const;
    bool Enable() const { return static_cast<bool>(Eventer); }
    bool Busy() const;
    bool SequenceLock() const;

    /// The next forced colour of a new panel, or None.
    Tamsel::Element PickElement();

    Routine NotifyBeginRound();
    Routine NotifyEndRound();
    Routine NotifyEnemyEnd();
    Routine NotifyWin();
    Routine NotifyEndAct();
    Routine NotifyNextTap();
    Routine NotifyFever();
    Routine WaitSequenceLock();

    /// Destroys the runner.
    void Dispose();

    Ref<BattleEventer> Eventer;

private:
    void OnTextLoaded(const AssetHandle<TextAsset>& text);
    void OnEventerLoaded(const Ref<BattleEventer>& eventer);
    Routine HoldWhileLocked();
    void Unload();

    std::shared_ptr<ABResData<BattleEventer>> _eventerAB = std::make_shared<ABResData<BattleEventer>>();
    std::shared_ptr<ABResData<TextAsset>> _textAB = std::make_shared<ABResData<TextAsset>>();
    std::string _text;
    bool _loaded = false;
    Subscription _scriptEnd;
};

} // namespace Tamsel::Battle
