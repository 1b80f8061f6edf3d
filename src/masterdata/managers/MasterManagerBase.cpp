#include "masterdata/managers/MasterManagerBase.h"

#include <fmt/core.h>

namespace Tamsel {

MasterManagerBase::MasterManagerBase(std::string_view folder)
    : _baseFolderPath(fmt::format("{}{}{}{{0}}", AssetFolderPath, folder, folder.empty() ? "" : "/")) {}

} // namespace Tamsel
