/*
 * Gives a script that starts a partner its own folder of hard links to the running program and the
 * libraries beside it. ForScript first clears away the folders of pilots that have ended, then
 * makes one named after this process and fills it. The object owns that folder and removes it when
 * destroyed; an empty path means that nothing was kept.
 */
#include "pilot/session/KeptProgram.h"

#include <fmt/format.h>

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <fstream>
#include <string>
#include <vector>

namespace Tamsel::Pilot {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FolderPrefix = ".kept-pilot-";

// A script that cannot be opened yields no lines and so counts as starting no partner.
bool StartsPartner(const fs::path& script) {
    std::ifstream file(script);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("partner ")) {
            return true;
        }
    }
    return false;
}

/// The folders of pilots that are no longer running.
void RemoveAbandoned(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> abandoned;
    for (auto entry = fs::directory_iterator(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        int pid = 0;
        const char* digits = name.data() + FolderPrefix.size();
        // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone means that
        // it does not; a process of another user gives EPERM, and its folder stays. The number
        // must be above 0, because kill takes 0 and negative ones for groups of processes.
        if (name.starts_with(FolderPrefix) &&
            std::from_chars(digits, name.data() + name.size(), pid).ec == std::errc() && pid > 0 &&
            ::kill(pid, 0) != 0 && errno == ESRCH) {
            abandoned.push_back(entry->path());
        }
    }
    // Removed only after the listing is done, so the folder does not change under its iterator.
    for (const fs::path& path : abandoned) {
        fs::remove_all(path, error);
    }
}

} // namespace

KeptProgram KeptProgram::ForScript(const fs::path& script) {
    KeptProgram kept;
    std::error_code error;
    const fs::path running = fs::read_symlink("/proc/self/exe", error);
    if (error || !StartsPartner(script)) {
        return kept;
    }
    const fs::path bin = running.parent_path();
    RemoveAbandoned(bin);
    // The process number in the name is what lets a later run's RemoveAbandoned tell whether the
    // folder is still in use.
    kept._folder = bin / fmt::format("{}{}", FolderPrefix, ::getpid());
    fs::create_directory(kept._folder, error);
    // The program and the libraries beside it, which it finds beside itself.
    for (auto entry = fs::directory_iterator(bin, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (entry->is_regular_file() &&
            (entry->path() == running || (name.starts_with("lib") && name.ends_with(".so")))) {
            // A hard link copies no data and still leads to the same file after the name in bin is
            // removed or given to a new one. It works only within one file system, which a folder
            // inside bin normally shares.
            fs::create_hard_link(entry->path(), kept._folder / name, error);
            if (error) {
                break;
            }
        }
    }
    // All or nothing: after a failed link the partly filled folder is removed and the result is
    // empty, as if no partner were started.
    if (!error && fs::exists(kept._folder / running.filename(), error)) {
        kept._program = kept._folder / running.filename();
    } else {
        fs::remove_all(kept._folder, error);
        kept._folder.clear();
    }
    return kept;
}

// The exchange surely empties the other's paths, which a plain move does not promise; otherwise
// its destructor could remove the folder that now belongs here.
KeptProgram::KeptProgram(KeptProgram&& other) noexcept
    : _folder(std::exchange(other._folder, {})), _program(std::exchange(other._program, {})) {}

KeptProgram::~KeptProgram() {
    if (!_folder.empty()) {
        // With an error code, a folder that cannot be removed does not throw out of the
        // destructor.
        std::error_code error;
        fs::remove_all(_folder, error);
    }
}

} // namespace Tamsel::Pilot
