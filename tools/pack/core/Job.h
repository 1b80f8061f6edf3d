#pragma once

#include "pack/core/Doc.h"
#include "pack/core/Outcome.h"
#include "pack/core/SourceFile.h"

#include <memory>
#include <set>

namespace Engine {
template <class T> const TypeInfo& TypeOf();
}

namespace Pack {

class Catalog;
class NodeDraft;

/// Lets the next pack find a type that steps read, to see whether its description has changed. Gives back `name`.
const char* RegisterReadable(const char* name, const Engine::TypeInfo& (*type)());

template <class T> inline const char* const ReadableName = RegisterReadable(typeid(T).name(), &Engine::TypeOf<T>);

/// The packing of one source file: what a step reads through and emits to.
///
/// An asset's path has no extension; assets of different types may share one. A part that belongs to another asset
/// is named "Owner#part" and travels with it. `extension` completes the name under which a bundle lists the asset.
class Job {
public:
    /// A downloaded file packed again to be shipped under `folder`: of what it makes only the assets of `paths` are
    /// kept, each under the folder, and references to any of `paths` lead to their copies there.
    struct Mirror {
        std::string folder;
        std::shared_ptr<const std::set<std::string>> paths;
    };

    Job(Catalog& catalog, std::vector<const SourceFile*> sources, std::optional<Mirror> mirror = {});

    const SourceFile& Source() const { return *_sources.front(); }
    const std::vector<const SourceFile*>& Sources() const { return _sources; }

    // Reading. A job is redone when anything that it asked for here has changed.

    std::string Bytes() { return ReadFile(Source().file); }
    Doc Document() { return ReadDocument(Source().file); }

    /// By its name under content/. Refuses a missing file.
    std::string ReadFile(const std::string& file);
    Doc ReadDocument(const std::string& file);

    /// However it is delivered, and also if its name begins with "_". Null when there is none.
    const SourceFile* Find(std::string_view kind, std::string_view path, std::string_view extension = ".yaml");

    /// The files of a kind whose paths begin with `prefix`, sorted, partial ones too.
    std::vector<const SourceFile*> List(std::string_view kind, std::string_view prefix = {});

    /// A described class, by the name that content uses. Refuses an unknown one.
    const Engine::TypeInfo& FindType(const Doc& name);

    /// A described value, read with all expanders and refusals. It can hold no references and no assets by path.
    template <class T> T Read(const Doc& doc) {
        T value{};
        UseReadable(ReadableName<T>, Engine::TypeOf<T>());
        ReadInto(doc, Engine::TypeOf<T>(), &value);
        return value;
    }

    void ReadInto(const Doc& doc, const Engine::TypeInfo& type, void* value);

    /// The node whose components are being packed; null outside templates and scenes.
    const NodeDraft* CurrentNode() const { return _currentNode; }
    void SetCurrentNode(const NodeDraft* node) { _currentNode = node; }

    // Emitting. Assets are delivered as the source file is.

    /// An asset made of described fields.
    void EmitAsset(std::string path, const Doc& typeName, const Doc& fields, std::string extension = ".asset");

    /// An asset in a format of its own, which the type's Engine::AssetDecoder reads.
    void EmitRaw(std::string path, const Doc& typeName, std::string bytes, std::string extension = ".bytes");

    /// `roots` maps names to nodes, as a template's or scene's file does.
    void EmitTemplate(std::string path, const Doc& roots);

    /// A plain file, by its name under the output folder: below "shipped/files/" or "server/".
    void EmitFile(std::string file, std::string bytes);

    // Checks that are made once everything is packed

    /// Refuses the content unless some file makes an asset of that path and type.
    void RequireAsset(const Doc& path, const Engine::TypeInfo& type);

    /// Refuses the content unless some template or scene has a node whose path ends so, "(Clone)" aside.
    void RequireNodePath(const Doc& path);

    /// A row that columns marked with FieldInfo::namesRowOf may name.
    void DeclareRow(std::string_view table, std::string_view key);
    void RequireRow(std::string_view table, const Doc& key);

    /// The path that content writes for an asset: its copy's while a mirror is packed, else the path itself.
    std::string Reference(const std::string& path) const;

    /// A line for whoever packs, printed once the job has run; a job whose outcome is reused tells nothing.
    void Tell(std::string line) { _told.push_back(std::move(line)); }
    const std::vector<std::string>& Told() const { return _told; }

    /// Notes that the job's output depends on how that type is described.
    void UseType(const Engine::TypeInfo& type);
    Outcome& Result() { return _outcome; }

    /// For a mirror, keeps only the copies and what they require, once the step has run.
    void FinishMirror();

private:
    void Emit(EmittedAsset asset);
    void UseReadable(const char* name, const Engine::TypeInfo& type);
    void DependOn(std::string input);

    Catalog& _catalog;
    std::vector<const SourceFile*> _sources;
    const NodeDraft* _currentNode = nullptr;
    std::optional<Mirror> _mirror;
    std::vector<const Engine::TypeInfo*> _usedTypes;
    Outcome _outcome;
    std::vector<std::string> _told;
};

} // namespace Pack
