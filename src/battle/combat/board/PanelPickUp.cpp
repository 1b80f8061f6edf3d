/*
 * Chooses panels on the board for skills, in two steps: PickUp gathers candidates, then Action
 * hands them to a callback. One picker takes every panel; the other sorts them into a linked list
 * of priority levels, each a chain of nodes with one master row, and draws at random from the
 * highest level down. The cells supply the rows for a pick-up id. A figure narrows the choice by
 * position: its text becomes a flat map indexed by cell id, which the checker looks up for a
 * panel's location.
 */
#include "battle/combat/board/PanelPickUp.h"

#include "battle/combat/efficacy/EfficacyTags.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "battle/puzzle/settings/PuzzleDisplaySetting.h"
#include "masterdata/battle/PanelMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "masterdata/table/Tbl.h"
#include "util/extensions/StringEx.h"

#include <cctype>
#include <charconv>

namespace Tamsel::Battle::Combat {

// Every panel

bool AllPanelPicker::PickUp(const PanelRef& panel) {
    PickUps.push_back(panel);
    return true;
}

// The list is moved out first, so a callback that picks up panels again does not disturb the loop.
// The limit is ignored here, and the callback gets the panel's index as its second value.
void AllPanelPicker::Action(const PickedPanel& callback, int /*limit*/) {
    const std::vector<PanelRef> panels = std::move(PickUps);
    PickUps.clear();
    for (size_t index = 0; index < panels.size(); ++index) {
        callback(panels[index], static_cast<float>(index));
    }
}

// Panels by rows and priorities

int PanelPicker::PanelPickerTop::Count() const {
    int count = 0;
    for (auto node = Head; node; node = node->Child) {
        count += static_cast<int>(node->PickUps.size());
    }
    return count;
}

PanelPicker::PanelPicker(const Rows<PanelPickMaster>& rows) {
    for (const Row<PanelPickMaster>& row : rows) {
        Join(row);
    }
}

// Keeps the levels in falling order of priority with one level per value. Rows of priority 5, 3
// and 5 give a level 5 with two nodes, followed by a level 3 with one.
void PanelPicker::Join(const Row<PanelPickMaster>& row) {
    auto node = std::make_shared<PanelPickerNode>();
    node->Master = row;
    const auto level = [&](std::shared_ptr<PanelPickerTop> next) {
        auto top = std::make_shared<PanelPickerTop>();
        top->Head = node;
        top->Priority = row->Priority;
        top->Next = std::move(next);
        return top;
    };
    // Points at the pointer to change, not at the level, so inserting before the first level needs
    // no case of its own.
    std::shared_ptr<PanelPickerTop>* link = &Top;
    while (*link) {
        PanelPickerTop& current = **link;
        if (current.Priority < row->Priority) {
            *link = level(*link);
            return;
        }
        if (current.Priority == row->Priority) {
            // Appended at the tail: rows of equal priority keep their order, and PickUp gives a
            // panel to the first row that matches.
            std::shared_ptr<PanelPickerNode>* last = &current.Head;
            while (*last) {
                last = &(*last)->Child;
            }
            *last = node;
            return;
        }
        link = &current.Next;
    }
    *link = level(nullptr);
}

int PanelPicker::PickCount() const {
    int count = 0;
    for (auto top = Top; top; top = top->Next) {
        count += top->Count();
    }
    return count;
}

void PanelPicker::Clear() {
    for (auto top = Top; top; top = top->Next) {
        for (auto node = top->Head; node; node = node->Child) {
            node->PickUps.clear();
        }
    }
}

// A panel goes into one node only, the first match from the highest priority down. One that
// matches rows of priority 5 and 3 is held at 5 alone, so Action cannot draw it twice. The answer
// is false even when the panel was taken.
bool PanelPicker::PickUp(const PanelRef& panel) {
    if (!panel) {
        return false;
    }
    const PanelType type = panel->GetPanelType();
    const Tamsel::Element element = panel->Element();
    for (auto top = Top; top; top = top->Next) {
        for (auto node = top->Head; node; node = node->Child) {
            if (node->Master->Matches(type, element)) {
                node->PickUps.push_back(panel);
                return false;
            }
        }
    }
    return false;
}

// A limit below 1 means all held panels. A level is emptied before the next is touched: with 2
// panels at the top, 4 below and a limit of 3, both top ones go and one from below.
void PanelPicker::Action(const PickedPanel& callback, int limit) {
    if (limit < 1) {
        limit = PickCount();
    }
    for (auto top = Top; top && limit > 0; top = top->Next) {
        while (limit > 0) {
            const int held = top->Count();
            if (held < 1) {
                break;
            }
            // The index runs over the whole level, so each held panel has its place whichever node
            // it is in. With nodes of 3 and 2 panels, index 4 passes the first node, becomes 1 and
            // takes the second panel of the other. A draw is made even for a single panel, so
            // skipping it would change how many random numbers are used.
            int index = BattleManager::GetSyncRandom(held);
            for (auto node = top->Head; node; node = node->Child) {
                const int count = static_cast<int>(node->PickUps.size());
                if (index < count) {
                    // Copied because the erase ends the element's life, and erased before the
                    // callback so that the panel is already gone from the picker when the callback
                    // runs.
                    const PanelRef panel = node->PickUps[static_cast<size_t>(index)];
                    node->PickUps.erase(node->PickUps.begin() + index);
                    callback(panel, 0);
                    break;
                }
                index -= count;
            }
            --limit;
        }
    }
}

// Pick-up cells

SkillPanelPickUp::SkillPanelPickUp(const PanelMasterItem& panels, int pickupId)
    : Masters(RowsWhere(panels.PanelPickMaster,
                        [pickupId](const PanelPickMaster& row) { return row.PickupId == pickupId; })) {}

// The union of the bits of all rows; 0 when the id has no rows.
int SkillPanelPickUp::BitPickPanels() const {
    int bits = 0;
    for (const Row<PanelPickMaster>& row : Masters) {
        bits |= EfficacyPanelTag::ConvertBit(row->PanelType, row->Element);
    }
    return bits;
}

std::shared_ptr<ISkillPickUpCell> SkillPickUpFactory::MakePickUpCell(const PanelMasterItem& panels, int pickupId) {
    if (pickupId < 1) {
        return std::make_shared<SkillAllPanelPickUp>();
    }
    return std::make_shared<SkillPanelPickUp>(panels, pickupId);
}

// Figures

SkillFigureRefine::SkillFigureRefine(const PanelMasterItem& panels, int figureId) {
    // A missing row is reported here, before its figure text is read.
    const Row<PanelFigureMaster> row = FirstRow(panels.PanelFigureMaster, &PanelFigureMaster::FigureId, figureId);
    if (!row) {
        TblDetail::ThrowMissing(typeid(PanelFigureMaster), figureId);
    }
    Map = Parse(row->Fugure);
}

// Reads the lines from last to first, so the bottom line of the text holds the lowest cell ids:
// "1,2" above "3,4" becomes 3, 4, 1, 2. Empty lines are left out.
std::vector<int> SkillFigureRefine::Parse(const std::string& figure) {
    const std::string text = StringEx::ReplaceNewLine(figure);
    std::vector<std::string_view> lines;
    for (size_t start = 0; start <= text.size();) {
        // Without a further line break, find answers npos and the minimum turns that into the
        // text's end; start then passes the size and the loop stops.
        const size_t end = std::min(text.find('\n', start), text.size());
        if (end > start) {
            lines.emplace_back(text.data() + start, end - start);
        }
        start = end + 1;
    }
    std::vector<int> map;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        for (size_t start = 0; start <= line->size();) {
            const size_t end = std::min(line->find(',', start), line->size());
            std::string_view cell = line->substr(start, end - start);
            while (!cell.empty() && std::isspace(static_cast<unsigned char>(cell.front()))) {
                cell.remove_prefix(1);
            }
            while (!cell.empty() && std::isspace(static_cast<unsigned char>(cell.back()))) {
                cell.remove_suffix(1);
            }
            // from_chars does not accept a leading plus, so it is removed first.
            if (cell.size() > 1 && cell.front() == '+') {
                cell.remove_prefix(1);
            }
            int value = 0;
            const auto [rest, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
            // Only a cell that is a number from end to end counts. Others add no entry at all, so
            // "1,x,2" gives 1, 2.
            if (!cell.empty() && error == std::errc() && rest == cell.data() + cell.size()) {
                map.push_back(value);
            }
            start = end + 1;
        }
    }
    return map;
}

// Ids outside the map read as 0, which Check treats as not chosen.
int SkillFigureRefine::At(int cellId) const {
    return cellId < 0 || cellId >= static_cast<int>(Map.size()) ? 0 : Map[static_cast<size_t>(cellId)];
}

// Needs this object to be owned by a shared_ptr, as the factory makes it; otherwise
// shared_from_this throws.
std::shared_ptr<IPickUpRefineChecker> SkillFigureRefine::MakeChecer() const {
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    return std::make_shared<FigureChecker>(shared_from_this(), setting ? setting->Display() : nullptr);
}

bool FigureChecker::Check(const PanelRef& panel) const {
    if (!panel || !Disp || !Pick) {
        return false;
    }
    return Pick->At(Disp->ConvertId(panel->Location())) > 0;
}

std::shared_ptr<IPickUpRefineCell> PanelPickUpRefineFactory::MakeRefineCell(const PanelMasterItem& panels,
                                                                            int figureId) {
    // Null stands for no figure, so callers must test the result.
    if (figureId < 1) {
        return nullptr;
    }
    return std::make_shared<SkillFigureRefine>(panels, figureId);
}

} // namespace Tamsel::Battle::Combat
