/*
 * Indexes elements by id and reads further files only when Find misses. The index holds pointers
 * into the root and into _files, so the root has to outlive the library, and _files is a deque
 * because growing it at the end leaves its elements where they are.
 */
#include "pack/art/SvgLibrary.h"

#include "pack/core/Job.h"

namespace Pack {

SvgLibrary::SvgLibrary(Job& job, const SvgElement& root) : _job(job) {
    const std::string& path = job.Source().path;
    // For "a/b/c.svg" the queue becomes "a/b/_parts", "a/_parts" and "_parts", nearest first.
    for (size_t end = path.size(); end-- > 0;) {
        if (path[end] == '/') {
            _pathsToRead.push_back(path.substr(0, end) + "/_parts");
        }
    }
    _pathsToRead.emplace_back("_parts");
    AddFile(root);
}

const SvgElement& SvgLibrary::Find(const std::string& id, const SvgElement& user) {
    while (!_elements.contains(id)) {
        if (_pathsToRead.empty()) {
            user.Refuse(fmt::format("nothing has the id \"{}\", here or in a _parts.svg", id));
        }
        ReadNext();
    }
    return *_elements[id];
}

void SvgLibrary::AddFile(const SvgElement& root) {
    Index(root);
    const std::vector<std::string> included = SplitAtAny(root.Get("include"), " ");
    for (const std::string& path : included) {
        if (!_job.Find("art", path, ".svg")) {
            root.Refuse(fmt::format("there is no art \"{}\" to include", path));
        }
    }
    // These go in front, so that included files are searched before the parts in the folders.
    _pathsToRead.insert(_pathsToRead.begin(), included.begin(), included.end());
}

void SvgLibrary::Index(const SvgElement& element) {
    if (const std::string_view id = element.Get("id"); !id.empty()) {
        // emplace keeps an existing entry, so the element found first wins over later ones with
        // its id.
        _elements.emplace(id, &element);
    }
    for (const SvgElement& child : element.children) {
        Index(child);
    }
}

void SvgLibrary::ReadNext() {
    const std::string path = std::move(_pathsToRead.front());
    _pathsToRead.pop_front();
    // A path is read only once, which ends circles of includes. A folder without a parts file is
    // passed over.
    const SourceFile* source = _pathsRead.insert(path).second ? _job.Find("art", path, ".svg") : nullptr;
    if (source) {
        AddFile(_files.emplace_back(SvgElement::Parse(_job.ReadFile(source->file), source->file)));
    }
}

} // namespace Pack
