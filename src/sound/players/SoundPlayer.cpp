/*
 * Starts and stops cues on one audio source and passes the player's log lines to SoundDebugger.
 */
#include "sound/players/SoundPlayer.h"

#include "sound/SoundDebugger.h"

namespace Tamsel {

SoundPlayer::SoundPlayer(Ref<AudioSource> source) : _source(std::move(source)) {
    _source->ResetParameters();
}

void SoundPlayer::Play(const std::string& cueSheetName, const std::string& cueName) {
    _source->ResetParameters();
    _source->SetCueSheetName(cueSheetName);
    _source->SetCueName(cueName);
    _source->ApplyParameters();
    // Status, IsUse and Seconds ask this handle, so they speak of the latest start.
    _playback = _source->Play(cueName);
    LogFormat("Play {} of {}", cueName, cueSheetName);
}

void SoundPlayer::Stop() {
    _source->Stop();
    // The sheet name stays, so PlayerPool::StopSheet still matches a stopped player.
    _source->SetCueName({});
}

void SoundPlayer::WriteLog(std::string_view message) const {
    SoundDebugger::Log(LogColorCode(), fmt::format("!!! {} !!! {}", Tag(), message));
}

} // namespace Tamsel
