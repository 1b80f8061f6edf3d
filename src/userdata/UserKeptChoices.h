#pragma once

#include "userdata/CacheData.h"

namespace Tamsel {

/// What the player chose on this device and the marks of what has been shown, which the player's data keeps on the
/// device, and what outlives its reloads: the part of the player's data that the options, tips and guides read, for a
/// file that reads nothing else of it. The player's data (`UserData`) is one.
class UserKeptChoices {
public:
    /// The choices of the store that the main manager holds; null when there is none.
    static std::shared_ptr<UserKeptChoices> Current();

    int SelectedParty() const { return _keeps.SelectedParty; }

    bool BtlConfigSkip() const { return _keeps.BtlSkipConfirm; }
    void SetBtlConfigSkip(bool on) { _keeps.BtlSkipConfirm = on; }
    bool BtlConfigSkill() const { return _keeps.BtlSkillConfirm; }
    void SetBtlConfigSkill(bool on) { _keeps.BtlSkillConfirm = on; }
    bool NormalBattleAccel() const { return _keeps.NormalBattleAccel; }
    void SetNormalBattleAccel(bool on) { _keeps.NormalBattleAccel = on; }
    bool NormalBattleAuto() const { return _keeps.NormalBattleAuto; }
    void SetNormalBattleAuto(bool on) { _keeps.NormalBattleAuto = on; }

    /// Whether the tip or guide has been shown already.
    bool DispTutorialYet(const std::string& key) const;
    void AddDispTutorial(const std::string& key);

    /// The last quest of an event whose opening has been presented.
    std::optional<UserCurrentQuestDataResponse> GetEventDirectionProgress(int eventId) const;
    void SaveEventDirectionProgress(const UserCurrentQuestDataResponse& p) { _keeps.SaveProgress(p); }

    Tamsel::TempData& TempData() { return _tempData; }

protected:
    CacheData _keeps;
    Tamsel::TempData _tempData;
};

} // namespace Tamsel
