/*
 * Checks the three loggers that turn notices into entries of the battle log: one line for notices,
 * a limited list for skills and pooled entries for hits. Each takes a record and the player it
 * concerns, and shows nothing when the player is missing or the record is not of its kind. Texts
 * and tags come from the small master tables below, which have to be in place before a skill is
 * logged. Entries leave when their animation ends, so the tests step time to see them go and come
 * back from the pool.
 */
#include "multiplayer/battle/MultiLogger.h"
#include "battle/combat/AttackAddition.h"
#include "battle/combat/efficacy/BattleEfficacyTagSettings.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "multiplayer/battle/MultiAffect.h"
#include "support/ContentTest.h"
#include "support/Masters.h"
#include "util/pooling/PrefabPooler.h"

#include <gtest/gtest.h>

namespace Tamsel::Multi {

/// The three loggers over the shipped battle log, as the event manager holds them.
class LogHolder : public Component {
    // The loggers are plain objects and not components, so they need a described component to hold
    // them before a layout can fill them.
    DESCRIBED(LogHolder, Component);

public:
    std::shared_ptr<CommonLogger> common;
    std::shared_ptr<AffectLogger> affects;
    std::shared_ptr<AtkLogger> hits;
};

DESCRIBE(LogHolder) {
    // These names are the keys under Multi::LogHolder in the layout below, so a renamed field has
    // to be renamed there as well.
    FIELDS(common, affects, hits);
}

namespace {

/// Skill 1 names affects 5, 0 and 7, skill 2 names 5, 6 and 7 and skill 3 an affect without a row.
constexpr const char* LogRows = R"(
SkillMaster:
  columns: [SkillId, Name, Multi1, Multi2, Multi3]
  rows: [[1, Dew, 5, 0, 7], [2, Rally, 5, 6, 7], [3, Fizzle, 40, 0, 0]]
MultiAffectMaster:
  columns: [AffectId, Kind, Target]
  rows: [[5, 1, AllMember], [6, 2, AllMember], [7, 2, AllEnemy]]
MultiPlayLogFormatMaster:
  columns: [LogId, Format]
  rows: [[0, "{0} used {1}"], [3, "{0} joined"]]
)";

// The limit of 3 is what makes the fourth skill of a later test take over an entry. The hit
// entries run from the highest Addition down to 0, which serves an attack without any addition.
constexpr const char* Holder = R"(
Holder:
  anchor: fill
  Multi::LogHolder:
    common: {_icon: {_icon: Log/Notice/Icon}, _msg: Log/Notice/Message, _anime: Log/Notice}
    affects: {_area: Log/Affects, _affect: Log/Templates/Affect, _pooler: Log, _limit: 3, _tagMgr: Multi/LogTags}
    hits:
      _nodePrefabs: [{Addition: 192, Prefab: Log/Templates/Critical}, {Addition: 64, Prefab: Log/Templates/Hit}, {Addition: 0, Prefab: Log/Templates/Hit}]
      _pooler: Log
      _anchor: Log/Hits
  children:
    Log: {use: Multi/BattleLog}
)";

class BattleLogs : public Testing::ContentTest {
protected:
    BattleLogs() {
        // The tables are set before anything is logged, since the loggers look up skills, affects
        // and formats in them.
        Testing::UseMasters(LogRows);
        holder = Make<LogHolder>(Holder);
        Step();
    }

    // A player is built from a join message, the same record that the room sends for him.
    static std::shared_ptr<JoineUser> Player(int id, std::string name) {
        Message::JoinResponse joined;
        joined.JoinUserId = id;
        joined.JoinUserName = std::move(name);
        return std::make_shared<JoineUser>(std::move(joined));
    }

    // The default owner is 8, the id of the player that the fixture keeps, so record and player
    // agree.
    static std::shared_ptr<AffectDto> Skill(int skillId, int owner = 8) {
        Message::AffectResponse response;
        response.OwnerId = owner;
        response.SkillId = skillId;
        return std::make_shared<AffectDto>(MultiNotice::Skill, response);
    }

