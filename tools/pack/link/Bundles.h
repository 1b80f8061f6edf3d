#pragma once

#include "pack/link/Linker.h"
#include "pack/link/Output.h"

namespace Pack {

/// Writes a bundle for each group, the lists that name them and the manifest that names the lists, under "server/".
/// Every version is a hash of what it stands for, so that a client fetches exactly what has changed.
void WriteBundles(const AssetGroups& groups, Output& output);

} // namespace Pack
