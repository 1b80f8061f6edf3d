/*
 * Supplies the text for each sort order, pairing it with its enum value by name.
 */
#include "userdata/models/SortEnums.h"

#include "util/extensions/EnumValueAttribute.h"

namespace Tamsel {

EnumAnnotations AnnotationsOf(SortOrder) {
    using enum SortOrder;
    // Static, so that the table outlives the call that hands it out.
    static constexpr EnumValueAttribute table[] = {
        {Acquisition, "入手"}, {Rarity, "レアリティ"},  {Level, "レベル"},   {Combat, "戦闘力"},
        {Hp, "体力"},          {Attack, "攻撃力"},      {Defence, "防御力"}, {Heal, "回復力"},
        {CriticalRatio, "運"}, {CriticalScale, "会心"},
    };
    return table;
}

} // namespace Tamsel
