/*
 * Drives the continue window and the ranking with prepared data. WhenStarted gives the window its
 * quest and opens the ranking; after that the buttons start a countdown, or show and hide a
 * ranking built around the current user.
 */
#include "devtools/gallery/ContinueGallery.h"

#include "api/realtime/Responses.h"
#include "engine/core/Time.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "multiplayer/battle/MultiBattleRankingUI.h"
#include "multiplayer/battle/MultiContinueWindow.h"
#include "userdata/UserStatus.h"

namespace Tamsel {
namespace {

constexpr int QuarryGroup = 105;
constexpr int QuarryStage = 10501;
constexpr int QuarryEasy = 100;

Entities::PlayerInfo Entry(int userId, int rank, std::string name, int contribution, int64_t damage, int userRank) {
    Entities::PlayerInfo player;
    player.UserId = userId;
    player.Rank = rank;
    player.Name = std::move(name);
    player.Contribution = contribution;
    player.TotalDamage = damage;
    player.UserRank = userRank;
    return player;
}

} // namespace

DESCRIBE(ContinueGallery) {
    FIELDS(_window, _ranking, _status);
    METHODS(Fall, ShowRanking, HideRanking);
}

void ContinueGallery::WhenStarted() {
    _window->Quest = QuestMasterItemEx::Find(QuarryGroup, QuarryStage, QuarryEasy);
    _ranking->Open();
}

void ContinueGallery::Fall(int seconds) {
    // The window is given a moment on the unscaled clock, not a duration: at 120 seconds, a fall
    // with 5 passes 125.
    _window->PlayIn(static_cast<float>(Time::UnscaledNow()) + static_cast<float>(seconds));
    // Each fall sets the handler anew and then clears the choice shown from the last one.
    _window->OnResult = Bind(
        this, [this](Multi::MultiContinueContents::Result result) { _status->SetText(Format("Chose {0}", result)); });
    _status->SetText("");
}

void ContinueGallery::ShowRanking() {
    const auto user = UserStatus::Current();
    // Without a user the id is 0 and the name empty. The others are numbered from the own id, here
    // 1 to 4, so none of them shares it.
    const int own = user ? user->UserId : 0;
    const std::string name = user ? user->UserName : std::string();
    Message::RankingResponse ranking;
    ranking.Players = std::vector<Entities::PlayerInfo>{
        Entry(own + 1, 1, "Maren", 5200, 184000, 41), Entry(own, 2, name, 3900, 121500, 12),
        Entry(own + 2, 3, "Fenna", 2100, 80250, 27),  Entry(own + 3, 4, "Pip", 900, 30100, 8),
        Entry(own + 4, 5, "Rowan", 400, 12000, 3),
    };
    // HideRanking switches the node off, so it is switched on again before the entries are handed
    // over.
    _ranking->Owner().SetActive(true);
    _ranking->OnRankingLoaded(ranking);
}

void ContinueGallery::HideRanking() {
    _ranking->Owner().SetActive(false);
}

} // namespace Tamsel
