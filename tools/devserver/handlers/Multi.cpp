#include "api/records/MultiRecords.h"
#include "devserver/core/Backend.h"
#include "devserver/core/Routes.h"
#include "devserver/realtime/Rooms.h"
#include "masterdata/EndPoint.h"

namespace Tamsel::Server {
namespace {

// The co-operative battles: where their channel is, and the rooms that it keeps.

constexpr const char* QueueName = "tamsel-battle";

MultiQueueResponse Queue(Call& call) {
    MultiQueueResponse answer;
    answer.QueueHost = call.GetBackend().queueHost;
    answer.QueueName = std::string(QueueName);
    return answer;
}

const Routes routes = {
    Get(EndPoint::GetMultiQueue, &Queue),
};

} // namespace
} // namespace Tamsel::Server
