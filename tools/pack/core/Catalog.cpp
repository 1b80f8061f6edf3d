/*
 * Lists the content folder once, splits each file name into delivery, kind, path and extension,
 * and answers lookups and listings from that. It also gives each input that a job depends on a
 * stamp, drawn from file times, the lookup table, or hashes of names and type descriptions. The
 * Input functions put a tag character before a name and WorkOutStamp switches on it, so the two
 * must change together. The file list and the lookup table are filled by the constructor and only
 * read afterwards; parsed documents and stamps are cached later, under one lock.
 */
#include "pack/core/Catalog.h"

#include "engine/assets/PackedFormat.h"
#include "engine/reflect/Enum.h"
#include "pack/core/Job.h"
#include "platform/files/Files.h"

#include <fmt/format.h>
#include <link.h>
#include <sys/stat.h>

namespace Pack {
namespace {

namespace fs = std::filesystem;
using Engine::TypeInfo;

/// The first character of an input's name.
enum Tag : char { FileTag = 'F', LookupTag = 'N', ListingTag = 'L', TypeTag = 'T', CodeTag = 'C' };

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

// For example, "bundles/art/ui/_icon.fine.svg" is a partial with bundle delivery, the kind "art",
// the path "ui/_icon" and the extension ".fine.svg". An underscore at the start of a folder name
// makes a partial too.
SourceFile Classify(const std::string& file) {
    SourceFile source{.file = file, .isPartial = file.starts_with('_') || file.find("/_") != file.npos};
    std::string_view rest = file;
    if (TakePrefix(rest, "bundles/")) {
        source.delivery = Delivery::Bundle;
    } else if (TakePrefix(rest, "dev/")) {
        source.delivery = Delivery::Development;
    }
    if (const size_t slash = rest.find('/'); slash != rest.npos) {
        source.kind = rest.substr(0, slash);
        rest.remove_prefix(slash + 1);
    }
    // The extension starts at the first dot after the last slash, so dots in folder names don't
    // count. Without a slash, rfind gives npos and adding 1 wraps to 0; without a dot, the whole
    // rest is the path and the extension is empty.
    source.path = rest.substr(0, rest.find('.', rest.rfind('/') + 1));
    source.extension = rest.substr(source.path.size());
    return source;
}

// A missing file has an empty stamp, so its appearing or vanishing changes the stamp as an edit
// does.
std::string StampOfFile(const std::string& file) {
    struct stat status{};
    return stat(file.c_str(), &status) != 0
               ? ""
               : fmt::format("{}.{} {}", status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_size);
}

std::string StampOfLibraries(std::string_view name) {
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        // Zero tells dl_iterate_phdr to go on to the next library.
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    std::string stamp;
    for (const std::string& library : libraries) {
        // The search starts after the last slash, so a folder that holds the name does not match.
        if (library.find(name, library.rfind('/') + 1) != library.npos) {
            stamp += StampOfFile(library);
        }
    }
    return stamp;
}

/// Spells out all of a description that packing goes by.
void Spell(const TypeInfo& type, std::set<const TypeInfo*>& seen, std::string& text) {
    text += type.name + static_cast<char>('A' + static_cast<int>(type.kind));
    // A type met before adds only its name and kind, which ends the recursion for types that
    // contain themselves. Shared types stop here as well, so a change inside what they point to
    // does not alter this text.
    if (type.kind == Engine::TypeKind::Shared || !seen.insert(&type).second) {
        return;
    }
    for (const TypeInfo* base = type.base; base; base = base->base) {
        text += base->name;
    }
    if (type.enumeration) {
        for (const auto& member : type.enumeration->Members()) {
            text += fmt::format("{}={},{}", member.name, member.value, type.size);
        }
    }
    for (const Engine::TypeGetter part : {type.key, type.element}) {
        if (part) {
            Spell(part(), seen, text);
        }
    }
    for (const Engine::FieldInfo& field : type.fields) {
        text += fmt::format("({} {} {} {} {})", field.name, field.optional, field.namesRowOf,
                            fmt::join(field.aliases, ","), fmt::join(field.states, ","));
        Spell(field.type(), seen, text);
    }
    for (const Engine::MethodInfo& method : type.methods) {
        text += method.name;
    }
    text += fmt::format("[{}]", fmt::join(type.states, ","));
}

// A static inside a function exists from its first use, so constants in other files can register
// whatever the order of initialisation. One name may stand for several types.
std::multimap<std::string_view, Engine::TypeGetter>& Readables() {
    static std::multimap<std::string_view, Engine::TypeGetter> readables;
    return readables;
}

// Joins the packed type of that name with all readables registered under it. They share one
// `seen`, so a part they have in common is spelt out once.
std::string StampOfType(std::string_view name) {
    std::string text;
    std::set<const TypeInfo*> seen;
    if (const TypeInfo* type = Engine::PackedFormat::TypeNamed(name)) {
        Spell(*type, seen, text);
    }
    for (auto [readable, end] = Readables().equal_range(name); readable != end; ++readable) {
        Spell(readable->second(), seen, text);
    }
    return HashOf(text);
}

} // namespace

// The map keeps a view of the name, not a copy, so the characters must live as long as the
// program, as a literal's do. Nothing is locked here: registering has to be over before jobs ask
// for stamps. Returning the name lets a constant's initialiser do the registering.
const char* RegisterReadable(const char* name, Engine::TypeGetter type) {
    Readables().emplace(name, type);
    return name;
}

std::string Input::File(std::string_view file) {
    return static_cast<char>(FileTag) + std::string(file);
}

// Gives "Nart/ui/icon.svg" for an .svg of kind "art" at "ui/icon". The same text is the key of
// Catalog's lookup table, so WorkOutStamp can search with the input as it is.
std::string Input::Lookup(std::string_view kind, std::string_view path, std::string_view extension) {
    return fmt::format("{}{}/{}{}", static_cast<char>(LookupTag), kind, path, extension);
}

// WorkOutStamp splits this at the first slash, so a kind must not hold one.
std::string Input::Listing(std::string_view kind, std::string_view prefix) {
    return fmt::format("{}{}/{}", static_cast<char>(ListingTag), kind, prefix);
}

std::string Input::Type(std::string_view qualifiedName) {
    return static_cast<char>(TypeTag) + std::string(qualifiedName);
}

std::string Input::Code(std::string_view name) {
    return static_cast<char>(CodeTag) + std::string(name);
}

// Appending an empty path leaves a slash at the end of the folder, so cutting off its length below
// gives names without a leading slash.
Catalog::Catalog(fs::path folder) : _folder(std::move(folder) / "") {
    // A directory is read in no particular order; the set sorts the names, which keeps listings
    // and their stamps the same from run to run.
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_folder)) {
        const std::string name = entry.path().native().substr(_folder.native().size());
        const bool isHidden = name.starts_with('.') || name.find("/.") != name.npos || name.ends_with('~');
        if (!isHidden && !name.ends_with("README.md") && entry.is_regular_file()) {
            names.insert(name);
        }
    }
    // The lookup table points into this vector, so it must not grow past its capacity while it is
    // filled.
    _files.reserve(names.size());
    for (const std::string& name : names) {
        const SourceFile& source = _files.emplace_back(Classify(name));
        // A file named "_button" can be looked up as "button" too. For other files both paths are
        // the same and the second round changes nothing.
        const std::string plainPath = source.Folder() + source.Name().substr(source.Name().starts_with('_') ? 1 : 0);
        for (const std::string& path : {source.path, plainPath}) {
            const SourceFile*& known = _byLookup[Input::Lookup(source.kind, path, source.extension)];
            // The lower Delivery value wins a shared key; between equals the first by name stays.
            if (!known || source.delivery < known->delivery) {
                known = &source;
            }
        }
    }
}

