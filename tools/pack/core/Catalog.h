#pragma once

#include "pack/core/Doc.h"
#include "pack/core/SourceFile.h"

#include <filesystem>
#include <map>
#include <mutex>

namespace Pack {

/// The names of what a job can depend on. Catalog::StampOf tells the present state of each.
namespace Input {

std::string File(std::string_view file);
std::string Lookup(std::string_view kind, std::string_view path, std::string_view extension);
std::string Listing(std::string_view kind, std::string_view prefix);
std::string Type(std::string_view qualifiedName);

/// The libraries whose file names hold `name`.
std::string Code(std::string_view name);

} // namespace Input

/// The files of a content folder as they are at the start of a pack. All jobs share it.
class Catalog {
public:
    explicit Catalog(std::filesystem::path folder);

    /// Sorted by name.
    const std::vector<SourceFile>& Files() const { return _files; }
    const SourceFile* Find(std::string_view kind, std::string_view path, std::string_view extension) const;
    std::vector<const SourceFile*> List(std::string_view kind, std::string_view prefix) const;

    std::string Read(const std::string& file) const;

    /// Parsed once.
    Doc ReadDocument(const std::string& file);

    /// A text that changes whenever that input does.
    std::string StampOf(const std::string& input);

private:
    std::string WorkOutStamp(const std::string& input) const;

    std::filesystem::path _folder;
    std::vector<SourceFile> _files;
    std::unordered_map<std::string, const SourceFile*> _byLookup;
    std::mutex _lock;
    std::unordered_map<std::string, Doc> _documents;
    std::unordered_map<std::string, std::string> _stamps;
};

} // namespace Pack
