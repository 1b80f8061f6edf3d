/*
 * Adds to the common player the id of a fixed sheet, which it turns into the sheet name that the
 * base class works with.
 */
#pragma once

#include "sound/players/SoundPlayer.h"
#include "sound/sheets/CueSheetEnums.h"

namespace Tamsel {

/// Plays ambience from one of the fixed sheets.
class AmbiencePlayer final : public SoundPlayer {
public:
    using SoundPlayer::Play;
    using SoundPlayer::SoundPlayer;

    std::optional<Tamsel::CueSheetId> CueSheetId() const { return _cueSheetId; }

    void Play(Tamsel::CueSheetId id, const std::string& cueName) {
        _cueSheetId = id;
        Play(EnumToString(id), cueName);
    }

    void Reset() override {
        _cueSheetId.reset();
        SoundPlayer::Reset();
    }

protected:
    std::string_view Tag() const override { return "Ambience"; }
    std::string_view LogColorCode() const override { return "88F"; }

private:
    // Set by the Play that takes an id and cleared by Reset; Stop and a start by sheet name leave
    // it as it was.
    std::optional<Tamsel::CueSheetId> _cueSheetId;
};

} // namespace Tamsel
