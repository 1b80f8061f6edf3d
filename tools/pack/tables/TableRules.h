#pragma once

#include "pack/tables/TableSet.h"

namespace Pack {

class Job;

/// Refuses a row whose key is taken, or that names a row which is not there.
void CheckRows(const TableSet& tables);

/// Lets the rest of the content name rows by their keys, through FieldInfo::namesRowOf.
void DeclareRows(const TableSet& tables, Job& job);

/// Refuses a wave without music, and music that the battle's sheet lacks.
void RequireBattleMusic(const TableSet& tables, Job& job);

} // namespace Pack
