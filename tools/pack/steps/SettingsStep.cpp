// Settings objects, and the scripts that are written like them.

#include "pack/core/Extensions.h"
#include "pack/nodes/Variables.h"

namespace Pack {
namespace {

constexpr int LongestChain = 16;

/// The fields with those of the file that they `use` beneath them.
Doc WithBase(Doc fields, Job& job, int depth = 0) {
    const Doc use = fields.Take("use");
    if (!use) {
        return fields;
    }
    const SourceFile* base = job.Find(job.Source().kind, use.Text());
    if (!base) {
        use.Refuse("unknown settings '{}'", use.Text());
    }
    if (depth == LongestChain) {
        use.Refuse("'{}' uses itself", use.Text());
    }
    Doc inherited = WithBase(job.ReadDocument(base->file), job, depth + 1);
    inherited.Take("each");
    return inherited.MergedWith(fields);
}

void Emit(Job& job, const std::string& path, Doc fields) {
    const Doc type = fields.Required("type");
    fields.Take("type");
    job.EmitAsset(path, type, fields);
}

void PackSettings(Job& job) {
    Doc shared = WithBase(job.Document(), job);
    if (!shared.Has("each")) {
        return Emit(job, job.Source().path, shared);
    }
    const Doc each = ExpandRepeats(shared.Take("each"));
    for (const auto& [name, own] : each.Entries()) {
        Emit(job, job.Source().Folder() + name, own ? shared.MergedWith(WithBase(own, job)) : shared);
    }
}

const Step settings({.kind = "settings", .extension = ".yaml", .run = &PackSettings});
const Step scripts({.kind = "scripts", .extension = ".yaml", .run = &PackSettings});

} // namespace
} // namespace Pack
