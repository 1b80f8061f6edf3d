#include "masterdata/enums/ShopEnums.h"

#include "util/extensions/EnumValueAttribute.h"

namespace Tamsel {

EnumAnnotations AnnotationsOf(LimitKind) {
    using enum LimitKind;
    static constexpr EnumValueAttribute table[] = {
        {None, "Name", "制限なし"},
        {Daily, "Name", "日毎"},
        {LifeTime, "Name", "期間制限なし、購入個数制限あり"},
        {Retry, "Name", "引き直し"},
    };
    return table;
}

EnumAnnotations AnnotationsOf(RecommendType) {
    using enum RecommendType;
    static constexpr EnumValueAttribute table[] = {
        {None, "Name", "なし"},
        {Recommend, "Name", "おすすめ"},
        {Once, "Name", "1回限定"},
        {FirstTime, "Name", "初回限定"},
    };
    return table;
}

} // namespace Tamsel
