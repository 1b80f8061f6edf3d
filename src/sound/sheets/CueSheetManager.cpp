/*
 * Keeps the register of loaded cue sheets, by name, in step with the audio engine. Loads by id, by
 * type and by package all end in the overload that takes a setting, which leaves the file work to
 * CueSheetLoader and records the result. Unloads all end in the overload that takes a name. Damage
 * reports from the engine drop the sheet from both places and then delete its files.
 */
#include "sound/sheets/CueSheetManager.h"

#include "engine/audio/Audio.h"
#include "engine/reflect/Describe.h"
#include "sound/sheets/CueSheetLoader.h"
#include "sound/sheets/CueSheetPackage.h"

namespace Tamsel {

DESCRIBE(CueSheetManager) {
    FIELDS(_cueSheetLoadSettings);
}

void CueSheetManager::WhenCreated() {
    Audio::DamagedSheetEvents().Add(this, &CueSheetManager::OnDamagedSheet);
}

void CueSheetManager::OnDamagedSheet(const std::string& name) {
    const auto loaded = _loadedCueSheets.find(name);
    // The action that deletes the files is kept in the register, so nothing can be done for a
    // sheet that is not in it.
    if (loaded == _loadedCueSheets.end()) {
        return;
    }
    // Copied out because UnloadCueSheet erases the entry that holds it. It runs last, once the
    // engine has been told to remove the sheet.
    const Action<> forget = loaded->second.forget;
    Log::Warning("The cue sheet {} is deleted, to be fetched again.", name);
    UnloadCueSheet(name);
    forget();
}

bool CueSheetManager::LoadCueSheet(const ICueSheetLoadSetting& setting) {
    const std::string name = setting.CueSheetName();
    if (_loadedCueSheets.contains(name)) {
        Log::Warning("{} is already loaded.", name);
        return false;
    }
    Log::Debug("<color=#a03030>LoadCueSheet({}).</color>", name);
    auto sheet = CueSheetLoader(setting).Load();
    // A sheet that did not load leaves no entry, so a later call can try again.
    return sheet && _loadedCueSheets.emplace(name, Loaded{std::move(sheet), setting.Forgetting()}).second;
}

bool CueSheetManager::LoadCueSheet(CueSheetId id) {
    return LoadCueSheet(SettingOf(id));
}

bool CueSheetManager::UnloadCueSheet(const std::string& name) {
    if (!_loadedCueSheets.contains(name)) {
        Log::Warning("{} is not loaded.", name);
        return false;
    }
    Log::Debug("<color=#a03030>UnloadCueSheet({}).</color>", name);
    Audio::RemoveCueSheet(name);
    _loadedCueSheets.erase(name);
    return true;
}

bool CueSheetManager::UnloadCueSheet(CueSheetId id) {
    return UnloadCueSheet(SettingOf(id).CueSheetName());
}

bool CueSheetManager::IsLoadedCueCheet(const std::string& name) const {
    if (name.empty()) {
        Log::Error("CueSheetName is null or empty");
        return false;
    }
    return _loadedCueSheets.contains(name);
}

bool CueSheetManager::LoadCueSheetPackage(const CueSheetPackage& package) {
    bool loadedAll = true;
    for (const auto& row : package.CueSheetSettings()) {
        // The &= evaluates its right side even after a failure. A sheet that is already loaded
        // gives false, so loading the same package twice returns false the second time although
        // its sheets are there.
        loadedAll &= LoadCueSheet(row);
    }
    return loadedAll;
}

bool CueSheetManager::UnloadCueSheetPackage(const CueSheetPackage& package) {
    bool unloadedAll = true;
    for (const auto& row : package.CueSheetSettings()) {
        unloadedAll &= UnloadCueSheet(row.CueSheetName());
    }
    return unloadedAll;
}

void CueSheetManager::UnloadResidentCueSheets() {
    for (const CueSheetLoadSetting& row : _cueSheetLoadSettings) {
        const bool isResident = row.LoadType == LoadType::Preload || row.LoadType == LoadType::Resident;
        // Sheets of type Temporary stay loaded. Asking the register first avoids the warning for a
        // resident sheet that is not loaded.
        if (isResident && _loadedCueSheets.contains(row.CueSheetName())) {
            UnloadCueSheet(row.CueSheetName());
        }
    }
}

void CueSheetManager::UnloadAllCueSheets() {
    // The loop walks a copy, since each call erases from the real map. The name also lives in the
    // copy and so outlasts the erased entry.
    for (const auto& [name, sheet] : std::map(_loadedCueSheets)) {
        UnloadCueSheet(name);
    }
}

const CueSheetLoadSetting& CueSheetManager::SettingOf(CueSheetId id) const {
    const auto found = std::ranges::find(_cueSheetLoadSettings, id, &CueSheetLoadSetting::CueSheetId);
    if (found == _cueSheetLoadSettings.end()) {
        throw std::out_of_range(fmt::format("the cue sheet {} has no load setting", EnumToString(id)));
    }
    // The reference points into the table itself, so it holds only while the rows stay in place.
    return *found;
}

void CueSheetManager::LoadAll(LoadType type) {
    for (const CueSheetLoadSetting& row : _cueSheetLoadSettings) {
        if (row.LoadType == type) {
            LoadCueSheet(row.CueSheetId);
        }
    }
}

} // namespace Tamsel
