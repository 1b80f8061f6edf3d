/*
 * Supplies the Japanese display names of the item enumerations as rows of member, key and text.
 * Each AnnotationsOf overload is picked by the type of its unnamed argument, whose value is
 * ignored, and hands back the whole table of that enumeration, leaving the caller to find the row
 * it wants.
 */
#include "masterdata/enums/ItemCategory.h"

#include "util/extensions/EnumValueAttribute.h"

namespace Tamsel {

EnumAnnotations AnnotationsOf(ItemCategory) {
    using enum ItemCategory;
    // Static, so that the rows outlive the call, however the returned annotations refer to them.
    static constexpr EnumValueAttribute table[] = {
        {None, "Name", "不明"},
        {Gem, "Name", "課金石"},
        {Coin, "Name", "コイン"},
        {GrowthItem, "Name", "強化アイテム"},
        {ConsumptionItem, "Name", "消費アイテム"},
        {KeyItem, "Name", "キーアイテム"},
        {Equipment, "Name", "装備"},
        {Character, "Name", "キャラクター"},
        {Event, "Name", "イベントアイテム"},
        {Dress, "Name", "衣装アイテム"},
        {Package, "Name", "セットアイテム"},
        {GroupMachina, "Name", "チームマキナ"},
        {Extension, "Name", "拡張アイテム"},
        {Emblem, "Name", "エンブレム"},
        {Stamp, "Name", "スタンプ"},
        {Passport, "Name", "課金チケット"},
        {CharacterIllust, "Name", "特別イラスト"},
        {LimitBreakItem, "Name", "覚醒素材"},
        {StoreProduct, "Name", "ストア商品"},
    };
    return table;
}

EnumAnnotations AnnotationsOf(GemCategory) {
    using enum GemCategory;
    static constexpr EnumValueAttribute table[] = {
        {Compensation, "Name", "有償"},
        {Free, "Name", "無償"},
    };
    return table;
}

EnumAnnotations AnnotationsOf(CoinCategory) {
    using enum CoinCategory;
    static constexpr EnumValueAttribute table[] = {
        {Gold, "Name", "ゴールド"},
        {Soul, "Name", "ソウル"},
        {RentalPoint, "Name", "レンタルポイント"},
    };
    return table;
}

EnumAnnotations AnnotationsOf(ExtensionCategory) {
    using enum ExtensionCategory;
    // The using declaration is local to each function, so Equipment here is the item id 6001,
    // while in the table of ItemCategory it is category 6.
    static constexpr EnumValueAttribute table[] = {
        {Equipment, "Name", "装備枠"},
    };
    return table;
}

EnumAnnotations AnnotationsOf(ConsumptionItemType) {
    using enum ConsumptionItemType;
    static constexpr EnumValueAttribute table[] = {
        {GachaTicket, "Name", "ガチャチケット"},
        {QuestTicket, "Name", "クエストチケット"},
        {DailyQuestTicket, "Name", "日替わりクエストチケット"},
    };
    return table;
}

} // namespace Tamsel
