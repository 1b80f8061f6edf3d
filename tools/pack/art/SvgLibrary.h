#pragma once

#include "pack/art/SvgElement.h"

#include <deque>
#include <map>

namespace Pack {

class Job;

/// What the ids in one piece of art lead to: its own elements, those of the files it includes, then those of the
/// "_parts.svg" in its folder and in each folder above. Files are read only as far as the search has to go, so a
/// picture is redone only for the parts that it can depend on.
class SvgLibrary {
public:
    SvgLibrary(Job& job, const SvgElement& root);

    /// Refuses an unknown id, at the element that names it.
    const SvgElement& Find(const std::string& id, const SvgElement& user);

private:
    void AddFile(const SvgElement& root);
    void Index(const SvgElement& element);
    void ReadNext();

    Job& _job;
    std::deque<SvgElement> _files;
    std::deque<std::string> _pathsToRead;
    std::set<std::string> _pathsRead;
    std::map<std::string, const SvgElement*> _elements;
};

} // namespace Pack
