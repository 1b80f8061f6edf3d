/*
 * Turns a master row into a live cover on a panel and gives spent covers back. AddAddition goes
 * from the row to its kind's parameter, spawns that parameter's prefab under the panel, and ties
 * the cover's closing callback to the panel's DetachAddition. RemoveAdition is the way back to the
 * pool.
 */
#include "battle/puzzle/addition/PanelAdditionSetting.h"

#include "battle/puzzle/board/PuzzleBattle.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/battle/PanelMasterItem.h"
#include "util/pooling/PrefabPoolNode.h"

namespace Tamsel::Battle::Puzzle {

DESCRIBE(PanelAdditionSetting) {
    FIELDS(Additions);
}

// Negative ids are turned down before the cast to size_t, where they would become huge indices.
const PanelAdditionParam* PanelAdditionSetting::operator[](int id) const {
    return id >= 0 && id < static_cast<int>(Additions.size()) ? &Additions[static_cast<size_t>(id)] : nullptr;
}

void PanelAdditionSetting::AddAddition(const Ref<PanelBase>& panel, int additionId) const {
    const auto masters = MasterManager::Current().PanelMasterItems;
    const auto row = masters ? masters->GetAddition(additionId) : nullptr;
    if (!row || !panel) {
        return;
    }
    const PanelAdditionParam* param = (*this)[row->Kind];
    const auto battle = PuzzleBattle::Instance();
    if (!param || !param->Prefab || !battle) {
        return;
    }
    const Ref<Node> made = battle->SpawnTemporary(param->Prefab, &panel->Owner());
    const Ref<PanelAdditionBase> addition = made ? made->GetComponent<PanelAdditionBase>() : nullptr;
    if (!addition) {
        return;
    }
    made->SetActive(true);
    // The callback is set and the panel holds the cover before Ready starts it, so a close raised
    // as early as Ready still reaches the panel.
    addition->OnAdditionDesable =
        Bind(panel, [panel](Ref<PanelAdditionBase> closed) { panel->DetachAddition(closed); });
    panel->SetAddition(addition);
    addition->Ready(*param, row->Durability);
}

void PanelAdditionSetting::RemoveAdition(const Ref<PanelAdditionBase>& addition) {
    if (!addition) {
        return;
    }
    Log::Info("DetachAddition : {}", addition->Owner().Name());
    // Despawning goes through the battle while there is one, and otherwise straight to the pool
    // node.
    if (const auto battle = PuzzleBattle::Instance()) {
        battle->Despawn(&addition->Owner());
    } else {
        PrefabPoolNode::Despawn(&addition->Owner());
    }
}

} // namespace Tamsel::Battle::Puzzle
