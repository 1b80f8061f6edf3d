#pragma once

#include "masterdata/battle/BattleRows.h"
#include "masterdata/enums/CharacterTraitsFwd.h"

namespace Tamsel {

/// What one running buff acts on, as far as its name and icon tell of it.
class IBuffInfo {
public:
    virtual ~IBuffInfo() = default;

    virtual BuffKind TargetBuff() const = 0;
    virtual Element TargetElement() const = 0;
};

/// A buff row that can word itself.
struct RefBuffMaster : BuffMaster {
    // Without an info these speak of the kind of buff as such.
    std::string MakeName(const IBuffInfo* info = nullptr) const;
    std::string MakeIconName(const IBuffInfo* info = nullptr) const;

    std::string MakeIconName(Element element) const;
    std::string MakeCaption(const IBuffInfo& info) const;

    /// Fills in an element and another buff from the tables in use; None leaves either out.
    static std::string Make(std::string_view format, BuffKind subKind, Element element, bool icon);

    DERIVED_RECORD(RefBuffMaster, BuffMaster);
};

} // namespace Tamsel
