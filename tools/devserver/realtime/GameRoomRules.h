#pragma once

#include "devserver/realtime/Rooms.h"

#include <functional>

namespace Tamsel::Server {

class Call;

/// The rooms' rules, read from the master tables and the players' records as the API's handlers read them.
class GameRoomRules : public RoomRules {
public:
    /// Runs work like a handler of a request by that player, in one transaction, under the server's lock.
    using AsPlayer = std::function<void(int player, const std::function<void(Call&)>& work)>;
    using Clock = std::function<int64_t()>;

    GameRoomRules(AsPlayer asPlayer, Clock clock) : _asPlayer(std::move(asPlayer)), _clock(std::move(clock)) {}

    std::optional<RoomEntry> Enter(int player, const Entities::QuestInfo& quest, int partyNo) override;
    int64_t BossHitPoints(const Entities::QuestInfo& quest) override;
    int BossMode(const Entities::QuestInfo& quest) override;
    std::optional<std::vector<Entities::ItemInfo>> ChargeContinue(int player,
                                                                  const Entities::QuestInfo& quest) override;
    int64_t Now() override { return _clock(); }

private:
    AsPlayer _asPlayer;
    Clock _clock;
};

} // namespace Tamsel::Server
