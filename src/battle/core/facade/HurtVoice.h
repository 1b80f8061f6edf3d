#pragma once

#include "sound/SoundAssets.h"

namespace Tamsel::Battle {

/// What a member says as a hit leaves it with this share of its HP: its fall, or a cry that grows as the HP goes.
inline VoiceAssets::VOICE HurtVoice(bool fallen, float hpRatio) {
    using VoiceAssets::VOICE;
    return fallen ? VOICE::V025 : hpRatio >= 0.5f ? VOICE::V022 : hpRatio >= 0.2f ? VOICE::V023 : VOICE::V024;
}

} // namespace Tamsel::Battle
