/*
 * Loads, runs and ends the script of one battle. BattleEventerCtrl loads the script text, then the
 * runner, puts a copy of the runner in the scene and plays the text on it. The runner,
 * BattleEventer, owns the graph and offers its nodes the focus frame, screen, movie, dialog and
 * panel letters. The Notify routines raise the runner's events and then hold their caller while
 * SequenceLock is set. Once the graph stops playing, the script-end callback destroys the runner
 * and unloads both assets.
 */
#include "battle/core/events/BattleEventer.h"

#include "app/main/GameMainManager.h"
#include "battle/core/events/BattleEventBalloon.h"
#include "battle/core/events/BattleEventSequenceCtrl.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/flow/BattleSceneFlow.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/scene/BattleScene.h"
#include "battle/core/score/BattleScore.h"
#include "battle/presentation/hud/BattleUI.h"
#include "battle/presentation/hud/BattleUIParty.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestRows.h"
#include "ui/movie/UIMoviePlayCtrl.h"
#include "util/extensions/StringEx.h"

namespace Tamsel::Battle {
namespace {

/// The side of the square that frames one panel, in screen units.
constexpr float PanelFrameSize = 100;

// Only these lower-case letters count. Any other character, 'R' included, gives None but still
// takes up a place in the panel stack.
Tamsel::Element ElementOfLetter(char letter) {
    switch (letter) {
    case 'r':
        return Tamsel::Element::Red;
    case 'b':
        return Tamsel::Element::Blue;
    case 'g':
        return Tamsel::Element::Green;
    case 'y':
        return Tamsel::Element::Yerrow;
    case 'h':
        return Tamsel::Element::Heal;
    default:
        return Tamsel::Element::None;
    }
}

} // namespace

DESCRIBE(BattleEventer) {
    FIELDS(_focusIcon, _screen, _balloon, _boardFocus);
    // A runner may come without these two, so each use of them in this code tests for null first.
    OPTIONAL_FIELDS(_eventUI, _movie);
}

void BattleEventer::WhenCreated() {
    if (_focusIcon) {
        _focusIcon->Init();
    }
    _screen.Init();
}

// The graph is disposed of before the events are cleared, so its nodes are shut down while the
// runner's events still exist.
void BattleEventer::WhenDestroyed() {
    if (_event) {
        _event->Dispose();
    }
    OnRoundStart.Clear();
    OnRoundEnd.Clear();
    OnNextTap.Clear();
    OnEndAct.Clear();
    OnEnemyEnd.Clear();
    OnWin.Clear();
}

// The text is read only on the first call, which builds the graph. A later call plays that same
// graph again, whatever text it is given.
void BattleEventer::Play(const std::string& text) {
    if (!_event) {
        _event = std::make_shared<BattleEventSequenceCtrl>(Ref<BattleEventer>(this));
        _event->SetSerializable(text);
    }
    // Has to come before the graph plays: afterwards it would wipe panels that the first nodes had
    // already added.
    Clear();
    _event->Play();
    // Stops the watch of an earlier run; otherwise two routines would both report the end of the
    // script.
    _proc.Stop();
    _proc = StartRoutine(Proc());
}

Routine BattleEventer::Proc() {
    // A script that ends at once still ends in a later frame, so that whoever started it can see it run.
    co_await NextFrame();
    co_await While([this] { return _event->Playing(); });
    // Stays the last step, because the handler that BattleEventerCtrl adds destroys this runner.
    _onScriptEnd();
}

// The count of picks is a position in the stack, so the two are reset together.
void BattleEventer::Clear() {
    _panelStack.clear();
    _panelPicks = 0;
}

// Spaces and line breaks only lay out the script text and are dropped: "rr b", a line break and
// "g" add "rrbg". The letters go on the end and the picking position stays, so panels can be added
// while others are still being drawn.
void BattleEventer::AddPanels(const std::string& panels) {
    std::string letters = StringEx::OmitNewLine(panels);
    std::erase(letters, ' ');
    _panelStack += letters;
}

// Takes one letter per call, in order. With "rxb" the calls give Red, None, Blue, and then None
// without moving on. None can therefore mean an unknown letter or an empty stack, and letters
// added later are picked up from where the position stopped.
Tamsel::Element BattleEventer::PickElement() {
    if (_panelPicks >= static_cast<int>(_panelStack.size())) {
        return Tamsel::Element::None;
    }
    return ElementOfLetter(_panelStack[static_cast<size_t>(_panelPicks++)]);
}

// Any one of the three is enough. SequenceLock counts even with nothing on the screen, and a
// missing movie or event UI never counts.
bool BattleEventer::Busy() const {
    return (_movie && _movie->IsPlaying()) || SequenceLock || (_eventUI && _eventUI->ActiveInHierarchy());
}

void BattleEventer::SetEventUIDisplay(bool show) {
    if (_eventUI) {
        _eventUI->SetActive(show);
    }
    if (show) {
        if (const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance()) {
            facade->CloseOverwrapWindow();
        }
        // Showing does not bring back the balloon or the focus icon that hiding switched off; the
        // focus methods activate the icon themselves.
        return;
    }
    if (_balloon) {
        _balloon->Owner().SetActive(false);
    }
    if (_focusIcon) {
        _focusIcon->Owner().SetActive(false);
    }
}

// Also switches the movie off, so PlayMovie calls this before it starts the movie and not after.
void BattleEventer::EnableScreen(float alpha) {
    _screen.SetActive(true);
    if (_movie) {
        _movie->Owner().SetActive(false);
    }
    _screen.SetAlpha(alpha);
}

// Differs from EnableScreen(0), which leaves the screen active at alpha 0.
void BattleEventer::DisableScreen() {
    _screen.SetActive(false);
}

// Only points at something: it waits for no tap and returns at once. The icon stays until
// FocusOff, or until the event UI is hidden.
void BattleEventer::FocusOn(const std::string& tag, const std::string& name, bool frameDisp) {
    _focusIcon->Owner().SetActive(true);
    _focusIcon->Init();
    _focusIcon->SetTapDisp(false);
    _focusIcon->Show(tag, name, frameDisp);
}

void BattleEventer::FocusOff() {
    _focusIcon->Hide();
}

// The shared wait behind most of the tap methods. Without accept the first tap ends it. With
// accept, a tap that it turns down leaves both listener and frame in place, so the player can tap
// again.
Routine BattleEventer::WaitFramedTap(Ref<Node> target, Function<bool()> accept) {
    if (!target) {
        // The script names something that is not on the screen: the player could never tap it, so it counts as tapped.
        Log::Error("a battle script waits for a tap on something that is not there; it goes on");
        co_return;
    }
    _focusIcon->Owner().SetActive(true);
    _focusIcon->Init();
    _focusIcon->SetTapDisp(true);
    _focusIcon->Show(target, true);
    // The listener captures a copy of this flag, and the copies share one state, so setting it
    // there wakes the wait below.
    const Flag tapped;
    _focusIcon->SetListener(Bind(this, [this, tapped, accept] {
        if (!accept || accept()) {
            _focusIcon->SetListener(nullptr);
            tapped.Set();
        }
    }));
    co_await Until(tapped);
    _focusIcon->Hide();
}

// The coordinates are cut to whole numbers for the lookup, so (2.9, 1) asks for the panel at 2, 1.
// With no panel there, the wait ends at once.
Routine BattleEventer::WaitTapPanel(Vec2 location) {
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    const Ref<Puzzle::PanelBase> panel =
        facade ? facade->GetPanel(static_cast<int>(location.x), static_cast<int>(location.y)) : nullptr;
    if (!panel) {
        co_return;
    }
    _focusIcon->Owner().SetActive(true);
    _focusIcon->Init();
    _focusIcon->SetTapDisp(true);
    _focusIcon->Show(PanelOnScreen(*panel), Vec2(PanelFrameSize, PanelFrameSize));
    const Flag tapped;
    _focusIcon->SetListener(Bind(this, [this, tapped] {
        _focusIcon->SetListener(nullptr);
        tapped.Set();
    }));
    co_await Until(tapped);
    _focusIcon->Hide();
    // The wait can last as long as the player likes, so both references are tested again. The
    // location is read only now, so the tap goes to where the panel is at this moment.
    if (panel && facade) {
        facade->EnqueueTapEvent(panel->Location(), TapInfoType::Up);
    }
}

Routine BattleEventer::WaitTapBoard() {
    // The tap is passed to the board inside accept, so a refusal, or a missing facade, keeps the
    // frame up.
    co_await WaitFramedTap(_boardFocus, [] {
        const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
        return facade && facade->EnqueueMouseTapEvent();
    });
}

// Ends at once when there is no manager, no rotation member or no icon for that member, so the
// script is not left waiting for an icon that cannot be framed.
Routine BattleEventer::WaitTapMember() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (!manager || !manager->RotationMember()) {
        co_return;
    }
    const Ref<Presentation::BattleUIPartyMenber> icon = MemberIcon(manager->RotationMember());
    if (!icon) {
        co_return;
    }
    co_await WaitFramedTap(icon->SkillTapArea(), nullptr);
    if (const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance()) {
        flow->EventOpenSkillConfirm(manager->RotationMember());
    }
}

