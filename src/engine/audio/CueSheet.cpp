/*
 * Maps a sheet's file, parses its table and checks the cues' figures and the waves behind the
 * table before the sheet is handed out. Opening a stream later finds the wave's bytes, in the
 * mapping or in the wave bank, compares their checksum and passes them to the decoder with an
 * owner that keeps them alive. The view of the waves points into the mapping, so the two must stay
 * together.
 */
#include "engine/audio/CueSheet.h"

#include "engine/audio/CueStream.h"
#include "engine/codec/Json.h"
#include "engine/core/Log.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>

namespace Engine {
namespace {

constexpr std::string_view Signature = "TAMSEL CUES 1";
constexpr int LongestCueFrames = 20 * 60 * SampleRate;
constexpr uint32_t LargestWave = 64 << 20;

// For a cue without a loop 0 stands in as the loop's start, so a cue of no frames is refused
// either way. For a looping one the check keeps the loop longer than nothing, which the mixer's
// remainder needs.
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
    sheet->_file = std::make_shared<const MappedFile>(file);
    if (!sheet->Read(sheet->_file->Bytes())) {
        Log::Warning("The cue sheet {} is missing or damaged.", file.string());
        return nullptr;
    }
    return sheet;
}

std::string CueSheet::Write(const std::vector<Cue>& cues, std::string_view waves) {
    return fmt::format("{}\n{}\n{}", Signature, Json::Write(cues), waves);
}

bool CueSheet::Read(std::string_view bytes) {
    const size_t signatureEnd = bytes.find('\n');
    if (signatureEnd == std::string_view::npos || bytes.substr(0, signatureEnd) != Signature) {
        return false;
    }
    const std::string_view rest = bytes.substr(signatureEnd + 1);
    if (rest.empty()) {
        return false;
    }
    const size_t tableEnd = std::min(rest.find('\n'), rest.size());
    try {
        _cues = Json::Read<std::vector<Cue>>(rest.substr(0, tableEnd));
    } catch (const CodecError&) {
        return false;
    }
    // A file may end with its table, without a last newline. The start is then held at the end, as
    // `substr` throws beyond it, and the waves are empty.
    _waves = rest.substr(std::min(tableEnd + 1, rest.size()));
    // The waves behind the table are checked now, and their pages given back to the disk's cache until they play;
    // those in a wave bank are checked as they play.
    const auto isWhole = [this](const Cue& cue) {
        // The size is compared with what is left behind the offset, because the 32-bit sum of
        // offset and size could wrap. In 100 bytes of waves, offset 90 with size 20 fails, as only
        // 10 are left.
        return cue.streamed || (cue.offset <= _waves.size() && cue.size <= _waves.size() - cue.offset &&
                                ChecksumOf(_waves.substr(cue.offset, cue.size)) == cue.checksum);
    };
    const bool isSound = std::ranges::all_of(_cues, IsSound) && std::ranges::all_of(_cues, isWhole);
    _file->Release(_waves);
    return isSound;
}

uint32_t CueSheet::ChecksumOf(std::string_view wave) {
    return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(wave.data()), wave.size()));
}

const Cue* CueSheet::Find(std::string_view cueName) const {
    // Of cues with the same name the first is found. The pointer leads into the sheet's table and
    // holds only as long as the sheet.
    const auto found = std::ranges::find(_cues, cueName, &Cue::name);
    return found == _cues.end() ? nullptr : &*found;
}

std::unique_ptr<SampleStream> CueSheet::OpenStream(const Cue& cue) const {
    auto [owner, wave] = ReadWave(cue);
    auto stream = ChecksumOf(wave) == cue.checksum ? OpenCueStream(cue, std::move(owner), wave) : nullptr;
    if (!stream) {
        Log::Warning("The wave of the cue \"{}\" is missing or damaged.", cue.name);
    }
    return stream;
}

std::pair<std::shared_ptr<const void>, std::string_view> CueSheet::ReadWave(const Cue& cue) const {
    if (!cue.streamed) {
        return {_file, cue.offset < _waves.size() ? _waves.substr(cue.offset, cue.size) : std::string_view()};
    }
    std::ifstream bank(_waveBank.value_or(""), std::ios::binary);
    auto wave = std::make_shared<std::string>(cue.size, '\0');
    // A failed open or seek makes the read fail too, so this one test covers them along with a
    // bank that ends too early.
    if (!bank.seekg(cue.offset).read(wave->data(), cue.size)) {
        return {};
    }
    // The view points into the string that the shared pointer owns, so whoever uses the view must
    // keep the owner.
    return {wave, *wave};
}

} // namespace Engine
