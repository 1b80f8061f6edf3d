#pragma once

#include "engine/core/Function.h"
#include "engine/reflect/TypeInfo.h"
#include "masterdata/table/IMasterItem.h"

namespace Tamsel {

struct MasterGroup;

/// A class of master group, as those see it who save, load or pack them all alike.
struct MasterGroupType {
    /// Its fields are the group's tables.
    const Engine::TypeInfo& tables;
    std::shared_ptr<IMasterItem> (*make)();

    /// Puts a loaded group into a set. Empty for a group that no set keeps.
    Engine::Action<MasterGroup&, const std::shared_ptr<IMasterItem>&> install;

    /// Whether its OnLoaded reads and writes the group alone, so that the thread that read the group may index it.
    bool indexesItself = false;

    /// The name of the class, and of its file.
    const std::string& Name() const { return tables.name; }

    /// The groups that the client stores, in the order in which it saves and loads them.
    static const std::vector<MasterGroupType>& All();

    /// One of those, or ServerMasterItem.
    static const MasterGroupType& Of(const std::type_info& group);
};

} // namespace Tamsel
