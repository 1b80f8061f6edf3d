#pragma once

#include "masterdata/MasterGroup.h"

#include <filesystem>
#include <string>

namespace Tamsel {
struct ServerMasterItem;
}

namespace DevServer {

/// The packed tables as the server reads them: the client's groups, and its own in `Server`. They never change, so any
/// thread may read them. Helpers that ask MasterManager (ItemIDEx, QuestMasterItemEx, captions) are for the game alone.
struct MasterTables : Tamsel::MasterGroup {
    /// From the packer's output folder. Throws when a record is missing or damaged.
    explicit MasterTables(const std::filesystem::path& content);

    std::shared_ptr<const Tamsel::ServerMasterItem> Server;
    int64_t Revision = 0;

    /// What a client downloads.
    std::string Record;
};

} // namespace DevServer
