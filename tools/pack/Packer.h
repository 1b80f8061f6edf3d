#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Pack {

struct PackReport {
    /// Each as "file:line: reason". With any, the output is left as it was.
    std::vector<std::string> refusals;
    /// What the jobs that ran this time had to tell, such as the loudness of each cue that was rendered.
    std::vector<std::string> notes;
    int jobCount = 0;
    int redoneCount = 0;

    /// The component types that no content uses.
    std::vector<std::string> unusedComponents;
};

enum class Redo { Changed, Everything };

/// Brings the output folder up to date with a content folder. Throws when either cannot be used at all.
PackReport PackContent(const std::filesystem::path& content, const std::filesystem::path& output,
                       Redo redo = Redo::Changed);

} // namespace Pack
