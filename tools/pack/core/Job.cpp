/*
 * Carries one source file from reading to an Outcome. Reads go through the Catalog and leave a
 * stamped entry in the outcome's inputs, whether or not they find anything. Emitting turns
 * documents into packed bytes through ValueWriter or TreeWriter and appends assets, files, rows
 * and requirements, which the Linker later checks against those of other jobs. For a mirror,
 * Reference redirects names during packing, and FinishMirror must run after the step to cut the
 * outcome down to the copies.
 */
#include "pack/core/Job.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/ContentReader.h"
#include "engine/assets/PackedFormat.h"
#include "pack/core/Catalog.h"
#include "pack/nodes/TreeWriter.h"
#include "pack/values/ValueWriter.h"

namespace Pack {
namespace {

using Engine::TypeInfo;
using Encoding = Engine::Archive::Encoding;
namespace PackedFormat = Engine::PackedFormat;

// Guards names that become paths under the output folder. The two dots are looked for anywhere, so
// "a..b" is refused as well as "../a".
bool StaysInside(const std::string& path) {
    return !path.empty() && !path.starts_with('/') && path.find("..") == path.npos && path.find('\n') == path.npos;
}

/// Marks what was required since `first` as needed by one asset.
void Attribute(std::vector<Requirement>& requirements, size_t first, const std::string& path) {
    // An asset emitted while another is being written has already claimed its own requirements, so
    // a name that is set stays. With two requirements on the list beforehand, `first` is 2 and
    // those two are left alone.
    for (Requirement& requirement : std::span(requirements).subspan(first)) {
        if (requirement.neededBy.empty()) {
            requirement.neededBy = path;
        }
    }
}

} // namespace

// `sources` must not be empty, since Source() takes its front; the job keeps the pointers, so the
// files must outlive it.
Job::Job(Catalog& catalog, std::vector<const SourceFile*> sources, std::optional<Mirror> mirror)
    : _catalog(catalog), _sources(std::move(sources)), _mirror(std::move(mirror)) {
    _outcome.source = Source().file;
    // Copies made for a mirror count as shipped, whatever the delivery of the file they come from.
    _outcome.delivery = _mirror ? Delivery::Shipped : Source().delivery;
}

std::string Job::Reference(const std::string& path) const {
    // A part follows its owner: if "Owner" is copied, a reference to "Owner#part" gets the folder
    // in front too.
    const bool isCopied = _mirror && (_mirror->paths->contains(path) ||
                                      _mirror->paths->contains(std::string(PackedFormat::OwnerOf(path))));
    return isCopied ? _mirror->folder + path : path;
}

// Both lists are filtered by the old paths before the folder is put in front, because `paths`
// holds names without it. Running this twice would therefore drop the copies.
void Job::FinishMirror() {
    if (!_mirror) {
        return;
    }
    const auto isCopied = [&](const std::string& path) { return _mirror->paths->contains(path); };
    std::erase_if(_outcome.assets, [&](const EmittedAsset& asset) { return !isCopied(asset.path); });
    for (EmittedAsset& asset : _outcome.assets) {
        asset.path = _mirror->folder + asset.path;
    }
    // A requirement that names no asset belongs to the whole job and is kept. The required names
    // need no change here, as RequireAsset has already passed them through Reference.
    std::erase_if(_outcome.requirements, [&](const Requirement& requirement) {
        return !requirement.neededBy.empty() && !isCopied(requirement.neededBy);
    });
    for (Requirement& requirement : _outcome.requirements) {
        if (!requirement.neededBy.empty()) {
            requirement.neededBy = _mirror->folder + requirement.neededBy;
        }
    }
    // The Linker refuses a second maker of a file, so a mirror that kept its files would clash
    // with the ordinary pack of the same source.
    _outcome.files.clear();
    _outcome.rows.clear();
}

void Job::DependOn(std::string input) {
    // The stamp is taken at the first request and kept for later ones. It is read through the
    // entry's key because `input` has been moved from by then.
    if (const auto [entry, isNew] = _outcome.inputs.try_emplace(std::move(input)); isNew) {
        entry->second = _catalog.StampOf(entry->first);
    }
}

std::string Job::ReadFile(const std::string& file) {
    // Noted before the read, so the input is on record even if reading throws.
    DependOn(Input::File(file));
    return _catalog.Read(file);
}

Doc Job::ReadDocument(const std::string& file) {
    DependOn(Input::File(file));
    return _catalog.ReadDocument(file);
}

const SourceFile* Job::Find(std::string_view kind, std::string_view path, std::string_view extension) {
    // The question is recorded rather than the file found, so a null answer is a dependency as
    // well.
    DependOn(Input::Lookup(kind, path, extension));
    return _catalog.Find(kind, path, extension);
}

std::vector<const SourceFile*> Job::List(std::string_view kind, std::string_view prefix) {
    DependOn(Input::Listing(kind, prefix));
    return _catalog.List(kind, prefix);
}

const TypeInfo& Job::FindType(const Doc& name) {
    const TypeInfo* type = nullptr;
    try {
        // The registry throws for a name that fits several types, which becomes a refusal at the
        // place where the name is written.
        type = Engine::TypeRegistry::Find(name.Text());
    } catch (const std::invalid_argument& ambiguity) {
        name.Refuse("{}; add its namespace", ambiguity.what());
    }
    if (!type) {
        name.Refuse("unknown type '{}'", name.Text());
    }
    UseType(*type);
    return *type;
}

void Job::UseType(const TypeInfo& type) {
    if (std::find(_usedTypes.begin(), _usedTypes.end(), &type) != _usedTypes.end()) {
        return;
    }
    _usedTypes.push_back(&type);
    // The next pack cannot look up a type without a name, so any change of the code counts as one of that type.
    const std::string_view name = PackedFormat::NameOf(type);
    // A named type is tracked by its name and a nameless one through the code as a whole; a type
    // that is both nameless and trivial adds no input.
    if (!name.empty() || !type.trivial) {
        DependOn(name.empty() ? Input::Code("tamsel") : Input::Type(name));
    }
}

// Has to run before ReadInto. By entering a nameless type in `_usedTypes` it makes UseType return
// early, so the job depends on that one type instead of on any change of the code.
void Job::UseReadable(const char* name, const TypeInfo& type) {
    if (std::find(_usedTypes.begin(), _usedTypes.end(), &type) == _usedTypes.end() &&
        PackedFormat::NameOf(type).empty()) {
        _usedTypes.push_back(&type);
        DependOn(Input::Type(name));
    }
}

// Packs the document and reads the bytes straight back, so a value read by a step takes the same
// route as one in an asset. `value` must point to a constructed object of `type`.
void Job::ReadInto(const Doc& doc, const TypeInfo& type, void* value) {
    UseType(type);
    Engine::PackedWriter bytes;
    ValueWriter(*this, bytes).Write(doc, type);
    Engine::ContentReader(bytes.Take()).ReadValue(type, value);
}

void Job::Emit(EmittedAsset asset) {
    // The extension is kept apart from the path, so a dot is refused: "Items/Gem" passes and
    // "Items/Gem.svg" does not.
    if (!StaysInside(asset.path) || asset.path.find('.') != asset.path.npos) {
        throw Refusal({}, fmt::format("'{}' cannot be an asset's path", asset.path));
    }
    _outcome.assets.push_back(std::move(asset));
}

void Job::EmitAsset(std::string path, const Doc& typeName, const Doc& fields, std::string extension) {
    const TypeInfo& type = FindType(typeName);
    if (!type.makeObject || !type.DerivesFrom(Engine::Asset::StaticType())) {
        typeName.Refuse("{} is no asset that can be made", type.name);
    }
    // Marks where this asset's requirements start, so it must be taken before the fields are
    // written.
    const size_t first = _outcome.requirements.size();
    Engine::PackedWriter bytes;
    ValueWriter(*this, bytes).Write(fields, type);
    // Needs `path` intact, so it comes before the move in the next statement.
    Attribute(_outcome.requirements, first, path);
    Emit({std::move(path), std::string(PackedFormat::NameOf(type)), std::move(extension), Encoding::Fields,
          Blob::Of(bytes.Take())});
}

void Job::EmitRaw(std::string path, const Doc& typeName, std::string bytes, std::string extension) {
    const TypeInfo& type = FindType(typeName);
    if (!Engine::AssetDecoder::For(type)) {
        typeName.Refuse("{} has no decoder", type.name);
    }
    Emit({std::move(path), std::string(PackedFormat::NameOf(type)), std::move(extension), Encoding::Raw,
          Blob::Of(std::move(bytes))});
}

void Job::EmitTemplate(std::string path, const Doc& roots) {
    const size_t first = _outcome.requirements.size();
    // A template may be emitted while a node of another is being packed; putting the outer node
    // back lets that packing go on with the right CurrentNode.
    const NodeDraft* outer = _currentNode;
    EmittedAsset asset = TreeWriter(*this, roots).Write();
    _currentNode = outer;
    Attribute(_outcome.requirements, first, path);
    asset.path = std::move(path);
    Emit(std::move(asset));
}

void Job::EmitFile(std::string file, std::string bytes) {
    if (!StaysInside(file)) {
        throw Refusal({}, fmt::format("'{}' cannot be a file's name", file));
    }
    _outcome.files.push_back({std::move(file), Blob::Of(std::move(bytes))});
}

// The name goes through Reference, so a mirrored asset asks for the copy. A document that comes
// from no file has no line to show, so the source file stands in as the place.
void Job::RequireAsset(const Doc& path, const TypeInfo& type) {
    _outcome.requirements.push_back({.kind = Requirement::Kind::Asset,
                                     .name = Reference(path.Text()),
                                     .type = std::string(PackedFormat::NameOf(type)),
                                     .place = path.Where().file ? path.Where().ToText() : Source().file});
}

void Job::RequireNodePath(const Doc& path) {
    _outcome.requirements.push_back({.kind = Requirement::Kind::NodePath,
                                     .name = path.Text(),
                                     .place = path.Where().file ? path.Where().ToText() : Source().file});
}

void Job::DeclareRow(std::string_view table, std::string_view key) {
    // The Linker looks rows up as type, slash, name, so this format has to match its check.
    _outcome.rows.push_back(fmt::format("{}/{}", table, key));
}

void Job::RequireRow(std::string_view table, const Doc& key) {
    _outcome.requirements.push_back({.kind = Requirement::Kind::Row,
                                     .name = key.Text(),
                                     .type = std::string(table),
                                     .place = key.Where().file ? key.Where().ToText() : Source().file});
}

} // namespace Pack
