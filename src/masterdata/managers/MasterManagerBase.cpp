/*
 * Prepares a path format once, at construction, which loads and unloads then fill with the asset's
 * name.
 */
#include "masterdata/managers/MasterManagerBase.h"

#include "engine/format/Format.h"

#include <fmt/core.h>

namespace Tamsel {

// The doubled braces leave a literal {0} for FullPath: folder "PC" gives
// "Assets/AssetBundles/PC/{0}".
MasterManagerBase::MasterManagerBase(std::string_view folder)
    : _baseFolderPath(fmt::format("{}{}{}{{0}}", AssetFolderPath, folder, folder.empty() ? "" : "/")) {}

std::string MasterManagerBase::FullPath(const std::string& name) const {
    return Format(_baseFolderPath, name);
}

} // namespace Tamsel
