#pragma once

#include "pack/core/Doc.h"

namespace Pack {

/// Replaces `$name` and `$(name)` in keys and scalars with the values in the map `variables`. A scalar that is nothing
/// but a variable becomes its value, whatever that is. Unknown names stay as they are.
Doc Substitute(const Doc& doc, const Doc& variables);

/// A map of names to nodes, in which each node with `repeat` has become as many as it asks for.
Doc ExpandRepeats(const Doc& nodes);

} // namespace Pack
