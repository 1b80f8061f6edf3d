/*
 * Serves the gift box endpoints: pages of waiting gifts, pages of the log, a count of what waits,
 * and receiving. Both ways of receiving turn their request into a list of ids and a page number
 * and leave the work to Receive, which moves the gifts that fit from the waiting list to the front
 * of the log. The page in its answer is cut after that move, by the same PageOf that serves plain
 * viewing.
 */
#include "api/records/GiftRecords.h"
#include "devserver/core/Routes.h"
#include "devserver/state/GiftBox.h"
#include "devserver/state/Player.h"
#include "masterdata/EndPoint.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "util/arguments/TamselDefine.h"

#include <cmath>

namespace Tamsel::Server {
namespace {

// The gift box: its pages, its log, and receiving one gift or a whole page. Pages count from 1.

constexpr int PageSize = TamselDefine::GiftPageCount;

/// 0 for an empty list.
int PageCount(size_t entries) {
    // Rounds up without floating point: if a page held 10, 11 entries would give (11 + 9) / 10 =
    // 2.
    return static_cast<int>((entries + PageSize - 1) / PageSize);
}

/// A page past the end shows the last one, which is where a page that has been emptied leaves the player.
int PageWithin(int page, size_t entries) {
    // Only the upper end is forgiving; a page below 1 is refused. The inner max keeps the bounds
    // in order for an empty list, which then shows page 1.
    Require(page >= 1, ResultCode::BadRequest);
    return std::clamp(page, 1, std::max(1, PageCount(entries)));
}

// The page must be at least 1, because page - 1 becomes unsigned. The result is a view into the
// vector, so it must not be used once the vector changes.
template <class T> std::span<const T> EntriesOf(const std::vector<T>& entries, int page) {
    const size_t first = std::min(entries.size(), static_cast<size_t>(page - 1) * PageSize);
    // Both the start and the length are capped: with 23 entries and pages of 10, page 3 starts at
    // 20 and holds 3, and page 4 is empty.
    return std::span(entries).subspan(first, std::min<size_t>(PageSize, entries.size() - first));
}

GiftPageResponse PageOf(Call& call, const GiftBox& box, int page) {
    page = PageWithin(page, box.waiting.size());
    GiftPageResponse answer{.Page = page, .PageMax = PageCount(box.waiting.size())};
    // The time left is rounded up, so a gift with 30 seconds to go shows 1 minute and not 0.
    for (const GiftBox::Gift& gift : EntriesOf(box.waiting, page)) {
        // Minutes that are left; -1 for a gift that is kept for ever.
        const int limit = gift.expires ? static_cast<int>(std::ceil((*gift.expires - call.Now()).TotalMinutes())) : -1;
        answer.Gifts.push_back({gift.id, gift.item, gift.item.ItemNum, gift.caption, limit});
    }
    return answer;
}

GiftPageResponse GetPage(Call& call) {
    return PageOf(call, GiftBox::Of(call), call.Segment());
}

GiftLogPageResponse GetLog(Call& call) {
    const GiftBox& box = GiftBox::Of(call);
    const int page = PageWithin(call.Segment(), box.log.size());
    GiftLogPageResponse answer{.Page = page, .PageMax = PageCount(box.log.size())};
    const ItemsMasterItem& rules = *call.Rules().ItemsItem;
    for (const GiftBox::Gift& gift : EntriesOf(box.log, page)) {
        // An item without a master row stays in the log with an empty name.
        const Row<RefItemMaster> item = rules[static_cast<const ItemID&>(gift.item)];
        answer.GiftLogs.push_back({item ? item->Name : std::string(), gift.item.ItemNum, gift.caption,
                                   gift.received.ToString("yyyy/MM/dd HH:mm")});
    }
    return answer;
}

/// Equipment beyond the player's capacity stays in the box.
bool Fits(const Player& player, const ItemDetail& item) {
    // A gift fits whole or not at all: 3 pieces do not fit when 98 of 100 places are taken.
    if (item.Category() != ItemCategory::Equipment) {
        return true;
    }
    return std::ssize(player.Owned().equipment) + item.ItemNum <= player.Profile().equipItemLimit;
}

/// Receives the gifts with those ids, in the box's order, and answers with what changed and the page after.
GiftOpenResponse Receive(Call& call, const std::vector<int64_t>& ids, int page) {
    GiftBox& box = GiftBox::Of(call);
    Player player(call);
    GiftOpenResponse answer;
    int refused = 0;
    std::vector<GiftBox::Gift> kept;
    for (GiftBox::Gift& gift : box.waiting) {
        // Ids that match no waiting gift are passed over without an error.
        if (std::ranges::find(ids, gift.id) == ids.end()) {
            kept.push_back(std::move(gift));
        } else if (!Fits(player, gift.item)) {
            ++refused;
            kept.push_back(std::move(gift));
        } else {
            player.Grant(gift.item, gift.item.ItemNum);
            answer.OpenItems.push_back({gift.item, gift.item.ItemNum});
            gift.received = call.Now();
            // The move comes last, since the grant and the answer still read the gift. Inserting
            // at the front puts the latest first: receiving 5 and then 7 leaves 7 ahead of 5.
            box.log.insert(box.log.begin(), std::move(gift));
        }
    }
    // Until this assignment the waiting list still holds moved-from gifts, so nothing may read it
    // earlier.
    box.waiting = std::move(kept);

    answer.GetItemError = refused == 0               ? GetItemError::None
                          : answer.OpenItems.empty() ? GetItemError::AllFailed
                                                     : GetItemError::PartiallyFailed;
    const Changes& changed = player.Changed();
    answer.UpdatedItems = changed.items;
    answer.PCAdd = changed.characters;
    answer.Equips = changed.equipment;
    answer.GroupMachinas = changed.machinas;
    answer.Dresses = changed.dresses;
    // The remaining gifts have moved up by now, and a page that no longer exists falls back to the
    // last one.
    answer.PageInfo = std::make_shared<GiftPageResponse>(PageOf(call, box, page));
    return answer;
}

GiftOpenResponse OpenOne(Call& call, const GiftOpenRequest& request) {
    const std::vector<GiftBox::Gift>& waiting = GiftBox::Of(call).waiting;
    const auto gift = std::ranges::find(waiting, request.UniqueID, &GiftBox::Gift::id);
    Require(gift != waiting.end(), ResultCode::ItemNotExist);
    // Worked out before the gift leaves the list: with pages of 10, index 9 is on page 1 and index
    // 10 on page 2.
    const int page = static_cast<int>(std::distance(waiting.begin(), gift)) / PageSize + 1;
    return Receive(call, {request.UniqueID}, page);
}

GiftOpenResponse OpenPage(Call& call, const GiftOpenBulkRequest& request) {
    const GiftBox& box = GiftBox::Of(call);
    // Stricter than viewing: a page past the end is refused, and so is page 1 of an empty box,
    // whose page count is 0.
    Require(request.Page >= 1 && request.Page <= PageCount(box.waiting.size()), ResultCode::ItemNotExist);
    // The ids are copied out because Receive replaces the list that the page's view points into.
    std::vector<int64_t> ids;
    for (const GiftBox::Gift& gift : EntriesOf(box.waiting, request.Page)) {
        ids.push_back(gift.id);
    }
    return Receive(call, ids, request.Page);
}

const Routes routes = {
    Get(EndPoint::GetGiftPageList, &GetPage),
    Get(EndPoint::GetGiftLog, &GetLog),
    Get(EndPoint::GetGiftCount, [](Call& call) { return static_cast<int>(GiftBox::Of(call).waiting.size()); }),
    Post(EndPoint::GetGiftOpen, &OpenOne),
    Post(EndPoint::GetGiftBulkOpen, &OpenPage),
};

} // namespace
} // namespace Tamsel::Server
