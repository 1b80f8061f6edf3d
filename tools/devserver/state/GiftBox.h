#pragma once

#include "Prelude.h"
#include "engine/format/DateTimeOffset.h"
#include "masterdata/item/ItemID.h"

namespace Tamsel::Server {

class Call;

/// What waits for a player to receive it, and what has been received. Both lists have the newest first.
struct GiftBox {
    struct Gift {
        int64_t id = 0;
        ItemDetail item;
        std::string caption;
        std::optional<DateTimeOffset> expires;
        DateTimeOffset received;

        RECORD(Gift, id, item, caption, expires, received);
    };

    enum class Keeping { Limited, Forever };

    /// The caller's, without the gifts that have expired.
    static GiftBox& Of(Call& call);

    void Send(Call& call, const ItemDetail& item, std::string caption, Keeping keeping = Keeping::Limited);

    std::vector<Gift> waiting;
    std::vector<Gift> log;
    int64_t lastId = 0;

    RECORD(GiftBox, waiting, log, lastId);
};

} // namespace Tamsel::Server
