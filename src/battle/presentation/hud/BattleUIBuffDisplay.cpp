/*
 * Shows buffs as pages of icons that turn on a shared clock. BattleUIBuffIconFactory raises its
 * flag late in a frame, and the displays that hold it read the flag in the next one.
 * BattleUIBuffDisplay keeps its list current through a subscription to the score's buff changes,
 * while MemberDitailUIBuffIcons works from a copy taken in Ready. In both, a forced redraw sets
 * _skip, which uses up the next tick so that a fresh page is not turned away too soon.
 */
#include "battle/presentation/hud/BattleUIBuffDisplay.h"

#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/score/UnitScore.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/battle/BattleMasterItem.h"
#include "masterdata/battle/RefBuffMaster.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(BattleUIBuffIconFactory) {
    OPTIONAL_FIELDS(BuffDisplaySwitchSpan);
}

DESCRIBE(BattleUIBuffDisplay) {
    FIELDS(_text);
    OPTIONAL_FIELDS(lim, horizontal, _factory);
}

DESCRIBE(MemberDitailUIBuffIcons) {
    FIELDS(_text);
    OPTIONAL_FIELDS(lim, _factory);
}

namespace {
Row<RefBuffMaster> BuffRow(BuffKind kind) {
    const auto battle = MasterManager::Current().BattleMasterItems;
    return battle ? battle->GetBuff(kind) : nullptr;
}
} // namespace

void BattleUIBuffIconFactory::EachLateFrame() {
    // The flag lasts from one late frame to the next, so an update that runs once a frame sees
    // each tick once.
    if (_advance) {
        _advance = false;
    }
    if (delay > 0) {
        delay -= Time::Delta();
    } else {
        _advance = true;
        delay = BuffDisplaySwitchSpan;
    }
}

void BattleUIBuffDisplay::Init(const std::shared_ptr<UnitScore>& score, const Ref<BattleUIBuffIconFactory>& factory) {
    _disps.clear();
    // Needed above all when no score is given: changes of the previous one would otherwise still
    // reach this line.
    Unjoin();
    if (score && score->Buff) {
        _buffs = score->Buff->OnChangeBuffCallBack.Add(this, &Self::UpdateBuff);
    }
    _factory = factory;
}

void BattleUIBuffDisplay::Unjoin() {
    _buffs.Dispose();
}

void BattleUIBuffDisplay::UpdateBuff(BuffKind kind, bool present) {
    if (kind == BuffKind::ALL && !present) {
        RemoveAll();
        return;
    }
    const auto shown = std::find_if(_disps.rbegin(), _disps.rend(),
                                    [kind](const Row<RefBuffMaster>& row) { return row->Kind == kind; });
    // A kind is listed only once, so adding it again changes nothing.
    if (shown != _disps.rend()) {
        if (!present) {
            // The base of a reverse iterator lies one past its element, hence the step before the
            // conversion.
            _disps.erase(std::next(shown).base());
            // With lim 5, losing one of six buffs while on page 1 leaves five, and the redraw
            // falls back to page 0 because 1 * 5 >= 5.
            UpdateDisplay(_page, true);
        }
        return;
    }
    if (!present) {
        return;
    }
    const auto row = BuffRow(kind);
    if (!row) {
        return;
    }
    _disps.push_back(row);
    UpdateDisplay(Count() / lim, true);
}

void BattleUIBuffDisplay::UpdateDisplay() {
    if (!_factory || !_factory->Advance()) {
        return;
    }
    if (_skip) {
        _skip = false;
        return;
    }
    UpdateDisplay(_page + 1, false);
}

void BattleUIBuffDisplay::UpdateDisplay(int next, bool force) {
    if (next * lim >= Count()) {
        next = 0;
    }
    if (next == _page && !force) {
        return;
    }
    _skip = force;
    if (_disps.empty()) {
        _text->SetText("");
        return;
    }
    std::string text;
    // Counts down within the page: seven buffs with lim 5 give indexes 4 to 0 on page 0, then 6
    // and 5 on page 1.
    for (int i = std::min(lim * (next + 1), Count()) - 1; i >= lim * next; --i) {
        if (!text.empty() && !horizontal) {
            text += '\n';
        }
        text += _disps[i]->FixIconText;
    }
    _text->SetText(text);
    _page = next;
}

void BattleUIBuffDisplay::RemoveAll() {
    _disps.clear();
    if (_text) {
        _text->SetText("");
    }
}

void MemberDitailUIBuffIcons::Ready(const BuffCtrl& ctrl) {
    std::vector<BuffKind> kinds;
    for (const auto& buff : ctrl.GetBuffs()) {
        kinds.push_back(buff->Kind());
    }
    // A snapshot: buffs that change later show up only after another Ready.
    _buffs = std::move(kinds);
    UpdateDisplay(0, true);
}

void MemberDitailUIBuffIcons::EachFrame() {
    if (!_factory || !_factory->Advance()) {
        return;
    }
    if (_skip) {
        _skip = false;
        return;
    }
    UpdateDisplay(_page + 1, false);
}

void MemberDitailUIBuffIcons::UpdateDisplay(int next, bool force) {
    // Nothing is drawn until Ready has supplied a list; an empty list, by contrast, clears the
    // text.
    if (!_buffs) {
        return;
    }
    const int count = static_cast<int>(_buffs->size());
    // Rounds up: 11 buffs with lim 5 make (11 + 4) / 5 = 3 pages.
    const int pages = (count + lim - 1) / lim;
    if (next >= pages) {
        next = 0;
    }
    if (next == _page && !force) {
        return;
    }
    _skip = force;
    std::string text;
    for (int i = std::min(lim * (next + 1), count) - 1; i >= lim * next; --i) {
        // A kind without a master row is left out but keeps its place, so its page shows fewer
        // icons.
        if (const auto row = BuffRow((*_buffs)[i])) {
            text += row->FixIconText;
        }
    }
    _text->SetText(text);
    _page = next;
}

} // namespace Tamsel::Battle::Presentation
