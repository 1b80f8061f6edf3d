#pragma once

#include "sound/sheets/ICueSheetLoadSetting.h"

namespace Tamsel {

/// A downloaded sheet that code names at run time. Its file is named after it, and it has no wave bank.
class DownloadedSheetSetting : public ICueSheetLoadSetting {
public:
    explicit DownloadedSheetSetting(std::string name)
        : _cueSheetName(std::move(name)), _acbName(_cueSheetName + ".acb") {}

    std::string CueSheetName() const override { return _cueSheetName; }
    void SetCueSheetName(std::string name) override { _cueSheetName = std::move(name); }
    std::string AcbName() const override { return _acbName; }
    void SetAcbName(std::string name) override { _acbName = std::move(name); }
    std::string AwbName() const override { return _awbName; }
    void SetAwbName(std::string name) override { _awbName = std::move(name); }
    bool IsIncludesFile() const override { return false; }

private:
    std::string _cueSheetName;
    std::string _acbName;
    std::string _awbName;
};

/// The sheet of one particle effect.
using BishCueCheetLoadSetting = DownloadedSheetSetting;

/// A sheet in the voice download folder.
class VoiceLoadSetting final : public DownloadedSheetSetting {
public:
    using DownloadedSheetSetting::DownloadedSheetSetting;

protected:
    SoundType Family() const override { return SoundType::Voice; }
};

} // namespace Tamsel
