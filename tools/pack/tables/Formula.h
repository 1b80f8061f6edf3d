#pragma once

#include "pack/core/Doc.h"

namespace Pack {

/// A whole number, or "=" and a sum of them with + - * / and brackets: "=50*(7-1)". Division rounds towards zero.
int64_t EvaluateInteger(const Doc& doc);

} // namespace Pack
