/*
 * Looks up and reads packed files, and keeps the decoded master records in memory until the pack
 * on disk changes. Both record getters first compare file times and reload when they differ; the
 * combined tables are built from the merged record at the first demand after a reload. Overrides
 * are kept apart from the records and laid over them at each reload, so they outlive a new pack.
 */
#include "devserver/core/Published.h"

#include "engine/format/Strings.h"
#include "masterdata/loading/MasterItemEx.h"
#include "masterdata/loading/PackedMasters.h"
#include "masterdata/server/ServerMasterItem.h"
#include "platform/files/Files.h"

namespace Tamsel::Server {
namespace {

namespace fs = std::filesystem;
using namespace Platform;
using PackedMasters::ClientRecordFile;
using PackedMasters::ServerRecordFile;

MasterItem ReadRecord(const fs::path& file) {
    const std::optional<std::string> bytes = Files::Read(file);
    const auto record = bytes ? MasterItem::Decode(*bytes) : nullptr;
    if (!record) {
        throw std::runtime_error(file.string() + " is missing or damaged: pack the content again");
    }
    return *record;
}

} // namespace

std::optional<fs::path> Published::Find(std::string_view path) const {
    if (!Files::IsSafeRelativePath(path)) {
        return std::nullopt;
    }
    std::error_code error;
    // Resolving links first lets the prefix test see where the file really is. On an error the
    // result is an empty path, which fails that test.
    const fs::path file = fs::canonical(_folder / path, error);
    // The closing slash keeps out a sibling such as "server2", which also starts with "server".
    const bool isInside = file.string().starts_with(fs::canonical(_folder, error).string() + "/");
    return isInside && Files::Exists(file) ? std::optional(file) : std::nullopt;
}

std::string Published::Read(std::string_view path) const {
    const std::optional<fs::path> file = Find(path);
    std::optional<std::string> content = file ? Files::Read(*file) : std::nullopt;
    if (!content) {
        throw std::runtime_error((_folder / path).string() + " has not been packed");
    }
    return std::move(*content);
}

const MasterItem& Published::ClientRecord() {
    RefreshRecords();
    return _clientRecord;
}

// The reference holds until a later call reloads the records, which destroys these tables.
const Tables& Published::GetTables() {
    RefreshRecords();
    if (!_tables) {
        _tables = {MasterItemEx::CombineMasterSet(_wholeRecord),
                   MasterItemEx::CombineMasterData<ServerMasterItem>(_wholeRecord)};
    }
    return *_tables;
}

void Published::OverrideTable(std::string name, std::string rows) {
    // Records key their tables with a small first letter: "StoreItemMaster" becomes
    // "storeItemMaster". An empty name throws here.
    name.at(0) = Engine::Strings::ToLower(name.at(0));
    _overrides[name] = std::move(rows);
    // Forgetting the time forces a reload, which applies the new rows.
    _packedAt.reset();
}

void Published::RefreshRecords() {
    std::error_code missing;
    const fs::file_time_type packedAt = std::max(fs::last_write_time(_content / ClientRecordFile, missing),
                                                 fs::last_write_time(_content / ServerRecordFile, missing));
    if (_packedAt == packedAt) {
        return;
    }
    _tables.reset();
    _clientRecord = ReadRecord(_content / ClientRecordFile);
    _wholeRecord = ReadRecord(_content / ServerRecordFile);
    // Insert skips keys that are already there, so the server's rows win over the client's.
    _wholeRecord.MasterByType.insert(_clientRecord.MasterByType.begin(), _clientRecord.MasterByType.end());
    for (const auto& [key, rows] : _overrides) {
        _wholeRecord.MasterByType[key] = rows;
        // Only a table that clients already get is replaced, so overriding a server table does not
        // hand it to them.
        if (_clientRecord.MasterByType.contains(key)) {
            _clientRecord.MasterByType[key] = rows;
        }
    }
    // Set last: if a read above throws, the next call tries again.
    _packedAt = packedAt;
}

} // namespace Tamsel::Server
