#pragma once

#include "engine/reflect/Record.h"
#include "sound/sheets/ICueSheetLoadSetting.h"

namespace Tamsel {

/// A row of the table of fixed sheets.
class CueSheetLoadSetting final : public ICueSheetLoadSetting {
public:
    std::string CueSheetName() const override { return Engine::EnumToString(CueSheetId); }

    /// Throws: the id gives the name.
    void SetCueSheetName(std::string name) override;
    std::string AcbName() const override { return _acbName; }
    void SetAcbName(std::string name) override { _acbName = std::move(name); }
    std::string AwbName() const override { return _awbName; }
    void SetAwbName(std::string name) override { _awbName = std::move(name); }
    bool IsIncludesFile() const override { return ResourceType == SoundResourceType::Includes; }

    /// Whether its sheet file is in the download folder.
    bool ExistsLocalFile() const;

    Tamsel::CueSheetId CueSheetId{};
    SoundResourceType ResourceType{};
    Tamsel::LoadType LoadType{};

    RECORD(CueSheetLoadSetting, CueSheetId, _acbName, _awbName, ResourceType, LoadType);

private:
    std::string _acbName;
    std::string _awbName;
};

} // namespace Tamsel
