#include "api/realtime/BattleResponseBase.h"
#include "api/realtime/ISyncInfomation.h"
#include "api/realtime/MessageInvocation.h"
#include "api/realtime/Requests.h"
#include "engine/codec/MessagePack.h"
#include "engine/format/Strings.h"

#include <gtest/gtest.h>

namespace Tamsel {
namespace {

using namespace Engine;
using namespace Message;

template <class T> std::string HexOf(const T& record) {
    return Strings::ToHex(MessagePack::Write(record));
}

TEST(RealtimeWireTest, RecordsHaveTheirFixedBytes) {
    EXPECT_EQ(HexOf(PingRequest()), "91c0");
    EXPECT_EQ(HexOf(Entities::CharaInfo{1001, 0, 80, Rarity::SSR}), "94cd03e9005003");
    EXPECT_EQ(HexOf(AttackRequest{{"r"}, 1, 300, 128}), "94a17201cd012ccc80");
    EXPECT_EQ(HexOf(CreateRequest()), "98c00000000000c0c0");
    EXPECT_EQ(HexOf(CreateResponse()), "9b0000c0c0c00000000000c0");
    EXPECT_EQ(HexOf(Response::BattleResponseBase{{}, 7, 8, true}), "96c000c00708c3");
    EXPECT_EQ(HexOf(ErrorResponse{{}, "通信が切断されました", ResultCode::Error}),
              "940000be" + Strings::ToHex("通信が切断されました") + "01");
}

TEST(RealtimeWireTest, ADerivedPayloadReadsAsItsBase) {
    const ContinueResponse full{{{5, 6}, "id"}, {{{1, 2, ItemCategory::Gem}}}};
    const auto acknowledgement = MessagePack::Read<FixResponseBase>(MessagePack::Write(full));
    EXPECT_EQ(acknowledgement.SequenceId, 5);
    EXPECT_EQ(acknowledgement.RequestId, "id");
}

TEST(RealtimeWireTest, AFrameIsALittleEndianCommandAndItsPayload) {
    EXPECT_EQ(Strings::ToHex(RequestMessageInvocation(NetWorkCommandId::Attack, "abc").Message), "0600616263");
    const ServerMessageInvocation unknown("\x82\x01");
    EXPECT_EQ(static_cast<int>(unknown.CommandId), 0x0182);
    EXPECT_EQ(unknown.Bytes, "");
    EXPECT_THROW(ServerMessageInvocation("x"), std::invalid_argument);
}

} // namespace
} // namespace Tamsel