const SourceFile* Catalog::Find(std::string_view kind, std::string_view path, std::string_view extension) const {
    const auto found = _byLookup.find(Input::Lookup(kind, path, extension));
    return found == _byLookup.end() ? nullptr : found->second;
}

// The prefix is compared by characters, not by folders: "ui/b" finds both "ui/box" and
// "ui/button".
std::vector<const SourceFile*> Catalog::List(std::string_view kind, std::string_view prefix) const {
    std::vector<const SourceFile*> found;
    for (const SourceFile& source : _files) {
        if (source.kind == kind && source.path.starts_with(prefix)) {
            found.push_back(&source);
        }
    }
    return found;
}

std::string Catalog::Read(const std::string& file) const {
    auto bytes = Platform::Files::Read(_folder / file);
    if (!bytes) {
        throw Refusal({}, "cannot read " + file);
    }
    return *std::move(bytes);
}

Doc Catalog::ReadDocument(const std::string& file) {
    std::unique_lock guard(_lock);
    if (const auto found = _documents.find(file); found != _documents.end()) {
        return found->second;
    }
    // Reading and parsing happen without the lock, so that other jobs need not wait. Two jobs may
    // parse the same file at once; emplace then keeps the first result and both return that one.
    guard.unlock();
    Doc document = Doc::Parse(Read(file), file);
    guard.lock();
    return _documents.emplace(file, std::move(document)).first->second;
}

// Worked out on the first request and kept, so all jobs see the same stamp throughout a pack. The
// lock is held meanwhile and is not recursive, so WorkOutStamp must not call StampOf or
// ReadDocument.
std::string Catalog::StampOf(const std::string& input) {
    const std::scoped_lock guard(_lock);
    const auto [entry, isNew] = _stamps.try_emplace(input);
    if (isNew) {
        entry->second = WorkOutStamp(input);
    }
    return entry->second;
}

std::string Catalog::WorkOutStamp(const std::string& input) const {
    const std::string name = input.substr(1);
    std::string names;
    switch (input[0]) {
    case FileTag:
        return StampOfFile(_folder.native() + name);
    case LookupTag:
        // Tells which file answers the lookup, not what is in it: the stamp changes when another
        // file takes over the key, while edits show only in the stamp of the File input.
        return _byLookup.contains(input) ? _byLookup.at(input)->file : "";
    case ListingTag:
        for (const SourceFile* source : List(name.substr(0, name.find('/')), name.substr(name.find('/') + 1))) {
            names += source->file + "\n";
        }
        return HashOf(names);
    case TypeTag:
        return StampOfType(name);
    default:
        return StampOfLibraries(name);
    }
}

} // namespace Pack
