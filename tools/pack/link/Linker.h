#pragma once

#include "pack/core/Outcome.h"

#include <set>
#include <unordered_map>

namespace Pack {

/// The assets that share a path or belong to it, and so one archive.
struct AssetGroup {
    std::vector<const EmittedAsset*> assets;

    /// The paths of the other downloaded groups that these refer to.
    std::set<std::string> needs;
};

/// By the path of their owner.
using AssetGroups = std::map<std::string, AssetGroup>;

/// Brings the outcomes of all jobs together and checks that each finds what it requires of the others.
class Linker {
public:
    /// The outcomes must outlive it.
    explicit Linker(const std::vector<const Outcome*>& outcomes);

    const AssetGroups& Groups(Delivery delivery) { return _groups[delivery]; }

    /// Each as "file:line: reason".
    const std::set<std::string>& Refusals() const { return _refusals; }

private:
    struct Made {
        const EmittedAsset* asset;
        const Outcome* maker;
    };

    void Add(const Outcome& outcome);
    void Check(const Outcome& outcome, const Requirement& requirement);
    void CheckRoot(const EmittedAsset& target, const Requirement& requirement);
    /// Whether some template or scene has a node whose path ends with that one.
    bool HasNodeAt(std::string_view path) const;
    void NoteNeed(const Outcome& outcome, const Requirement& requirement);
    const Made* Find(const Outcome& asker, const Requirement& requirement) const;
    void Refuse(std::string_view place, std::string_view reason);

    std::unordered_map<std::string, std::vector<Made>> _assets;
    std::unordered_map<std::string, const Outcome*> _files;
    std::set<std::string> _rows;
    std::map<Delivery, AssetGroups> _groups;
    std::set<std::string> _refusals;
};

} // namespace Pack
