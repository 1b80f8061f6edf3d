#include "devserver/state/Follows.h"

#include "devserver/core/Routes.h"
#include "devserver/state/LoginHistory.h"
#include "devserver/state/Player.h"

namespace Tamsel::Server {

namespace {

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

struct Neighbour {
    int id;
    const char* name;
    const char* comment;
    int exp;
    int supportCharacterId;
    uint8_t supportLevel;
    int hoursAway;
    int emblemId;
};

/// Friend codes 100900001 to 100900004.
constexpr Neighbour Settlers[] = {
    {900001, "Mirabel", "Out on the windmill isle most days.", 12000, 10002, 24, 2, 13001},
    {900002, "Oskar", "Looking for a slime-tide party!", 4000, 10004, 12, 26, 13003},
    {900003, "Tuuli", "I linked eleven once. Once.", 30000, 10006, 40, 1, 13001},
    {900004, "Bram", "", 600, 10001, 5, 80, 0},
};

} // namespace

int Follows::FollowersOf(Call& call, int player) {
    return static_cast<int>(std::ranges::count_if(
        Neighbours::Everyone(call), [&](int other) { return Contains(call.Of<Follows>(other).following, player); }));
}

const std::vector<int>& Neighbours::Ids() {
    static const std::vector<int> ids = [] {
        std::vector<int> all;
        for (const Neighbour& settler : Settlers) {
            all.push_back(settler.id);
        }
        return all;
    }();
    return ids;
}

void Neighbours::Settle(Call& call) {
    if (std::exchange(call.Shared<Neighbours>().settled, true)) {
        return;
    }
    for (const Neighbour& settler : Settlers) {
        call.As(settler.id, [&] {
            Player player(call);
            PlayerProfile& profile = player.Profile();
            profile.name = settler.name;
            profile.comment = settler.comment;
            profile.exp = settler.exp;
            profile.emblemId = settler.emblemId;
            profile.supportCharacterId = player.Character(settler.supportCharacterId).CharaID;
            player.Character(settler.supportCharacterId).Level = settler.supportLevel;
            call.Mine<LoginHistory>().last = call.Now() - TimeSpan::FromHours(settler.hoursAway);
        });
    }
}

std::vector<int> Neighbours::Everyone(Call& call) {
    Settle(call);
    std::vector<int> everyone = call.PlayerIds();
    everyone.insert(everyone.end(), Ids().begin(), Ids().end());
    return everyone;
}

} // namespace Tamsel::Server