Ref<Presentation::BattleUIPartyMenber> BattleEventer::MemberIcon(const std::shared_ptr<Party::PartyMember>& member) {
    if (!member) {
        return nullptr;
    }
    for (const Ref<Presentation::BattleUI>& ui : Scenes::FindComponents<Presentation::BattleUI>()) {
        if (ui && ui->Party()) {
            // The first BattleUI with a party decides, even if it has no icon for this member;
            // later ones are not asked.
            return ui->Party()->Item(member);
        }
    }
    return nullptr;
}

Routine BattleEventer::WaitTapFever() {
    // The battle takes a fever only while its input is open. The frame waits for that, unless the script itself holds
    // the battle, and a tap that the battle still refuses leaves the frame up, so the script never goes on as though
    // the fever had started. With the gauge not full there is nothing to start, and the tap ends the wait as it is.
    co_await Until([this] {
        const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance();
        return SequenceLock || !flow || flow->UILock == BattleSceneFlow::EUILock::None;
    });
    // The button is looked up only after the input has opened. If it is not found, WaitFramedTap
    // logs that and the script goes on.
    co_await WaitFramedTap(FocusFrame::FindObjectFromTag("Tutorial", "FeverButton"), [] {
        const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance();
        const Ref<BattleManager> manager = BattleManager::Instance();
        // The order matters: EventStartFever runs only when flow and manager exist and the gauge
        // is full. With a full gauge its result decides: false leaves the frame up, true ends the
        // wait.
        return !flow || !manager || !manager->Score()->ReadyFever() || flow->EventStartFever();
    });
}

