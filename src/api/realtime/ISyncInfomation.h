/*
 * Constrains templates to ResponseBase messages whose four enemy state fields have exactly the
 * required types, and checks two such messages at compile time.
 */
#pragma once

#include "api/realtime/Responses.h"

#include <concepts>

namespace Tamsel::Message {

/// A message that carries the shared enemy's state.
template <class T>
concept ISyncInfomation = std::derived_from<T, ResponseBase> && requires(T message) {
    { message.Mode } -> std::same_as<int&>;
    { message.Hp } -> std::same_as<int64_t&>;
    { message.StatusRatio } -> std::same_as<float&>;
    { message.Status } -> std::same_as<MultiBattleStatus&>;
};

// AttackResponse qualifies through FixResponseBase, as the derivation may be indirect.
static_assert(ISyncInfomation<SyncResponse> && ISyncInfomation<AttackResponse>);

} // namespace Tamsel::Message
