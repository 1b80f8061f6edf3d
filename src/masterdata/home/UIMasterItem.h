#pragma once

#include "masterdata/home/HomeRows.h"
#include "masterdata/table/IMasterItem.h"

#include <optional>

namespace Tamsel {

/// The light that a home background is shown in.
ENUM(BGAmbience, int32_t, None = -1, LateNight, Morning, Daytime, Night);

/// The tables of home backgrounds and attendants.
struct UIMasterItem : IMasterItem {
    static constexpr const char* HomeBGPrefabPath = "Home/BG/Prefabs/{0}.prefab";
    static constexpr const char* HomeUIStaffPath = "{0}.prefab";

    Rows<Tamsel::HomeBGMaster> HomeBGMaster;
    Rows<Tamsel::HomeUIStaffMaster> HomeUIStaffMaster;

    // None for an id without a row.
    std::optional<std::string> GetHomeBGPath(int bgId, BGAmbience type) const;
    std::optional<std::string> GetStaffPath(int staffId) const;
    std::optional<std::string> GetStaffQueSceteName(int staffId) const;

    LARGE_RECORD(UIMasterItem, HomeBGMaster, HomeUIStaffMaster);
};

} // namespace Tamsel
