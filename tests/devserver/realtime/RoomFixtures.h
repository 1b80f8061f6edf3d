#pragma once

#include "api/realtime/Requests.h"
#include "devserver/realtime/Rooms.h"
#include "masterdata/enums/ItemCategory.h"

#include <functional>
#include <map>
#include <string>

namespace Tamsel::Server {

/// A boss of 1000 hit points, parties of one, and a continue that costs what a player is said to have.
class FixedRules : public RoomRules {
public:
    std::optional<RoomEntry> Enter(int player, const Entities::QuestInfo& quest, int) override {
        if (entering) {
            entering(player);
        }
        if (quest.QuestId != 100) {
            return std::nullopt;
        }
        RoomEntry entry;
        entry.party.resize(1);
        entry.name = "Player " + std::to_string(player);
        entry.favourite.Id = 10000 + player;
        return entry;
    }
    int64_t BossHitPoints(const Entities::QuestInfo& quest) override { return quest.QuestId == 100 ? 1000 : 0; }
    std::optional<std::vector<Entities::ItemInfo>> ChargeContinue(int player, const Entities::QuestInfo&) override {
        if (gems[player] < 10) {
            return std::nullopt;
        }
        gems[player] -= 10;
        return std::vector<Entities::ItemInfo>{{1002, gems[player], ItemCategory::Gem}};
    }
    int64_t Now() override { return now; }

    std::map<int, int> gems;
    int64_t now = 1000;

    /// Told of each player who enters, before his party is read.
    std::function<void(int player)> entering;
};

/// An attack of that id, for that damage.
inline Message::AttackRequest Hit(std::string id, int damage) {
    Message::AttackRequest attack;
    attack.RequestId = std::move(id);
    attack.Damage = damage;
    return attack;
}

} // namespace Tamsel::Server
