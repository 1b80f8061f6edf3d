#include "engine/audio/CueSheet.h"

#include "engine/audio/CueStream.h"
#include "engine/codec/Json.h"
#include "engine/core/Log.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Engine {
namespace {

constexpr std::string_view Signature = "TAMSEL CUES 1";
constexpr int LongestCueFrames = 20 * 60 * SampleRate;
constexpr uint32_t LargestWave = 64 << 20;

bool IsSound(const Cue& cue) {
    const int loopStart = cue.loopStart.value_or(0);
    return (cue.channels == 1 || cue.channels == 2) && cue.frames <= LongestCueFrames && loopStart >= 0 &&
           loopStart < cue.frames && cue.leadInFrames >= 0 && cue.leadInFrames <= SampleRate && cue.size <= LargestWave;
}

} // namespace

std::shared_ptr<const CueSheet> CueSheet::Open(const std::filesystem::path& file,
                                               std::optional<std::filesystem::path> waveBank) {
    const auto sheet = std::make_shared<CueSheet>();
    sheet->_waveBank = std::move(waveBank);
    if (std::ifstream input(file, std::ios::binary); !sheet->Read(input)) {
        Log::Warning("The cue sheet {} is missing or damaged.", file.string());
        return nullptr;
    }
    return sheet;
}

std::string CueSheet::Write(const std::vector<Cue>& cues, std::string_view waves) {
    return fmt::format("{}\n{}\n{}", Signature, Json::Write(cues), waves);
}

bool CueSheet::Read(std::istream& input) {
    std::string line;
    if (!std::getline(input, line) || line != Signature || !std::getline(input, line)) {
        return false;
    }
    try {
        _cues = Json::Read<std::vector<Cue>>(line);
    } catch (const CodecError&) {
        return false;
    }
    std::ostringstream rest;
    rest << input.rdbuf();
    _waves = std::move(rest).str();
    // The waves behind the table are all in memory already; those in a wave bank are checked as they play.
    const auto isWhole = [this](const Cue& cue) {
        return cue.streamed || (cue.offset <= _waves.size() && cue.size <= _waves.size() - cue.offset &&
                                ChecksumOf(std::string_view(_waves).substr(cue.offset, cue.size)) == cue.checksum);
    };
    return std::ranges::all_of(_cues, IsSound) && std::ranges::all_of(_cues, isWhole);
}

uint32_t CueSheet::ChecksumOf(std::string_view wave) {
    return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(wave.data()), wave.size()));
}

const Cue* CueSheet::Find(std::string_view cueName) const {
    const auto found = std::ranges::find(_cues, cueName, &Cue::name);
    return found == _cues.end() ? nullptr : &*found;
}

std::unique_ptr<SampleStream> CueSheet::OpenStream(const Cue& cue) const {
    std::string wave = ReadWave(cue);
    auto stream = ChecksumOf(wave) == cue.checksum ? OpenCueStream(cue, std::move(wave)) : nullptr;
    if (!stream) {
        Log::Warning("The wave of the cue \"{}\" is missing or damaged.", cue.name);
    }
    return stream;
}

std::string CueSheet::ReadWave(const Cue& cue) const {
    if (!cue.streamed) {
        return cue.offset < _waves.size() ? _waves.substr(cue.offset, cue.size) : std::string();
    }
    std::ifstream bank(_waveBank.value_or(""), std::ios::binary);
    std::string wave(cue.size, '\0');
    return bank.seekg(cue.offset).read(wave.data(), cue.size) ? wave : std::string();
}

} // namespace Engine
