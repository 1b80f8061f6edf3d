#include "masterdata/home/UIMasterItem.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "masterdata/table/RowSearch.h"

namespace Tamsel {
namespace {

const std::string& TemplateFor(const HomeBGMaster& background, BGAmbience ambience) {
    switch (ambience) {
    case BGAmbience::LateNight:
        return background.Latenight;
    case BGAmbience::Morning:
        return background.Morning;
    case BGAmbience::Night:
        return background.Night;
    default:
        return background.Daytime;
    }
}

} // namespace

std::optional<std::string> UIMasterItem::GetHomeBGPath(int bgId, BGAmbience type) const {
    const auto background = FirstRow(HomeBGMaster, &HomeBGMaster::HomeBGId, bgId);
    return background ? std::optional(Engine::Format(HomeBGPrefabPath, TemplateFor(*background, type))) : std::nullopt;
}

std::optional<std::string> UIMasterItem::GetStaffPath(int staffId) const {
    const auto staff = FirstRow(HomeUIStaffMaster, &HomeUIStaffMaster::StaffId, staffId);
    return staff ? std::optional(Engine::Format(HomeUIStaffPath, staff->Path)) : std::nullopt;
}

std::optional<std::string> UIMasterItem::GetStaffQueSceteName(int staffId) const {
    const auto staff = FirstRow(HomeUIStaffMaster, &HomeUIStaffMaster::StaffId, staffId);
    return staff ? std::optional(staff->SheetName) : std::nullopt;
}

DESCRIBE_RECORD(UIMasterItem);

} // namespace Tamsel
