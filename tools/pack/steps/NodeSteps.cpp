// Scenes and templates.

#include "engine/assets/PackedFormat.h"
#include "pack/core/Extensions.h"
#include "pack/nodes/Variables.h"

namespace Pack {
namespace {

void PackScene(Job& job) {
    job.EmitTemplate(std::string(Engine::PackedFormat::ScenePrefix) + job.Source().Name(), job.Document());
}

void PackTemplates(Job& job) {
    const Doc roots = job.Document();
    // The choice is made before repeats are expanded: an empty document or a lone root without
    // "repeat" takes the file's own path, while a lone root with "repeat" is named by folder and
    // key, as several roots are, even if it expands to just one.
    if (roots.Entries().empty() || (roots.Entries().size() == 1 && !roots.Entries()[0].second.Has("repeat"))) {
        job.EmitTemplate(job.Source().path, roots);
        return;
    }
    const Doc expanded = ExpandRepeats(roots);
    for (const Doc::Entry& root : expanded.Entries()) {
        job.EmitTemplate(job.Source().Folder() + root.first, Doc::Map({root}));
    }
}

const Step scenes({.kind = "scenes", .extension = ".yaml", .run = &PackScene});
const Step templates({.kind = "templates", .extension = ".yaml", .run = &PackTemplates});

} // namespace
} // namespace Pack
