#pragma once

#include "devserver/http/Message.h"
#include "masterdata/MasterGroup.h"
#include "masterdata/loading/MasterItem.h"

#include <map>
#include <optional>

namespace Tamsel {
struct ServerMasterItem;
}

namespace Tamsel::Server {

/// The rules of the game, as the server reads them. Helpers that ask MasterManager (ItemIDEx, QuestMasterItemEx,
/// captions) are for the game alone.
struct Tables : MasterGroup {
    /// The tables that no client gets.
    std::shared_ptr<const ServerMasterItem> ServerItem;
};

/// What the packer wrote for the server: the files that it hands out and the master tables. A new pack takes effect
/// at the next request.
class Published {
public:
    /// `content` is the packer's output folder.
    explicit Published(const std::filesystem::path& content) : _content(content), _folder(content / "server") {}

    /// A file of the server's folder; nothing when it is missing or the path leads elsewhere, by a link too.
    std::optional<std::filesystem::path> Find(std::string_view path) const;

    /// Throws when it is missing.
    std::string Read(std::string_view path) const;

    /// The master record that clients get.
    const MasterItem& ClientRecord();
    const Tables& GetTables();

    /// Puts other rows, as JSON, in place of a packed table: "StoreItemMaster".
    void OverrideTable(std::string name, std::string rows);

private:
    void RefreshRecords();

    std::filesystem::path _content;
    std::filesystem::path _folder;
    std::map<std::string, std::string> _overrides;
    std::optional<std::filesystem::file_time_type> _packedAt;
    MasterItem _clientRecord;
    MasterItem _wholeRecord;
    std::optional<Tables> _tables;
};

} // namespace Tamsel::Server
