/*
 * Shows the experience a machina gained in battle and, if its level rose, a window with the
 * bonuses of the new levels. Ready does all the preparation: it checks the record, derives both
 * levels, loads the level totals and connects them to the gauge. Open then plays the entrance, the
 * gauge and the rank-up window, each waiting for the one before. ExpDto is filled only for a
 * machina found in the tables, and Valid() depends on it.
 */
#include "battle/presentation/result/ResultMachinaModule.h"

#include "app/main/GameMainManager.h"
#include "battle/presentation/result/IMachinaCard.h"
#include "battle/presentation/result/ResultData.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/GroupMachinaMasterItem.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "ui/details/GroupMachinaBonusNode.h"
#include "ui/gauges/UIUserExpObj.h"
#include "userdata/UserData.h"
#include "userdata/records/OwnedRecords.h"
#include "util/extensions/ComponentEx.h"
#include "util/playback/AnimatorCtrl.h"

#include <cmath>

namespace Tamsel::Battle::Presentation {

DESCRIBE(MachinaRankUpWindow) {
    FIELDS(_befor, _after, _bonusPrefab, _anchor, _animator);
    OPTIONAL_FIELDS(_machinaUI);
}

DESCRIBE(ResultMachinaModule) {
    FIELDS(_machinaExp, _rankUpWnd);
    OPTIONAL_FIELDS(_machinaUI, _animator);
}

namespace {

/// Puts the player's own machina of that id on the card, without its skill's tags.
void ShowOwnedMachina(const Ref<IMachinaCard>& card, int machinaId) {
    if (!card) {
        return;
    }
    const Ref<GameMainManager> main = GameMainManager::Instance();
    const auto user = main ? main->UserData() : nullptr;
    card->ShowOwned(user ? user->HasMachinas()[machinaId] : nullptr);
    ItemIconDistributor::Apply();
}

} // namespace

void MachinaExps::Ready(int expTableId, const DispRankUp& rankUp) {
    _needs.clear();
    const auto machinas = MasterManager::Current().GroupMachinaItems;
    if (!machinas) {
        return;
    }
    for (const auto& row : machinas->ExpTable()) {
        // Keeps the totals from the old level to two past the new one: a rise from 4 to 6 loads
        // levels 4 to 8.
        if (row->ExpTableId == expTableId && row->Level >= rankUp.Befor && row->Level <= rankUp.After + 2) {
            _needs[row->Level] = row->TotalNeed;
        }
    }
}

int MachinaExps::GetNeed(int level) const {
    if (const auto found = _needs.find(level); found != _needs.end()) {
        return found->second;
    }
    // The map is ordered by level, so the entry before the end is the highest. With levels 4 to 8
    // loaded, asking for 9 or for 3 both gives the total of 8.
    return _needs.empty() ? 0 : std::prev(_needs.end())->second;
}

void MachinaRankUpWindow::Ready(int machinaId, int befor, int after) {
    ShowOwnedMachina(_machinaUI, machinaId);
    _befor.SetText(std::to_string(befor));
    _after.SetText(std::to_string(after));
    // Removes the lines of an earlier showing before new ones are added.
    Dispose();
    // Runs from the newest level down and leaves out the old one, whose bonus was already held: 4
    // to 6 makes a line for 6, then for 5. Equal levels make none.
    for (int level = after; level > befor; --level) {
        MakeBonus(machinaId, level);
    }
}

void MachinaRankUpWindow::MakeBonus(int machinaId, int level) {
    const auto machinas = MasterManager::Current().GroupMachinaItems;
    // Without the tables the line is still made, with an empty bonus text.
    const std::string bonus = machinas ? machinas->MakeBonusText(machinaId, level) : std::string();
    const Ref<Party::GroupMachinaBonusNode> line = Instantiate(_bonusPrefab, _anchor);
    line->Owner().SetActive(true);
    line->Init(level, bonus, Color::White);
    _nodes.push_back(line);
}

void MachinaRankUpWindow::Dispose() {
    for (const Ref<Party::GroupMachinaBonusNode>& node : _nodes) {
        if (node) {
            Engine::Destroy(Ref<Node>(&node->Owner()));
        }
    }
    _nodes.clear();
}

Routine MachinaRankUpWindow::Play() {
    co_await _animator->PlayToEnd("In");
}

void MachinaRankUpWindow::Out() {
    // A window that is not showing has nothing to play out; its lines then stay until Dispose or
    // the next Ready.
    if (!Owner().ActiveInHierarchy()) {
        return;
    }
    Dispose();
    _animator->Play("Out", 0.0f);
    _animator->OnAnimationEnd().Add([this] { _animator->Owner().SetActive(false); });
}

void ResultMachinaModule::Ready(const std::shared_ptr<const IResultDto>& data) {
    // Cleared before the checks below, so that an early return leaves nothing of a previous result
    // and Valid() is false.
    ExpDto.reset();
    RankUp.Clear();
    _rankUpWnd->Owner().SetActive(false);
    const auto record = data ? data->MachinaDto() : nullptr;
    if (!record || record->GroupMachinaId <= 0) {
        return;
    }
    const auto machinas = MasterManager::Current().GroupMachinaItems;
    const auto machina = machinas ? machinas->GetMachina(record->GroupMachinaId) : nullptr;
    if (!machina) {
        // A machina that the tables do not know has nothing to show.
        return;
    }
    ExpDto = *record;
    // The whole part of a ratio is the level: 4.75 before and 6.2 after give a rise from 4 to 6.
    RankUp.Befor = static_cast<int>(std::floor(record->BeforeRatio));
    RankUp.After = static_cast<int>(std::floor(record->AfterRatio));
    Exps.Ready(machina->ExpTableId, RankUp);
    _machinaExp->SetExpDto(*ExpDto);
    // The gauge asks for totals through this callback, so Exps is loaded and the callback set
    // before the gauge's own Ready.
    _machinaExp->FindBorder = [this](ExpBorder& border) { border.BorderExp = Exps.GetNeed(border.Level); };
    _machinaExp->Ready();
    ShowOwnedMachina(_machinaUI, record->GroupMachinaId);
    if (RankUp.RankUp()) {
        _rankUpWnd->Ready(record->GroupMachinaId, RankUp.Befor, RankUp.After);
    }
    _rankUpWnd->Owner().SetActive(false);
}

Routine ResultMachinaModule::Open() {
    if (_animator) {
        co_await _animator->PlayToEnd("In");
    }
    _machinaExp->Play(0);
    co_await While([this] { return _machinaExp->IsPlaying(); });
    if (RankUp.RankUp()) {
        _rankUpWnd->Owner().SetActive(true);
        co_await _rankUpWnd->Play();
    }
}

// Cuts short only the gauge. Open is waiting for it and goes on to the rank-up window, which still
// plays in full.
void ResultMachinaModule::Skip() {
    _machinaExp->Skip();
}

void ResultMachinaModule::Dispose() {
    // The callback holds a pointer to this module, so the gauge must not keep it after disposal.
    _machinaExp->FindBorder = {};
    _machinaExp->OnAnimationEnd().Clear();
    _rankUpWnd->Dispose();
}

void ResultMachinaModule::Close() {
    // Tests the same condition under which Open shows the window; if Open had not got that far,
    // Out itself returns early.
    if (RankUp.RankUp()) {
        _rankUpWnd->Out();
    }
}

} // namespace Tamsel::Battle::Presentation
