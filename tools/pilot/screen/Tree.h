#pragma once

#include <string>
#include <vector>

namespace Tamsel::Pilot {

/// A line for each visible text and each thing that takes touches, indented under the nodes that they share. With
/// `everything`, a line for each visible node.
std::vector<std::string> DescribeScreen(bool everything = false);

} // namespace Tamsel::Pilot
