/*
 * Flattens a chain of `use` fields by laying the fields read so far over each base in turn.
 */
#include "pack/core/Inheritance.h"

#include "pack/core/Job.h"

namespace Pack {
namespace {

constexpr int LongestChain = 16;

} // namespace

Doc WithBase(Doc fields, std::string_view kind, Job& job) {
    // At depth 16 sixteen bases are already merged, so one more `use` is taken for a cycle.
    for (int depth = 0; const Doc use = fields.Take("use"); ++depth) {
        const SourceFile* base = job.Find(kind, use.Text());
        if (!base) {
            use.Refuse("unknown {} '{}'", kind, use.Text());
        }
        if (depth == LongestChain) {
            use.Refuse("'{}' uses itself", use.Text());
        }
        Doc inherited = job.ReadDocument(base->file);
        inherited.Take("each");
        fields = inherited.MergedWith(fields);
    }
    return fields;
}

} // namespace Pack
