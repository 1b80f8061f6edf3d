#pragma once

#include "pack/core/Doc.h"

namespace Pack {

class Job;

/// The fields with those of the file of that kind which they `use` beneath them, and so on down. The other file's
/// `each` is not inherited.
Doc WithBase(Doc fields, std::string_view kind, Job& job);

} // namespace Pack
