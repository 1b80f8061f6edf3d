#include "outgame/characters/status/sort/SortSetting.h"

#include "framework/storage/LocalFileManager.h"
#include "util/extensions/EnumEx.h"

namespace Tamsel::Status {

EnumAnnotations AnnotationsOf(LiftOrder) {
    using enum LiftOrder;
    static constexpr EnumValueAttribute table[] = {{Ascending, "↑"}, {Descending, "↓"}};
    return table;
}

std::string SortSettingManager::FileName(SortType type) {
    return "Sort_" + Engine::EnumToString(type);
}

SortSetting SortSettingManager::Load(SortType type) {
    // A stored record without a direction reads as ascending, the record's own default; only a list without any
    // file starts out descending.
    return LocalFileManager::Load(DirectoryName::SortSettings, FileName(type),
                                  SortSetting{.LiftOrder = LiftOrder::Descending});
}

void SortSettingManager::Save(SortType type, const SortSetting& setting) {
    LocalFileManager::Save(DirectoryName::SortSettings, FileName(type), setting);
}

std::string SortOrderEx::GetName(SortOrder order) {
    return EnumEx::GetValue<std::string>(order);
}

} // namespace Tamsel::Status