    /// After a frame, when cleared tags are gone.
    size_t TagsOf(const Ref<MultiLogNodeAffect>& node) {
        // The step also moves the entries' animations on, so each call of this helper uses up a
        // little of their time.
        Step();
        size_t tags = 0;
        for (const Ref<Node>& child : node->CaptionAnchor()->Children()) {
            // The anchor's children are filtered by component, so a child that is not a tag does
            // not count.
            tags += child->GetComponent<Battle::Combat::BattleEfficacyTagUI>() ? 1 : 0;
        }
        return tags;
    }

    Ref<LogHolder> holder;
    std::shared_ptr<JoineUser> maren = Player(8, "Maren");
};

TEST_F(BattleLogs, ASkillShowsTheTagsOfItsFirstAffectsUpToAZero) {
    const auto& logger = holder->affects;
    // The affects are 5, 0 and 7. Reading ends at the 0, so 7 gets no tag although it has a row.
    logger->ShowLog(Skill(1), maren);
    logger->ShowLog(Skill(2), maren);
    logger->ShowLog(Skill(3), maren);
    // All three skills get an entry, even the last, whose only affect has no row. The indexes
    // below rely on it.
    ASSERT_EQ(logger->Nodes().size(), 3u);
    EXPECT_EQ(TagsOf(logger->Nodes()[0]), 1u) << "5, 0, 7 stops at the 0";
    EXPECT_EQ(TagsOf(logger->Nodes()[1]), 3u);
    EXPECT_EQ(TagsOf(logger->Nodes()[2]), 0u) << "an affect without a row has no tag";
    // The text comes from format row 0, with the player's name for {0} and the skill's for {1}.
    EXPECT_EQ(logger->Nodes()[1]->MessageText(), "Maren used Rally");

    // Without the player, a format row, or a skill record, nothing shows.
    logger->ShowLog(Skill(1), nullptr);
    // This record has the right kind but carries no skill, and the next carries one but its kind
    // has no format row.
    logger->ShowLog(std::make_shared<MultiNoticeDto>(MultiNotice::Skill), maren);
    logger->ShowLog(std::make_shared<AffectDto>(MultiNotice::Machina, Message::AffectResponse{}), maren);
    // The counter moves only when an entry is shown, so the refused calls leave it at 3.
    EXPECT_EQ(logger->Counter(), 3);
}

TEST_F(BattleLogs, BeyondTheLimitTheOldestEntryIsUsedAgainWithOnlyItsNewTags) {
    const auto& logger = holder->affects;
    // Three skills fill the list exactly, so the next one has no free place. The first entry gets
    // skill 2 with its three tags, so that leftovers would show later.
    for (const int skill : {2, 2, 1}) {
        logger->ShowLog(Skill(skill), maren);
    }
    const Ref<MultiLogNodeAffect> oldest = logger->Nodes()[0];
    const float width = logger->Nodes()[0]->Owner().Parent()->LocalRect().width;
    // Entries go in two columns, half the parent's width to each side of the middle, and the third
    // starts a new row below.
    EXPECT_FLOAT_EQ(logger->Nodes()[0]->Owner().LocalPosition().x, -width / 2) << "the first at the left";
    EXPECT_FLOAT_EQ(logger->Nodes()[1]->Owner().LocalPosition().x, width / 2);
    EXPECT_LE(logger->Nodes()[2]->Owner().LocalPosition().y, 0) << "the third in the lower half";

    // The first entry goes from the three tags of skill 2 to the single tag of skill 1. If the old
    // ones stayed, four would be counted.
    logger->ShowLog(Skill(1), maren);
    ASSERT_EQ(logger->Nodes().size(), 3u);
    EXPECT_EQ(logger->Nodes()[0], oldest) << "the oldest again, first in the list";
    EXPECT_EQ(TagsOf(oldest), 1u) << "the tags of its earlier skill are gone";
    // The entry taken over keeps its place at the front, so the fifth skill takes the same one
    // again and not the second.
    logger->ShowLog(Skill(2), maren);
    EXPECT_EQ(logger->Nodes()[0], oldest) << "and again";
    EXPECT_EQ(TagsOf(oldest), 3u);
    // The counter goes on with every skill shown and is not bound by the limit: five shown, three
    // entries.
    EXPECT_EQ(logger->Counter(), 5);

    StepSeconds(5);
    EXPECT_TRUE(logger->Nodes().empty()) << "each entry leaves when its animation ends";
    // The entry can still be read after it has left the list, because it went back to the pool and
    // was not destroyed. Its tags were cleared on the way.
    EXPECT_EQ(TagsOf(oldest), 0u);
    logger->ShowLog(Skill(1), maren);
    ASSERT_EQ(logger->Nodes().size(), 1u);
    EXPECT_EQ(TagsOf(logger->Nodes()[0]), 1u) << "a pooled entry comes back bare";
}

