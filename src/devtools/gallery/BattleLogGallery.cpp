/*
 * Feeds made-up battle notices to three loggers, one press at a time. WhenStarted creates the
 * three players, and each button builds a message and shows it for the player that Next returns.
 * The counter behind Next is shared by all buttons and also varies the damage and the action ids.
 */
#include "devtools/gallery/BattleLogGallery.h"

#include "battle/combat/AttackAddition.h"
#include "battle/combat/efficacy/BattleEfficacyTagSettings.h"
#include "battle/core/manager/BattleManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "multiplayer/battle/MultiAffect.h"
#include "multiplayer/battle/MultiLogger.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel {
namespace {

/// Healing Dew, which heals, strengthens and arms the partners.
constexpr int SharedSkill = 10003;

// Wraps a made-up join message, moving it into the user object.
std::shared_ptr<Multi::JoineUser> Player(int userId, std::string name, int favourite) {
    Message::JoinResponse joined;
    joined.JoinUserId = userId;
    joined.JoinUserName = std::move(name);
    joined.FavoriteCharaId = favourite;
    return std::make_shared<Multi::JoineUser>(std::move(joined));
}

} // namespace

DESCRIBE(BattleLogGallery) {
    FIELDS(_common, _affects, _hits);
    METHODS(Join, Fever, Fall, Skill, Hit, Critical);
}

void BattleLogGallery::WhenStarted() {
    // The players' icons come through a battle's loader; the page stands in for a battle to have one.
    if (!Battle::BattleManager::Instance()) {
        Owner().AddComponent<Battle::BattleManager>()->SetIntroduction(false);
    }
    _players = {Player(9001, "Maren", 10002), Player(9002, "Fenna", 10003), Player(9003, "Pip", 10004)};
}

std::shared_ptr<Multi::JoineUser> BattleLogGallery::Next() {
    // Counts 0, 1, 2, 3 pick Maren, Fenna, Pip and Maren again. The list must be filled first,
    // since the remainder by a size of zero is undefined.
    return _players[_next++ % _players.size()];
}

void BattleLogGallery::Join() {
    _common->ShowLog(std::make_shared<Multi::MultiNoticeDto>(Multi::MultiNotice::Join), Next());
}

void BattleLogGallery::Fever() {
    _common->ShowLog(std::make_shared<Multi::MultiNoticeDto>(Multi::MultiNotice::InFever), Next());
}

void BattleLogGallery::Fall() {
    _common->ShowLog(std::make_shared<Multi::MultiNoticeDto>(Multi::MultiNotice::Lose), Next());
}

void BattleLogGallery::Skill() {
    const std::shared_ptr<Multi::JoineUser> player = Next();
    Message::AffectResponse response;
    response.OwnerId = player->UserId();
    response.SkillId = SharedSkill;
    // Next has already advanced the counter, so a skill pressed first gets 1, and each later skill
    // a higher id.
    response.UniqueActionId = static_cast<int>(_next);
    _affects->ShowLog(std::make_shared<Multi::AffectDto>(Multi::MultiNotice::Skill, response), player);
}

void BattleLogGallery::Hit() {
    Message::AttackResponse response;
    // Read before Next advances the counter: a first press gives 1200, a counter of 1 gives 1545,
    // and 6 gives the highest, 3270.
    response.Damage = 1200 + static_cast<int>(_next % 7) * 345;
    _hits->ShowLog(std::make_shared<Multi::MultiDamageDto>(response), Next());
}

void BattleLogGallery::Critical() {
    Message::AttackResponse response;
    // Steps through five values, from 5400 at a remainder of 0 to 8644 at 4.
    response.Damage = 5400 + static_cast<int>(_next % 5) * 811;
    response.Addition = static_cast<int16_t>(AttackAddition::Critical);
    _hits->ShowLog(std::make_shared<Multi::MultiDamageDto>(response), Next());
}

} // namespace Tamsel
