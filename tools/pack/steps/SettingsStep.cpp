// Settings objects, and the scripts that are written like them.

#include "pack/core/Extensions.h"
#include "pack/core/Inheritance.h"
#include "pack/nodes/Variables.h"

namespace Pack {
namespace {

void Emit(Job& job, const std::string& path, Doc fields) {
    const Doc type = fields.Required("type");
    // The type travels to EmitAsset as an argument of its own, so it must not stay among the
    // fields.
    fields.Take("type");
    job.EmitAsset(path, type, fields);
}

void PackSettings(Job& job) {
    Doc shared = WithBase(job.Document(), job.Source().kind, job);
    if (!shared.Has("each")) {
        return Emit(job, job.Source().path, shared);
    }
    // Taking "each" out leaves only the common fields in shared, so no asset emitted below carries
    // the list.
    const Doc each = ExpandRepeats(shared.Take("each"));
    for (const auto& [name, own] : each.Entries()) {
        // An entry without a value gets the common fields alone.
        Emit(job, job.Source().Folder() + name,
             own ? shared.MergedWith(WithBase(own, job.Source().kind, job)) : shared);
    }
}

const Step settings({.kind = "settings", .extension = ".yaml", .run = &PackSettings});
const Step scripts({.kind = "scripts", .extension = ".yaml", .run = &PackSettings});

} // namespace
} // namespace Pack
