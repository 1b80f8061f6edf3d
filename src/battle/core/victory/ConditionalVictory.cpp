/*
 * Runs a battle's special victory goal from its master row to the counter on screen. The
 * controller looks up the condition row and loads the factory, whose callback clones the cell of
 * the matching kind and initialises it. The cell subscribes to a counter of the current battle
 * score and moves its Progress, which both the HUD element and the victory test read. Because the
 * load may finish later, the controller's Ready tells when the cell can be expected. Without a
 * cell, the goal is never won and the animations end at once.
 */
#include "battle/core/victory/ConditionalVictory.h"

#include "battle/core/manager/BattleManager.h"
#include "battle/core/score/BattleScore.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/PanelEnums.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "util/camera/CameraCtrl.h"
#include "util/playback/AnimatorCtrl.h"

#include <algorithm>

namespace Tamsel::Battle::ConditionalVictory {

namespace {

std::shared_ptr<BattleScore> CurrentScore() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    return manager ? manager->Score() : nullptr;
}

// Replaces each "{0}" with the goal, so "Clear {0}" with a goal of 30 becomes "Clear 30". The
// search goes on behind the inserted number.
std::string ReplaceGoal(std::string caption, int goal) {
    const std::string mark = "{0}";
    const std::string value = std::to_string(goal);
    for (size_t at = caption.find(mark); at != std::string::npos; at = caption.find(mark, at + value.size())) {
        caption.replace(at, mark.size(), value);
    }
    return caption;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

DESCRIBE(ConditionalVictoryUIBasic) {
    FIELDS(_nowCounter, _limitText, _caption, _animator);
    type.States("_animator", {"FadeIn", "Victory", "Clear", "CountUp"});
}

// The range must not be null, and its maximum has to be set beforehand because the limit text is
// written just once, here.
void ConditionalVictoryUIBasic::Ready(const std::string& caption, const std::shared_ptr<ScoreIntRange>& range) {
    _score = range;
    range->OnChangeCallBack.Add(this, [this](const ScoreIntRange& score, int) {
        // The count is refreshed before the listeners go, so the full value and the "Clear" state
        // still appear. Clear empties the range's whole list, including listeners added by others.
        UpdateCount();
        if (score.Ratio() >= 1) {
            _score->OnChangeCallBack.Clear();
        }
    });
    _caption->SetText(caption);
    _limitText->SetText(std::to_string(range->Max()));
    // Listeners run on changes only, so the starting value is written by hand.
    _nowCounter->SetText(std::to_string(range->Value()));
    const Ref<BattleManager> manager = BattleManager::Instance();
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (manager && manager->MainCamera() && canvas) {
        canvas->SetCamera(manager->MainCamera()->GetCamera());
    }
}

void ConditionalVictoryUIBasic::PlayFadeInDirect() {
    _animator->Play("FadeIn");
}

void ConditionalVictoryUIBasic::PlayVictoryDirect() {
    _animator->Play("Victory");
}

void ConditionalVictoryUIBasic::UpdateCount() {
    _nowCounter->SetText(std::to_string(_score->Value()));
    // The same threshold as the cell's Victory: with a goal of 5, a value of 4 plays "CountUp" and
    // 5 plays "Clear".
    _animator->Play(_score->Ratio() >= 1 ? "Clear" : "CountUp");
}

bool ConditionalVictoryUIBasic::IsPlaying() const {
    return _animator && _animator->IsPlaying();
}

DESCRIBE(VConditionalCell) {}

// Only the prefab is a described field; Progress and UI belong to a running battle and are made in
// Init.
DESCRIBE(VCondCellBasic) {
    FIELDS(_uiPrefab);
}

void VCondCellBasic::Init(const Row<VictoryCondMaster>& master, int goal) {
    // A fresh counter: nothing of an earlier battle, neither progress nor listeners, carries over.
    Progress = std::make_shared<ScoreIntRange>();
    // The maximum comes first, as the HUD element reads it in its Ready. Without a prefab the goal
    // still counts, just with nothing on screen.
    Progress->SetMax(goal);
    if (_uiPrefab) {
        UI = Instantiate(_uiPrefab);
        // Stays hidden until PlayFadeInDirect activates it.
        UI->Owner().SetActive(false);
        UI->Ready(ReplaceGoal(master->Caption, goal), Progress);
    }
    Follow(master);
}

Routine VCondCellBasic::PlayFadeInDirect() {
    if (!UI) {
        co_return;
    }
    UI->Owner().SetActive(true);
    UI->PlayFadeInDirect();
    // The wait holds its own reference instead of the cell, and ends when the animation stops or
    // the reference becomes null.
    const Ref<ConditionalVictoryUIBasic> ui = UI;
    co_await While([ui] { return ui && ui->IsPlaying(); });
}

Routine VCondCellBasic::PlayVictoryDirect() {
    if (!UI) {
        co_return;
    }
    UI->PlayVictoryDirect();
    const Ref<ConditionalVictoryUIBasic> ui = UI;
    co_await While([ui] { return ui && ui->IsPlaying(); });
}

// Takes the counter's absolute value and ignores the second argument, so repeated calls with one
// value do not add up. A value the counter already holds at subscription is not read; progress
// moves with the next change.
Action<int, int> VCondCellBasic::SetProgress() {
    return Bind(this, [this](int value, int) { Progress->set(value); });
}

DESCRIBE(VCPanelDelete) {}

// Each type is the bit at its enum value, so a type of value 3 gives 1 << 3 = 8. On failure the
// output keeps its old content.
bool VCPanelDelete::ParseTypes(const std::string& param, uint32_t& types) {
    const std::string name = Trim(param);
    if (name == "AllBomb") {
        types = 0;
        for (const PanelType type : {PanelType::Bom, PanelType::ColorBom, PanelType::BigBom, PanelType::ErasureBom}) {
            types |= 1u << static_cast<int>(type);
        }
        return true;
    }
    const std::optional<PanelType> type = ParseEnum<PanelType>(name);
    // The set has 32 bits, and a shift by a negative count or by 32 and more would be undefined.
    if (!type || static_cast<int>(*type) < 0 || static_cast<int>(*type) >= 32) {
        return false;
    }
    types = 1u << static_cast<int>(*type);
    return true;
}

void VCPanelDelete::Follow(const Row<VictoryCondMaster>& master) {
    // A bad parameter throws even when there is no score to follow, and the exception passes out
    // through Init and the factory's Make.
    if (!ParseTypes(master->Param, _type)) {
        throw std::invalid_argument(Format("A goal of clearing panels names no panel type: \"{}\"", master->Param));
    }
    if (const std::shared_ptr<BattleScore> score = CurrentScore()) {
        score->Records.PanelTypeClashTotal.OnAdd.Add(this, [this](PanelType type, int amount) {
            const int bit = static_cast<int>(type);
            // The range test must precede the shift. With types 10, bits 1 and 3, a panel of value
            // 3 counts and one of value 2 does not. Amounts are added up here, unlike in the kinds
            // that copy a counter's value.
            if (bit >= 0 && bit < 32 && (_type & (1u << bit)) != 0) {
                Progress->add(amount);
            }
        });
    }
}

DESCRIBE(VCEndureTurn) {}

// The goal is already the range's maximum, so the row holds nothing more that this kind needs; the
// same goes for the kinds below.
void VCEndureTurn::Follow(const Row<VictoryCondMaster>& /*master*/) {
    if (const std::shared_ptr<BattleScore> score = CurrentScore()) {
        score->TotalRound.OnChangeCallBack.Add(SetProgress());
    }
}

DESCRIBE(VCAbilityCount) {}

void VCAbilityCount::Follow(const Row<VictoryCondMaster>& /*master*/) {
    if (const std::shared_ptr<BattleScore> score = CurrentScore()) {
        score->Records.AbilityCount.OnChangeCallBack.Add(SetProgress());
    }
}

DESCRIBE(VCMachinaCount) {}

void VCMachinaCount::Follow(const Row<VictoryCondMaster>& /*master*/) {
    if (const std::shared_ptr<BattleScore> score = CurrentScore()) {
        score->MachinaCount.OnChangeCallBack.Add(SetProgress());
    }
}

DESCRIBE(VCFeverCount) {}

void VCFeverCount::Follow(const Row<VictoryCondMaster>& /*master*/) {
    if (const std::shared_ptr<BattleScore> score = CurrentScore()) {
        score->Records.FeverCount.OnChangeCallBack.Add(SetProgress());
    }
}

DESCRIBE(ConditionalVictoryFactory) {
    FIELDS(_cell);
}

// Empty entries in the list are skipped. Init runs on the clone, so the progress and subscriptions
// of one battle never reach the factory's own cell.
std::shared_ptr<VConditionalCell> ConditionalVictoryFactory::Make(const Row<VictoryCondMaster>& master,
                                                                  int goal) const {
    const auto found = std::ranges::find_if(_cell, [&master](const std::shared_ptr<const VConditionalCell>& cell) {
        return cell && cell->Kind() == master->Kind;
    });
    if (found == _cell.end()) {
        return nullptr;
    }
    // The factory is shared; each battle counts on a copy of its cell.
    std::shared_ptr<VConditionalCell> cell = Clone(**found);
    cell->Init(master, goal);
    return cell;
}

// Each early return leaves both the factory holder and the cell as they were; on a new controller
// that means no goal.
void ConditionalVictoryCtrl::Init(const Row<BattleEventMaster>& battleEvent) {
    if (!battleEvent || battleEvent->VictoryId == 0) {
        return;
    }
    const auto quests = MasterManager::Current().QuestMasterItems;
    Master = quests ? FirstRow(quests->VictoryConds, &VictoryCondMaster::VictoryId, battleEvent->VictoryId) : nullptr;
    if (!Master) {
        return;
    }
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (!manager || !manager->AssetBundleLoader) {
        return;
    }
    auto holder = std::make_shared<ABResData<ConditionalVictoryFactory>>();
    // Stored before the load starts, so that Ready reports false while the load is pending.
    _factory = holder;
    // Copied out because the callback may run after the caller's row reference is gone.
    const int goal = battleEvent->VictoryParam;
    manager->AssetBundleLoader->Load<ConditionalVictoryFactory>(
        FactoryPath, holder, Bind(this, [this, goal](const std::shared_ptr<ConditionalVictoryFactory>& factory) {
            if (factory && Master) {
                Cell = factory->Make(Master, goal);
            }
        }));
}

// True at once when no load was started. After a load it says only that the factory has arrived;
// Cell can still be null if no cell has the row's kind.
bool ConditionalVictoryCtrl::Ready() const {
    return !_factory || _factory->IsLoaded();
}

Routine ConditionalVictoryCtrl::PlayFadeInDirect() {
    // The local pointer keeps the cell alive while the coroutine is suspended, even if Cell is
    // replaced meanwhile.
    if (const std::shared_ptr<VConditionalCell> cell = Cell) {
        co_await cell->PlayFadeInDirect();
    }
}

Routine ConditionalVictoryCtrl::PlayVictoryDirect() {
    if (const std::shared_ptr<VConditionalCell> cell = Cell) {
        co_await cell->PlayVictoryDirect();
    }
}

} // namespace Tamsel::Battle::ConditionalVictory
