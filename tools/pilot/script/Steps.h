#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Pilot {

/// The lines of a script that are shared: "include NAME [ARGUMENT...]" plays the file NAME.steps of the first folder
/// named steps beside the script or above it, with $1, $2... replaced by the arguments.
class Steps {
public:
    /// For a script in `folder`; a script from standard input looks from the current folder.
    explicit Steps(std::filesystem::path folder) : _folder(std::move(folder)) {}

    struct Included {
        std::string name;
        std::vector<std::string> lines;

        /// The lines, each ended by a line break.
        std::string Text() const;
    };

    /// The lines that an include line stands for, or nothing when the line is not one. Throws Failure.
    std::optional<Included> Expand(std::string_view line) const;

    /// The whole script with every include replaced by its lines, as far down as they go.
    void WriteExpanded(std::istream& script, std::ostream& out, int depth = 0) const;

    /// How deep includes may nest, so that one that includes itself fails.
    static constexpr int MostNested = 8;

private:
    std::filesystem::path Find(std::string_view name) const;

    std::filesystem::path _folder;
};

} // namespace Tamsel::Pilot
