#pragma once

#include <filesystem>

namespace Tamsel::Pilot {

/// The pilot's program and its own libraries, linked afresh into a folder beside them as the pilot begins, so that a
/// partner that it starts later runs the very build that it runs, even once a new build has replaced those files. Hard
/// links copy nothing. The folder goes when the pilot ends; one that a killed pilot left behind goes when the next
/// pilot keeps its own.
class KeptProgram {
public:
    /// Keeps nothing: partners start from the running program, and from the libraries that are there by then.
    KeptProgram() = default;

    /// Keeps the program when the script at this path starts a partner; a script read from standard input keeps none.
    static KeptProgram ForScript(const std::filesystem::path& script);

    ~KeptProgram();
    KeptProgram(KeptProgram&& other) noexcept;
    KeptProgram& operator=(KeptProgram&&) = delete;

    /// The kept program; empty when none is kept.
    const std::filesystem::path& Program() const { return _program; }

private:
    std::filesystem::path _folder;
    std::filesystem::path _program;
};

} // namespace Tamsel::Pilot
