/*
 * Shows one stage in a list node, or hides the node when it is given no stage. A single call to
 * SetStage resets the covers, the lock message and the entry pose, so a node can be handed one
 * stage after another.
 */
#include "outgame/map/classic/StageSelectNode.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/RowSearch.h"
#include "masterdata/text/MainTexts.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Map {

DESCRIBE(StageSelectNode) {
    OPTIONAL_FIELDS(_disableObject, _blind, _needItemIcon, _needItemNum, _itemLockMsg, _closeMsg, _animator);
}

void StageSelectNode::SetStage(std::optional<StageDto> stage) {
    Owner().SetActive(stage.has_value());
    if (!stage) {
        return;
    }
    // The animator is enabled only around the Play call and is left disabled afterwards.
    if (_animator) {
        _animator->SetEnabled(true);
        _animator->Play("In");
        _animator->SetEnabled(false);
    }
    const bool locked = stage->Progress == ProgressStatus::Locked;
    // A locked stage gets exactly one cover: the blind when an item opens it, the disable object
    // when something else does.
    ComponentEx::SetActiveSafe(_blind, locked && stage->IsItemLocked);
    if (locked) {
        ComponentEx::SetActiveSafe(_disableObject, !stage->IsItemLocked);
        ComponentEx::SetText(_closeMsg, stage->Message);
    } else {
        ComponentEx::SetActiveSafe(_disableObject, false);
    }
    if (!_needItemNum || !stage->IsItemLocked) {
        return;
    }
    const QuestMasterItem& tables = *MasterManager::Current().QuestMasterItems;
    // The stage row gives the open-item id, which in turn finds the item and its amount. If either
    // row is absent, icon and number keep their earlier content.
    if (const Row<StageMaster> row = tables.Find(stage->GroupId, stage->StageId)) {
        if (const auto open = FirstRow(tables.OpenItems, &OpenItemMaster::OpenItemId, row->OpenItemId)) {
            _needItemIcon.Show(ItemID(open->ItemCategoryId, open->ItemId));
            ItemIconDistributor::Apply();
            ComponentEx::SetText(_needItemNum, open->ItemNum);
        }
    }
    ComponentEx::SetText(_itemLockMsg, MainTexts::GetCommonTxt("StageOpenItemCaption"));
}

} // namespace Tamsel::Map