// The strings are taken by value because a coroutine keeps its parameters across its waits, and a
// reference could outlive the caller's string.
Routine BattleEventer::WaitTap(std::string tag, std::string name) {
    co_await WaitFramedTap(FocusFrame::FindObjectFromTag(tag, name), nullptr);
}

Routine BattleEventer::WaitTap(Ref<Node> target) {
    co_await WaitFramedTap(std::move(target), nullptr);
}

Routine BattleEventer::PlayMovie(std::string name) {
    if (!_movie) {
        co_return;
    }
    EnableScreen(_movie->ScreenAlpha());
    const Flag finished;
    // Added before Play, so that an end raised at once is not missed, which would leave the wait
    // below hanging.
    const Subscription ended = _movie->OnAnimationEnd().Add(finished.Setter());
    _movie->Play(name);
    co_await Until(finished);
    ended.Dispose();
    // Switches the movie off and leaves the screen active but clear; DisableScreen is what turns
    // it off.
    EnableScreen(0);
}

Routine BattleEventer::ShowDialogYN(std::string title, std::string msg, Action<bool> result) {
    // Without a main manager no dialog is shown and result is not called from here.
    if (const Ref<GameMainManager> main = GameMainManager::Instance()) {
        co_await main->ShowDialogYN(std::move(title), std::move(msg), false, std::move(result));
    }
}

// Group, stage and quest must all match: a row with the right group and stage but another quest is
// passed over. The first match wins, and null means no event for this quest, or no quest data.
Row<BattleEventMaster> BattleEventerCtrl::FindEvent(const BattleManager& manager) {
    const auto quests = MasterManager::Current().QuestMasterItems;
    if (!quests || !manager.Quest) {
        return nullptr;
    }
    const RefQuestMaster& quest = *manager.Quest;
    const auto found = std::ranges::find_if(quests->Events, [&](const Row<BattleEventMaster>& event) {
        return event && event->GroupId == quest.GroupId && event->StageId == quest.StageId &&
               event->QuestId == quest.QuestId;
    });
    return found == quests->Events.end() ? nullptr : *found;
}

BattleEventerCtrl::~BattleEventerCtrl() {
    Dispose();
}

// Starts a chain of two loads, the text and then the runner. _loaded turns true at the end of the
// chain or at the step that fails, so whoever waits on Loaded is released either way.
void BattleEventerCtrl::LoadEvent(const std::string& name) {
    _loaded = false;
    // Lets go of what an earlier load left in the two handles before they are filled again. On the
    // first load they are still empty.
    Unload();
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (!manager || !manager->AssetBundleLoader) {
        _loaded = true;
        return;
    }
    manager->AssetBundleLoader->Load<TextAsset>(
        fmt::format(BattleEventer::FilePathFormat, name), _textAB,
        Bind(this, [this](AssetHandle<TextAsset> text) { OnTextLoaded(text); }));
}

