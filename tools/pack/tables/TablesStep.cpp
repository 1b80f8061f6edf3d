#include "masterdata/loading/MasterItemEx.h"
#include "masterdata/loading/PackedMasters.h"
#include "pack/core/Extensions.h"
#include "pack/tables/TableRules.h"

namespace Pack {
namespace {

/// Tables under this folder hold the rows of the introduction's battle, which only its own record carries.
constexpr std::string_view IntroductionFolder = "IntroductionBattle/";

// All files of content/tables together make the server's two records and the two that are shipped.
void PackTables(Job& job) {
    TableSet tables;
    for (const SourceFile* source : job.Sources()) {
        if (source->delivery != Delivery::Shipped) {
            throw Refusal({}, source->file + " belongs under content/tables");
        }
        tables.Add(job.ReadDocument(source->file), source->path.starts_with(IntroductionFolder));
    }
    CheckRows(tables);
    DeclareRows(tables, job);
    RequireBattleMusic(tables, job);

    // Indexed once here, so that whatever the client's groups would reject never reaches a player.
    const Tamsel::MasterItem record = tables.ClientRecord();
    Tamsel::MasterItemEx::CombineMasterSet(record);
    const Tamsel::MasterItem introduction = tables.IntroductionRecord();
    Tamsel::MasterItemEx::CombineMasterSet(introduction);

    job.EmitFile(Tamsel::PackedMasters::ClientRecordFile, record.Encode());
    job.EmitFile(Tamsel::PackedMasters::ServerRecordFile, tables.ServerRecord().Encode());
    job.EmitRaw(Tamsel::PackedMasters::DevelopmentAsset, "TextAsset", record.Encode());
    job.EmitRaw(Tamsel::PackedMasters::IntroductionAsset, "TextAsset", introduction.Encode());
}

const Step tables({.kind = "tables", .extension = ".yaml", .takesAllAtOnce = true, .run = &PackTables});

} // namespace
} // namespace Pack