TEST_F(BattleLogs, TheNoticeLineNamesThePlayerAndHitsTakeTheEntryOfTheirOutcome) {
    const Ref<Node> line = holder->Owner().Find("Log/Notice");
    // Join has a format row but no player is given; Remove has a player but no row. Either lack
    // alone keeps the line hidden.
    holder->common->ShowLog(std::make_shared<MultiNoticeDto>(MultiNotice::Join), nullptr);
    holder->common->ShowLog(std::make_shared<MultiNoticeDto>(MultiNotice::Remove), maren);
    EXPECT_FALSE(line->ActiveSelf()) << "no player, or no format row";
    holder->common->ShowLog(std::make_shared<MultiNoticeDto>(MultiNotice::Join), maren);
    EXPECT_TRUE(line->ActiveSelf());
    EXPECT_EQ(line->Find("Message")->GetComponent<Text>()->GetText(), "Maren joined");
    StepSeconds(4);
    EXPECT_FALSE(line->ActiveSelf()) << "the line goes when it has played";

    // PrefabFor gives back the template itself, so the results can be compared by reference.
    const Ref<MultiLogNodeAttack> hit = holder->Owner().Find("Log/Templates/Hit")->GetComponent<MultiLogNodeAttack>();
    const Ref<MultiLogNodeAttack> critical =
        holder->Owner().Find("Log/Templates/Critical")->GetComponent<MultiLogNodeAttack>();
    const struct {
        AttackAddition addition;
        Ref<MultiLogNodeAttack> entry;
    } cases[] = {
        {AttackAddition::Critical | AttackAddition::Fever, critical},
        {AttackAddition::Critical, critical},
        {AttackAddition::Fever, critical},
        {AttackAddition::WeakElement, hit},
        {AttackAddition::None, hit},
    };
    for (const auto& [addition, entry] : cases) {
        EXPECT_EQ(holder->hits->PrefabFor(static_cast<int16_t>(addition)), entry) << static_cast<int>(addition);
    }

    Message::AttackResponse attack;
    attack.Damage = 4321;
    holder->hits->ShowLog(std::make_shared<MultiDamageDto>(attack), maren);
    const Ref<Node> hits = holder->Owner().Find("Log/Hits");
    // The list is gathered anew on each call, and entries back in the pool are left out because
    // they are inactive.
    const auto shownHits = [&] {
        std::vector<Ref<Node>> shown;
        for (const Ref<Node>& child : hits->Children()) {
            if (child->ActiveSelf()) {
                shown.push_back(child);
            }
        }
        return shown;
    };
    ASSERT_EQ(shownHits().size(), 1u);
    const Ref<MultiLogNodeAttack> shown = shownHits()[0]->GetComponent<MultiLogNodeAttack>();
    EXPECT_EQ(shown->UserNameText(), "Maren");
    // Only the digit 4 of 4321 is looked for, so the check holds however the number is laid out.
    EXPECT_NE(shown->DamageText().find("4"), std::string::npos) << shown->DamageText();
    holder->hits->ShowLog(std::make_shared<MultiDamageDto>(attack), nullptr);
    holder->hits->ShowLog(std::make_shared<MultiNoticeDto>(MultiNotice::Damage), maren);
    EXPECT_EQ(shownHits().size(), 1u) << "no player, or no damage record";
    StepSeconds(3);
    EXPECT_TRUE(shownHits().empty()) << "back in the pool once played";
}

} // namespace
} // namespace Tamsel::Multi
