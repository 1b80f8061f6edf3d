/*
 * Builds master tables from inline YAML or from the packed record, and installs them in the
 * MasterManager. Each YAML helper builds on the one before: text to record, record to groups,
 * groups to the loaded set.
 */
#include "support/Masters.h"

#include "engine/assets/Resources.h"
#include "masterdata/MasterManager.h"
#include "masterdata/loading/MasterItemEx.h"
#include "masterdata/loading/PackedMasters.h"
#include "masterdata/text/LanguageMasterItem.h"
#include "pack/tables/TableSet.h"
#include "platform/files/Files.h"

namespace Testing {

using namespace Tamsel;

MasterItem MasterRecordOf(std::string_view yaml) {
    Pack::TableSet tables;
    tables.Add(Pack::Doc::Parse(yaml, "inline"));
    return tables.ClientRecord();
}

MasterGroup MastersOf(std::string_view yaml) {
    return MasterItemEx::CombineMasterSet(MasterRecordOf(yaml));
}

void UseMasters(std::string_view yaml) {
    MasterManager::Instance()->Install(MastersOf(yaml));
}

void UsePackedMasters() {
    // The record is read and decoded once per process and shared by later calls; value() throws
    // when the read gave nothing.
    static const auto record =
        MasterItem::Decode(Platform::Files::Read(Resources::DefaultFolder() / PackedMasters::ClientRecordFile).value());
    MasterItemEx::CombineMasterData<LanguageMasterItem>(*record);
    MasterManager::Instance()->Install(MasterItemEx::CombineMasterSet(*record));
}

} // namespace Testing
