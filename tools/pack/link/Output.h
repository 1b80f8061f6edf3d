#pragma once

#include "pack/core/Outcome.h"

#include <filesystem>
#include <functional>
#include <set>

namespace Pack {

/// What is known of a file that the packer has written.
struct WrittenFile {
    /// Of whatever it was made from.
    std::string signature;
    uint64_t size = 0;
    uint32_t crc = 0;
};

/// The output folder and its cache. Only one packer holds it at a time; another waits in the constructor.
class Output {
public:
    explicit Output(std::filesystem::path folder);
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    /// By job: those of the last pack, to be brought up to date.
    std::map<std::string, Outcome>& Outcomes() { return _outcomes; }

    /// Moves an outcome's bytes into the cache. Callable from several threads.
    void StoreBlobs(Outcome& outcome) const;
    std::string BytesOf(const Blob& blob) const;

    /// Writes what `make` gives, unless the file is there with the same signature.
    const WrittenFile& Write(const std::string& file, const std::string& signature,
                             const std::function<std::string()>& make);
    void Write(const std::string& file, const std::string& bytes);
    const WrittenFile& WriteArchive(const std::string& file, const std::vector<const EmittedAsset*>& assets);

    /// Deletes what earlier packs wrote and this one did not.
    void RemoveLeftovers();

    /// Stores the cache's index and drops the bytes that no outcome has any more.
    void Save();

private:
    std::filesystem::path PathOf(const Blob& blob) const;

    std::filesystem::path _folder;
    int _lock = -1;
    std::map<std::string, Outcome> _outcomes;
    std::map<std::string, WrittenFile> _written;
    std::set<std::string> _wanted;
    std::string _savedIndex;
};

} // namespace Pack
