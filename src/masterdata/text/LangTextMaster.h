#pragma once

#include "engine/reflect/Record.h"

#include <string>

namespace Tamsel {

/// A text that screens ask for by key.
struct LangTextMaster {
    std::string Key;
    std::string Text;

    RECORD(LangTextMaster, Key, Text);
};

} // namespace Tamsel
