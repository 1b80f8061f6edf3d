#pragma once

#include "engine/audio/Cue.h"
#include "engine/audio/SampleStream.h"
#include "engine/core/MappedFile.h"

#include <filesystem>
#include <memory>

namespace Engine {

/// A bank of named cues. Its file is a signature line, a line of JSON that lists the cues, and then their waves; the
/// waves of streamed cues lie in a wave bank instead and are read only when they play. The file is mapped and its
/// waves read in place, from the disk's cache as they play: a loaded sheet holds only its table in memory.
class CueSheet {
public:
    /// Null, with a warning, for a file that is missing or damaged: one whose table cannot be read, or a wave behind
    /// the table that does not match its checksum.
    static std::shared_ptr<const CueSheet> Open(const std::filesystem::path& file,
                                                std::optional<std::filesystem::path> waveBank);

    /// The contents of a sheet's file. `waves` holds those of the cues that are not streamed.
    static std::string Write(const std::vector<Cue>& cues, std::string_view waves);
    static uint32_t ChecksumOf(std::string_view wave);

    const std::vector<Cue>& Cues() const { return _cues; }
    const Cue* Find(std::string_view cueName) const;

    /// Null, with a warning, when the cue's wave is missing or damaged.
    std::unique_ptr<SampleStream> OpenStream(const Cue& cue) const;

private:
    bool Read(std::string_view bytes);

    /// The bytes of the cue's wave and what keeps them; empty when they cannot be read.
    std::pair<std::shared_ptr<const void>, std::string_view> ReadWave(const Cue& cue) const;

    std::vector<Cue> _cues;
    std::shared_ptr<const MappedFile> _file;
    std::string_view _waves;
    std::optional<std::filesystem::path> _waveBank;
};

} // namespace Engine
