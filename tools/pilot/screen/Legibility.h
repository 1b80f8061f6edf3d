#pragma once

#include <string>
#include <vector>

namespace Tamsel::Pilot {

/// A text on the screen that is drawn smaller than a reader can be asked to read.
struct SmallText {
    std::string path;
    std::string text;

    /// How tall its letters are drawn, in units of the portrait canvas as a window shows it whole: the text's size
    /// after it has shrunk to fit, under every scale above it.
    float size = 0;
};

/// Every text that shows now and is drawn smaller than `smallest`. Sizes that tags inside a text give are not seen.
std::vector<SmallText> TextsSmallerThan(float smallest);

} // namespace Tamsel::Pilot
