/*
 * Keeps one volume in memory, applies it to its sound bus when set, and reads or writes local
 * storage on request.
 */
#include "sound/BusVolume.h"

#include "framework/storage/LocalFileManager.h"
#include "sound/SoundManager.h"

namespace Tamsel {

void BusVolume::Set(float value) {
    _value = value;
    // Without a SoundManager the value is still kept for Get and Save.
    if (const Ref<SoundManager> sound = SoundManager::Instance()) {
        sound->SetBusVolume(_bus, value);
    }
}

void BusVolume::Load() {
    _value = LocalFileManager::Load(_saveKey, Full);
}

void BusVolume::Save() const {
    LocalFileManager::Save(_saveKey, _value);
}

} // namespace Tamsel
