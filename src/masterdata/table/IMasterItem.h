#pragma once

#include "masterdata/table/Rows.h"

namespace Tamsel {

/// A master group: some tables, listed with RECORD, and the indexes over them. It is filled and indexed once and
/// handed out as const, so its members are public. A table that the data lacks is empty.
struct IMasterItem : std::enable_shared_from_this<IMasterItem> {
    virtual ~IMasterItem() = default;

    /// Builds the indexes. Throws when the rows contradict each other.
    virtual void OnLoaded() {}

    /// A pointer to the group, or to a part of it, that keeps the whole group alive. Null for null.
    template <class Part> std::shared_ptr<const Part> Share(const Part* part) const {
        return part ? std::shared_ptr<const Part>(weak_from_this().lock(), part) : nullptr;
    }
};

} // namespace Tamsel