void BattleEventerCtrl::OnTextLoaded(const AssetHandle<TextAsset>& text) {
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (!text || !manager || !manager->AssetBundleLoader) {
        _loaded = true;
        return;
    }
    // Kept in a member because it is played only when the second load has delivered the runner.
    _text = text->Text();
    manager->AssetBundleLoader->Load<BattleEventer>(
        EventerPath, _eventerAB, Bind(this, [this](AssetHandle<BattleEventer> eventer) { OnEventerLoaded(eventer); }));
}

void BattleEventerCtrl::OnEventerLoaded(const Ref<BattleEventer>& eventer) {
    _loaded = true;
    if (!eventer) {
        return;
    }
    const Ref<BattleScene> scene = BattleScene::Instance();
    // The loaded asset serves as a template and only the copy is played. Without a scene the copy
    // gets no parent.
    Eventer = Instantiate(eventer, scene ? Ref<Node>(&scene->Owner()) : nullptr);
    Eventer->Owner().SetActive(true);
    // Heard before the graph starts, so that a script that ends at once still disposes of its runner.
    _scriptEnd.Dispose();
    _scriptEnd = Eventer->AddScriptEnd(Bind(this, [this] { Dispose(); }));
    Eventer->Play(_text);
}

// True after a failed load as well: it says that loading is over, not that a script is running.
bool BattleEventerCtrl::Loaded() const {
    return _loaded;
}

bool BattleEventerCtrl::Busy() const {
    return Enable() && Eventer->Busy();
}

bool BattleEventerCtrl::SequenceLock() const {
    return Enable() && Eventer->SequenceLock;
}

// None also comes from a runner with no letters left, so the caller cannot tell that from having
// no runner.
Tamsel::Element BattleEventerCtrl::PickElement() {
    return Enable() ? Eventer->PickElement() : Tamsel::Element::None;
}

// Asks through the controller at each test instead of holding on to the runner. If the runner is
// disposed of during the hold, SequenceLock gives false and the hold ends.
Routine BattleEventerCtrl::HoldWhileLocked() {
    co_await While([this] { return SequenceLock(); });
}

// Goes from the event straight to the hold with no frame between, so a handler should set the lock
// during the call itself.
Routine BattleEventerCtrl::NotifyBeginRound() {
    if (Enable()) {
        Eventer->OnRoundStart();
        co_await HoldWhileLocked();
    }
}

Routine BattleEventerCtrl::NotifyEndRound() {
    if (Enable()) {
        Eventer->OnRoundEnd();
        co_await HoldWhileLocked();
    }
}

Routine BattleEventerCtrl::NotifyEnemyEnd() {
    if (Enable()) {
        Eventer->OnEnemyEnd();
        co_await HoldWhileLocked();
    }
}

Routine BattleEventerCtrl::NotifyWin() {
    if (Enable()) {
        Eventer->OnWin();
        co_await HoldWhileLocked();
    }
}

// Costs no frame when nothing listens. Otherwise the script gets one frame to react, and perhaps
// set the lock, before the lock is tested.
Routine BattleEventerCtrl::NotifyEndAct() {
    if (Enable() && Eventer->OnEndAct) {
        Eventer->OnEndAct();
        co_await NextFrame();
        co_await HoldWhileLocked();
    }
}

Routine BattleEventerCtrl::NotifyNextTap() {
    if (Enable() && Eventer->OnNextTap) {
        Eventer->OnNextTap();
        co_await NextFrame();
        co_await HoldWhileLocked();
    }
}

Routine BattleEventerCtrl::NotifyFever() {
    // The runner has no moment of its own for a fever: it counts as a new tap.
    co_await NotifyNextTap();
}

Routine BattleEventerCtrl::WaitSequenceLock() {
    co_await HoldWhileLocked();
}

// Does nothing once the manager or its loader is gone.
void BattleEventerCtrl::Unload() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (manager && manager->AssetBundleLoader) {
        manager->AssetBundleLoader->Unload(_textAB);
        manager->AssetBundleLoader->Unload(_eventerAB);
    }
}

// Runs both from the destructor and from the script-end callback. The subscription is dropped
// first, even with no runner. The runner is destroyed while Eventer still refers to it, and the
// assets are unloaded last, after their copy has been given up.
void BattleEventerCtrl::Dispose() {
    _scriptEnd.Dispose();
    if (!Enable()) {
        return;
    }
    Destroy(Eventer->Owner());
    Eventer = nullptr;
    Unload();
}

} // namespace Tamsel::Battle
