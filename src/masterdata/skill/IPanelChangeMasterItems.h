#pragma once

#include "engine/core/Function.h"
#include "masterdata/skill/SkillRows.h"
#include "masterdata/table/Rows.h"

namespace Tamsel {

/// The panel tables of one group, as a board action reads them.
class IPanelChangeMasterItems {
public:
    using ChangeVisitor = Engine::Action<const Row<RefPanelChangeMaster>&>;

    virtual ~IPanelChangeMasterItems() = default;

    virtual Row<RefPanelMaster> GetPanel(int id, int actionId) const = 0;
    virtual void DoChanges(int id, int actionId, const ChangeVisitor& visit) const = 0;
};

} // namespace Tamsel
