/*
 * Reads two packed record files from the content folder and unpacks them, the client's into the
 * object itself and the server's into `Server`.
 */
#include "devserver/master/MasterTables.h"

#include "masterdata/loading/MasterItemEx.h"
#include "masterdata/loading/PackedMasters.h"
#include "masterdata/server/ServerMasterItem.h"
#include "platform/files/Files.h"

namespace DevServer {
namespace {

using namespace Tamsel;

std::shared_ptr<const MasterItem> Decoded(std::string_view bytes) {
    auto record = MasterItem::Decode(bytes);
    if (!record) {
        throw std::runtime_error("the master records are missing or damaged: pack the content again");
    }
    return record;
}

} // namespace

MasterTables::MasterTables(const std::filesystem::path& content)
    : Record(Platform::Files::Read(content / PackedMasters::ClientRecordFile).value_or("")) {
    // Decodes the bytes held for download, so the groups and the revision match what clients get.
    const auto record = Decoded(Record);
    Revision = record->Revision;
    // Assigns the base part alone, leaving the revision and the bytes untouched.
    static_cast<MasterGroup&>(*this) = MasterItemEx::CombineMasterSet(*record);

    const auto ownRecord = Decoded(Platform::Files::Read(content / PackedMasters::ServerRecordFile).value_or(""));
    Server = MasterItemEx::CombineMasterData<ServerMasterItem>(*ownRecord);
}

} // namespace DevServer
