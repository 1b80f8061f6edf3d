#pragma once

// The bodies of the purchase requests, in plain JSON.

#include "engine/reflect/Record.h"

namespace KestroFW {

/// The price as the store showed it.
struct TicketMetadata {
    std::string price;
    std::string currencyCode;
    std::string raw;
    RECORD(TicketMetadata, price, currencyCode, raw);
};

struct OpenPurchaseTicket {
    /// Empty for a transaction that arrived outside a purchase.
    std::string ticketId;

    /// The store's receipt.
    std::string data;
    TicketMetadata meta;
    RECORD(OpenPurchaseTicket, ticketId, data, meta);
};

struct CancelPurchaseTicket {
    std::string ticketId;
    std::string reason;
    TicketMetadata meta;
    RECORD(CancelPurchaseTicket, ticketId, reason, meta);
};

} // namespace KestroFW
