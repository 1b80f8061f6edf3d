#pragma once

#include "engine/reflect/Record.h"

#include <optional>
#include <string>

namespace Tamsel::Response {

/// Says whose request an event answers.
struct ResponseBase {
    std::optional<std::string> RequestId;
    int RequestUserId = 0;

    RECORD(ResponseBase, RequestId, RequestUserId);
};

/// Places an event in the order of a battle; the battle's input queue sorts by it.
struct BattleResponseBase : ResponseBase {
    uint32_t TotalRound = 0;
    int SequentialId = 0;
    bool IsSerial = false;

    DERIVED_RECORD(BattleResponseBase, ResponseBase, TotalRound, SequentialId, IsSerial);
    static void Refine(Engine::Describer<BattleResponseBase>& type);
};

} // namespace Tamsel::Response
