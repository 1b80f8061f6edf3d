#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/BuffEnumsFwd.h"

#include <string>

namespace Tamsel {

/// Refines whom an action aims at.
struct RefTargetParamMaster {
    int TargetId = 0;
    int Flag = 0;
    int Order = 0; ///< Four refinement codes, the first in the lowest byte.

    static constexpr int RefineCount = 4;

    bool HasFlag(int flag) const { return (Flag & flag) != 0; }
    int RefineAt(int index) const { return (Order >> (8 * index)) & 0xFF; }
    bool RefinesBy(int code) const {
        return RefineAt(0) == code || RefineAt(1) == code || RefineAt(2) == code || RefineAt(3) == code;
    }

    RECORD(RefTargetParamMaster, TargetId, Flag, Order);
};

/// How a kind of buff is named and when it acts. In the formats {0} is an element and {1} another buff.
struct BuffMaster {
    BuffKind Kind{};
    std::string FixName;
    std::string Name;
    std::string Caption;
    std::string FixIconText;
    std::string IconText;
    std::string SE;
    BuffCategory Category{};
    int Affect = 0; ///< BuffAffect bits.
    BuffTiming Timing{};
    BuffValueKind Value{};

    RECORD(BuffMaster, Kind, FixName, Name, Caption, FixIconText, IconText, SE, Category, Affect, Timing, Value);
};

/// A short battle text, by family and key.
struct BattleFontTextMaster {
    int16_t Kind = 0;
    int16_t Key = 0;
    std::string Name;

    RECORD(BattleFontTextMaster, Kind, Key, Name);
};

} // namespace Tamsel
