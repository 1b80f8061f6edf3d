#pragma once

#include "engine/core/Function.h"
#include "sound/sheets/CueSheetEnums.h"

#include <optional>
#include <string>

namespace Tamsel {

/// What it takes to load one cue sheet: its name and where its files lie.
class ICueSheetLoadSetting {
public:
    virtual ~ICueSheetLoadSetting() = default;

    virtual std::string CueSheetName() const = 0;
    virtual void SetCueSheetName(std::string name) = 0;
    virtual std::string AcbName() const = 0;
    virtual void SetAcbName(std::string name) = 0;
    virtual std::string AwbName() const = 0;
    virtual void SetAwbName(std::string name) = 0;

    // Nothing where the file has no name.
    std::optional<std::string> GetAcbFilePath() const { return GetFilePath(AcbName()); }
    std::optional<std::string> GetAwbFilePath() const { return GetFilePath(AwbName()); }
    virtual bool IsIncludesFile() const = 0;

    /// Deletes the files of a sheet that cannot be read: a downloaded one with its records, so that the next start
    /// downloads it again, and a shipped one's copy, which the next start makes again.
    void ForgetDamagedFiles() const { Forgetting()(); }

    /// ForgetDamagedFiles for later, when the setting may be gone.
    Engine::Action<> Forgetting() const;

protected:
    /// Whose folders the files lie in.
    virtual SoundType Family() const { return SoundType::Sound; }

private:
    std::optional<std::string> GetFilePath(const std::string& fileName) const;
};

} // namespace Tamsel
