/*
 * Attaches display names and numbers to the members of the character enumerations, and builds the
 * descriptions of four of them. Each AnnotationsOf overload is chosen by the type of its unnamed
 * argument and returns a static table, in which a member has one entry per key.
 */
#include "engine/reflect/Describe.h"
#include "masterdata/enums/CharacterGrowthEnums.h"
#include "masterdata/enums/CharacterTraits.h"
#include "util/extensions/EnumValueAttribute.h"

namespace Tamsel {

EnumAnnotations AnnotationsOf(Element) {
    using enum Element;
    // The four colours carry separate bits, so a set of them fits in one number: Red and Green
    // give 1 | 4 = 5. The other members carry 0 and add nothing to such a set.
    static constexpr EnumValueAttribute table[] = {
        {None, "Name", "不明"},    {None, "Element", 0},      {Red, "Name", "赤"},     {Red, "Element", 1},
        {Blue, "Name", "青"},      {Blue, "Element", 2},      {Green, "Name", "緑"},   {Green, "Element", 4},
        {Yerrow, "Name", "黄"},    {Yerrow, "Element", 8},    {Heal, "Name", "回復"},  {Heal, "Element", 0},
        {ColorLess, "Name", "無"}, {ColorLess, "Element", 0}, {Max, "Name", "最大数"}, {Max, "Element", 0},
    };
    return table;
}

EnumAnnotations AnnotationsOf(CharacterRole) {
    using enum CharacterRole;
    // Roles use single bits too: Attacker and Healer give 1 | 4 = 5. None and Max both carry 0, so
    // that value does not tell them apart.
    static constexpr EnumValueAttribute table[] = {
        {None, "Name", "無"},
        {None, "Role", 0},
        {Attacker, "Name", "アタッカー"},
        {Attacker, "Role", 1},
        {Tunker, "Name", "タンク"},
        {Tunker, "Role", 2},
        {Healer, "Name", "ヒーラー"},
        {Healer, "Role", 4},
        {Supporter, "Name", "サポーター"},
        {Supporter, "Role", 8},
        {Balance, "Name", "バランス"},
        {Balance, "Role", 16},
        {Max, "Name", "全"},
        {Max, "Role", 0},
    };
    return table;
}

EnumAnnotations AnnotationsOf(Sex) {
    using enum Sex;
    static constexpr EnumValueAttribute table[] = {
        {Male, "Name", "男性"},
        {Female, "Name", "女性"},
    };
    return table;
}

EnumAnnotations AnnotationsOf(StatusCombat) {
    using enum StatusCombat;
    // An ability's level is its own number, from 1 to 10, and 0 marks the plain stats.
    static constexpr EnumValueAttribute table[] = {
        {Attack, "Level", 0},        {Defense, "Level", 0},       {Heel, "Level", 0},     {HeartPoint, "Level", 0},
        {CriticalRatio, "Level", 0}, {CriticalScale, "Level", 0}, {Ability1, "Level", 1}, {Ability2, "Level", 2},
        {Ability3, "Level", 3},      {Ability4, "Level", 4},      {Ability5, "Level", 5}, {Ability6, "Level", 6},
        {Ability7, "Level", 7},      {Ability8, "Level", 8},      {Ability9, "Level", 9}, {Ability10, "Level", 10},
    };
    return table;
}

EnumAnnotations AnnotationsOf(FavoriteType) {
    using enum FavoriteType;
    // These labels sit under "EnumType", so a lookup by "Name" does not match them.
    static constexpr EnumValueAttribute table[] = {
        {Initial, "EnumType", "初期"},
        {UserRank, "EnumType", "ユーザーランク"},
    };
    return table;
}

} // namespace Tamsel

// These stand outside the namespace, hence the qualified names.
DESCRIBE_ENUM_APART(Tamsel::Element);
DESCRIBE_ENUM_APART(Tamsel::Rarity);
DESCRIBE_ENUM_APART(Tamsel::CharacterRole);
DESCRIBE_ENUM_APART(Tamsel::Sex);
