/*
 * Keeps a player's waiting gifts, clearing out expired ones whenever the box is fetched through
 * Of.
 */
#include "devserver/state/GiftBox.h"

#include "devserver/core/Routes.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Server {

GiftBox& GiftBox::Of(Call& call) {
    GiftBox& box = call.Mine<GiftBox>();
    // A gift is gone at the very moment of its expiry; one sent with Keeping::Forever has none and
    // stays.
    std::erase_if(box.waiting, [&](const Gift& gift) { return gift.expires && *gift.expires <= call.Now(); });
    return box;
}

void GiftBox::Send(Call& call, const ItemDetail& item, std::string caption, Keeping keeping) {
    Gift gift{.id = ++lastId, .item = item, .caption = std::move(caption)};
    if (keeping == Keeping::Limited) {
        gift.expires = call.Now() + TimeSpan::FromDays(TamselDefine::GiftStoragePeriod);
    }
    waiting.insert(waiting.begin(), std::move(gift));
}

} // namespace Tamsel::Server
