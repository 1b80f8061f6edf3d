/*
 * Joins the outcomes of separate jobs and checks what they ask of each other. The constructor does
 * the work in two passes: Add indexes assets, files and rows and sorts assets into groups by
 * delivery and owner, then Check resolves each requirement against those indexes. Problems are
 * gathered as refusals instead of stopping at the first. Needs between bundles are noted along the
 * way, for the writing of the bundles. The indexes point into the outcomes, which must therefore
 * outlive the Linker.
 */
#include "pack/link/Linker.h"

#include "engine/assets/PackedFormat.h"
#include "engine/format/Strings.h"
#include "engine/scene/Template.h"

namespace Pack {
namespace {

using Engine::TypeInfo;
using Engine::PackedFormat::OwnerOf;
using Engine::PackedFormat::TypeNamed;

// A name that no type answers to, or a null base, counts as no match.
bool DerivesFrom(std::string_view typeName, const TypeInfo* base) {
    const TypeInfo* type = TypeNamed(typeName);
    return type && base && type->DerivesFrom(*base);
}

// Shipped assets are open to anyone, others to their own delivery: a development asset may use
// shipped and development ones, but not one from a bundle.
bool CanUse(Delivery user, Delivery used) {
    return used == Delivery::Shipped || used == user;
}

} // namespace

Linker::Linker(const std::vector<const Outcome*>& outcomes) {
    for (const Outcome* outcome : outcomes) {
        Add(*outcome);
    }
    // Starts after the last Add, so a requirement may be met by a job that stands later in the
    // list.
    for (const Outcome* outcome : outcomes) {
        for (const Requirement& requirement : outcome->requirements) {
            Check(*outcome, requirement);
        }
    }
}

void Linker::Refuse(std::string_view place, std::string_view reason) {
    _refusals.insert(fmt::format("{}: {}", place, reason));
}

void Linker::Add(const Outcome& outcome) {
    for (const EmittedAsset& asset : outcome.assets) {
        std::vector<Made>& namesakes = _assets[asset.path];
        for (const Made& other : namesakes) {
            // A bundled asset may share path and type with one that is not bundled. Shipped and
            // development assets count as one side, so those two do clash.
            const bool isApart = (other.maker->delivery == Delivery::Bundle) != (outcome.delivery == Delivery::Bundle);
            if (other.asset->type == asset.type && !isApart) {
                Refuse(outcome.source, fmt::format("'{}' is also made by {}", asset.path, other.maker->source));
            }
        }
        namesakes.push_back({&asset, &outcome});
        // A part is filed under its owner, so "Owner#part" lands in the archive of "Owner".
        _groups[outcome.delivery][std::string(OwnerOf(asset.path))].assets.push_back(&asset);
    }
    for (const EmittedFile& file : outcome.files) {
        if (const auto [entry, isNew] = _files.emplace(file.file, &outcome); !isNew) {
            Refuse(outcome.source, fmt::format("'{}' is also made by {}", file.file, entry->second->source));
        }
    }
    _rows.insert(outcome.rows.begin(), outcome.rows.end());
}

// A shipped asset comes first, as it does for the loader; then one that is delivered as the asker is.
const Linker::Made* Linker::Find(const Outcome& asker, const Requirement& requirement) const {
    const auto namesakes = _assets.find(requirement.name);
    if (namesakes == _assets.end()) {
        return nullptr;
    }
    const bool isAsset = requirement.kind == Requirement::Kind::Asset;
    // A requirement that is not for an asset is for a template's root here, as Check has dealt
    // with rows and node paths before it calls Find.
    const TypeInfo* wanted = isAsset ? TypeNamed(requirement.type) : &Engine::Template::StaticType();
    const Made* best = nullptr;
    for (const Made& made : namesakes->second) {
        // For a bundled asker and the makers development, bundle, shipped in that order, `best`
        // moves from one to the next and ends at the shipped one. If the development one is alone,
        // it is still returned, so that Check can say it is not shipped rather than unknown.
        const bool isBetter =
            !best || made.maker->delivery == Delivery::Shipped || !CanUse(asker.delivery, best->maker->delivery);
        if (isBetter && DerivesFrom(made.asset->type, wanted)) {
            best = &made;
        }
    }
    return best;
}

void Linker::Check(const Outcome& outcome, const Requirement& requirement) {
    // The binding goes by position, so the names must follow the order of Requirement's members.
    const auto& [kind, name, type, states, place, neededBy] = requirement;
    if (kind == Requirement::Kind::Row) {
        if (!_rows.contains(type + "/" + name)) {
            Refuse(place, fmt::format("{} has no row {}", type, name));
        }
        return;
    }
    if (kind == Requirement::Kind::NodePath) {
        if (!HasNodeAt(name)) {
            Refuse(place, fmt::format("the path '{}' leads to no node of any scene or template", name));
        }
        return;
    }
    const Made* made = Find(outcome, requirement);
    if (!made) {
        return Refuse(place, kind == Requirement::Kind::Asset
                                 ? fmt::format("unknown asset: there is no {} '{}'", type, name)
                                 : fmt::format("the reference '{}' leads nowhere: it is no node or template", name));
    }
    if (!CanUse(outcome.delivery, made->maker->delivery)) {
        return Refuse(place,
                      fmt::format("{} cannot use {}, which is not shipped", outcome.source, made->maker->source));
    }
    if (kind == Requirement::Kind::TemplateRoot) {
        CheckRoot(*made->asset, requirement);
    }
    // Having passed CanUse, the asker is itself delivered in a bundle here, which is why NoteNeed
    // can write to the bundle groups directly.
    if (made->maker->delivery == Delivery::Bundle) {
        NoteNeed(outcome, requirement);
    }
}

bool Linker::HasNodeAt(std::string_view path) const {
    // Code lays copies of templates into screens, so a path is checked piece by piece: the part above each copy, and
    // each copy from its own root on.
    std::vector<std::string> pieces(1);
    // "Root/Slot(Clone)/Icon" gives the pieces "/Root" and "/Slot/Icon". If the path starts with a
    // copy, the first piece stays empty and counts as found.
    for (const std::string& name : Engine::Strings::Split(path, "/")) {
        if (name.ends_with("(Clone)")) {
            pieces.emplace_back();
        }
        pieces.back() += "/" + Engine::Strings::Replace(name, "(Clone)", "");
    }
    const auto isFound = [&](const std::string& tail) {
        for (const auto& [name, makers] : _assets) {
            for (const Made& made : makers) {
                // The slash in front of both sides makes whole names match: "/Icon" fits
                // "Root/Icon" but not "Root/BigIcon".
                if (std::ranges::any_of(made.asset->nodePaths,
                                        [&](const std::string& node) { return ("/" + node).ends_with(tail); })) {
                    return true;
                }
            }
        }
        return false;
    };
    return std::ranges::all_of(pieces, [&](const std::string& tail) { return tail.empty() || isFound(tail); });
}

void Linker::CheckRoot(const EmittedAsset& target, const Requirement& requirement) {
    // An interface has no description to go by; the loader checks it.
    const TypeInfo* wanted = TypeNamed(requirement.type);
    const auto fits = [&](const std::string& component) { return DerivesFrom(component, wanted); };
    // When a plain Node is wanted, any root will do, so its components are not searched.
    if (wanted && wanted != &Engine::Node::StaticType() && std::ranges::none_of(target.components, fits)) {
        Refuse(requirement.place, fmt::format("the root of the template '{}' has no {}", target.path, wanted->name));
    }
    for (const std::string& state : requirement.states) {
        if (std::ranges::count(target.states, state) == 0) {
            Refuse(requirement.place, fmt::format("'{}' has no animator with the state '{}'", target.path, state));
        }
    }
}

void Linker::NoteNeed(const Outcome& outcome, const Requirement& requirement) {
    const std::string needed(OwnerOf(requirement.name));
    for (const EmittedAsset& asset : outcome.assets) {
        const std::string owner(OwnerOf(asset.path));
        // A requirement without an asset's name is charged to each asset of the job. Needs within
        // one owner are left out, since parts travel in the same archive.
        if (owner != needed && (requirement.neededBy.empty() || requirement.neededBy == asset.path)) {
            // The needed asset was found among the bundled ones, so Add has made a group for its
            // owner; CollectNeeds relies on that when it looks up each need.
            _groups[Delivery::Bundle][owner].needs.insert(needed);
        }
    }
}

} // namespace Pack
