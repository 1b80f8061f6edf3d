/*
 * Turns a notice and its player into something on screen: a single reused line, an entry for a
 * partner's skill, or a damage number for a partner's hit. Skill and hit entries come from a pool,
 * are filled and placed, and go back to it when their animation ends. Skill entries are also kept
 * in a list that caps how many show at once. The end handlers are keyed to the entry and replaced
 * at each showing, since pooled entries return with their old ones.
 */
#include "multiplayer/battle/MultiLogger.h"

#include "battle/combat/efficacy/BattleEfficacyTagSettings.h"
#include "battle/combat/efficacy/EfficacyTags.h"
#include "engine/core/Random.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/battle/MultiMasterItem.h"
#include "masterdata/skill/PCSkillMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "multiplayer/battle/MultiAffect.h"
#include "util/extensions/StringEx.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel::Multi {

namespace {

// Null both when the skill table is absent and when the id is unknown; the caller then shows the
// line without a skill name.
Row<RefSkillMaster> FindSkill(int skillId) {
    const auto& skills = MasterManager::Current().SkillItem;
    if (!skills) {
        return nullptr;
    }
    const auto found = skills->Skill.find(skillId);
    return found != skills->Skill.end() ? found->second : nullptr;
}

} // namespace

DESCRIBE(MultiLogNodeCommon) {
    FIELDS(_icon);
    OPTIONAL_FIELDS(_message);
}

DESCRIBE(MultiLogNodeAffect) {
    FIELDS(_caption);
}

DESCRIBE(MultiLogNodeAttack) {
    FIELDS(_icon);
    OPTIONAL_FIELDS(_userName, _damage);
}

// The notice kind serves directly as the LogId to search for. A null result makes the one-line log
// and the skill log show nothing.
Row<MultiPlayLogFormatMaster> FindLogFormat(MultiNotice kind) {
    const auto items = MasterManager::Current().MultiMasterItems;
    if (!items) {
        return nullptr;
    }
    return FirstRow(items->MultiPlayLogFormatMaster, &MultiPlayLogFormatMaster::LogId, static_cast<int16_t>(kind));
}

// Entries

void MultiLogNodeCommon::Message(const std::string& text) {
    if (_message) {
        _message->SetText(text);
    }
}

std::string MultiLogNodeCommon::MessageText() const {
    return _message ? _message->GetText() : std::string();
}

void MultiLogNodeAttack::UserName(const std::string& name) {
    if (_userName) {
        _userName->SetText(name);
    }
}

std::string MultiLogNodeAttack::UserNameText() const {
    return _userName ? _userName->GetText() : std::string();
}

void MultiLogNodeAttack::SetDamage(int damage, AttackAddition addition) {
    if (_damage) {
        PopNumberTextCtrl(_damage).SetNumber(damage, Ref<Node>(&Owner()), addition, false);
    }
}

std::string MultiLogNodeAttack::DamageText() const {
    return _damage ? _damage->GetText() : std::string();
}

// The one-line log

void CommonLogger::ShowLog(const std::shared_ptr<MultiNoticeDto>& notice, const std::shared_ptr<JoineUser>& player) {
    if (!notice || !player) {
        return;
    }
    const Row<MultiPlayLogFormatMaster> format = FindLogFormat(notice->Kind);
    if (!format) {
        return;
    }
    if (_msg) {
        _msg->SetText(StringEx::ReplaceNewLine(Format(format->Format, player->Name())));
    }
    // Hides the previous player's picture at once; an icon still loading for him can no longer
    // appear on this line.
    player->ApplyIcon(_icon);
    if (const Ref<AutoDisableAnimatorCtrl> anime = _anime) {
        anime->Play();
        // The line is shown again and again: one handler of its end is enough.
        anime->OnAnimationEnd().RemoveAll(anime.Get());
        anime->OnAnimationEnd().Add(anime.Get(), [anime] { anime->Owner().SetActive(false); });
    }
}

// Partners' skills

void AffectLogger::ShowLog(const std::shared_ptr<MultiNoticeDto>& notice, const std::shared_ptr<JoineUser>& player) {
    // The format is checked before Pop, so a notice that cannot be shown neither takes a pooled
    // entry nor overwrites one in use.
    if (!notice || !player || !FindLogFormat(notice->Kind)) {
        return;
    }
    const auto affect = std::dynamic_pointer_cast<AffectDto>(notice);
    if (!affect) {
        return;
    }
    const Row<MultiPlayLogFormatMaster> format = FindLogFormat(notice->Kind);
    const Row<RefSkillMaster> skill = FindSkill(affect->SkillId());
    const Ref<MultiLogNodeAffect> node = Pop();
    if (!node) {
        return;
    }
    if (skill && _tagMgr) {
        const std::array<int16_t, 3> ids = skill->MultiAffects();
        // The first id below 1 ends the list: 5, 0, 7 gives a tag for 5 only. An id for which no
        // tag can be made is merely skipped.
        for (size_t i = 0; i < ids.size() && i < TagLimit && ids[i] >= 1; ++i) {
            if (const auto tag = MultiAffectUtil::MakeTag(ids[i])) {
                _tagMgr->MakeUITag(*tag, node->CaptionAnchor());
            }
        }
    }
    // The format receives the player's name as argument 0 and the skill's name as argument 1,
    // empty when the skill is unknown.
    node->Message(Format(format->Format, player->Name(), skill ? skill->Name : std::string()));
    player->ApplyIcon(node->Icon());
    Play(node);
    if (_tagMgr) {
        Battle::Combat::BattleEfficacyTagSettings::RePaint(node->CaptionAnchor());
    }
}

Ref<MultiLogNodeAffect> AffectLogger::Pop() {
    // An entry that went with its scene is no longer shown.
    std::erase_if(_nodes, [](const Ref<MultiLogNodeAffect>& node) { return !node; });
    // The second test covers a limit of 0 or less: with nothing shown there is no entry to reuse,
    // so one is still spawned, and later skills take it over.
    if (_limit <= static_cast<int>(_nodes.size()) && !_nodes.empty()) {
        // The oldest entry shown is used again for the new skill. Its earlier tags go first: left on, they would stand
        // under the new skill's name as if they were its effects, and pile up as the same entry is taken again.
        const Ref<MultiLogNodeAffect> oldest = _nodes.front();
        if (_tagMgr) {
            _tagMgr->Clear(oldest->CaptionAnchor());
        }
        return oldest;
    }
    if (!_pooler || !_affect) {
        return nullptr;
    }
    const Ref<MultiLogNodeAffect> node = _pooler->Spawn(_affect, _area);
    if (node) {
        // Only spawned entries are added; a reused one is already in the list and would otherwise
        // count twice against the limit.
        _nodes.push_back(node);
    }
    return node;
}

// Places entries by the two low bits of the counter: bit 0 picks the side and its animation, bit 1
// the half of the height. In an area 400 high, counts 0 and 1 go left and right with y from 0 to
// 200, counts 2 and 3 left and right with y from -200 to 0, and then the cycle repeats.
void AffectLogger::Play(const Ref<MultiLogNodeAffect>& node) {
    node->Owner().SetAsLastSibling();
    const Vec2 size = _area ? _area->LocalRect().Size() : Vec2{};
    const float x = size.x * 0.5f * ((counter & 1) == 0 ? -1.0f : 1.0f);
    float y = Random::Range(0.0f, size.y * 0.5f);
    if ((counter & 2) != 0) {
        y -= size.y * 0.5f;
    }
    node->Owner().SetLocalPosition({x, y, 0});
    node->Play((counter & 1) != 0 ? "R" : "L");
    ++counter;
    // Held weakly so that an entry's handler does not keep the logger alive; once the logger is
    // gone, the handler does nothing.
    std::weak_ptr<AffectLogger> self = weak_from_this();
    // A pooled entry comes back for later skills: the handler of its earlier showing goes first.
    node->OnAnimationEnd().RemoveAll(node.Get());
    node->OnAnimationEnd().Add(node.Get(), [self, node] {
        if (const auto logger = self.lock()) {
            logger->Remove(node);
        }
    });
}

void AffectLogger::Remove(const Ref<MultiLogNodeAffect>& node) {
    std::erase(_nodes, node);
    if (_tagMgr) {
        // Tags are cleared before the entry returns to the pool, or its next skill would start
        // with them.
        _tagMgr->Clear(node->CaptionAnchor());
    }
    if (_pooler) {
        _pooler->Despawn(node);
    }
}

// Partners' hits

Ref<MultiLogNodeAttack> AtkLogger::PrefabFor(int16_t addition) const {
    // Addition is a set of bits and the first prefab sharing one wins, so list order is priority:
    // for 6, a prefab for 4 listed before one for 2 is taken. With no shared bit, as for 0, the
    // last prefab serves as the default.
    for (const NodePrefab& prefab : _nodePrefabs) {
        if ((prefab.Addition & addition) != 0) {
            return prefab.Prefab;
        }
    }
    return _nodePrefabs.empty() ? nullptr : _nodePrefabs.back().Prefab;
}

void AtkLogger::ShowLog(const std::shared_ptr<MultiNoticeDto>& notice, const std::shared_ptr<JoineUser>& player) {
    if (!player) {
        return;
    }
    // The cast also yields null for a null notice, so this one test covers both cases. No log
    // format is needed here, as the entry shows only a name and a number.
    const auto damage = std::dynamic_pointer_cast<MultiDamageDto>(notice);
    if (!damage) {
        return;
    }
    const Ref<MultiLogNodeAttack> prefab = PrefabFor(damage->Addition);
    if (!prefab || !_pooler) {
        return;
    }
    const Ref<MultiLogNodeAttack> node = _pooler->Spawn(prefab, _anchor);
    if (!node) {
        return;
    }
    const Vec2 size = _anchor ? _anchor->LocalRect().Size() : Vec2{};
    // A random point around the anchor's origin: an area of 200 by 100 gives x from -100 to 100
    // and y from -50 to 50. Without an anchor the size is zero and the entry sits at the origin.
    node->Owner().SetLocalPosition(
        {Random::Range(-size.x * 0.5f, size.x * 0.5f), Random::Range(-size.y * 0.5f, size.y * 0.5f), 0});
    node->UserName(player->Name());
    // Going through uint16_t keeps a set top bit from spreading into higher bits should the enum
    // be wider: -32768 becomes 32768.
    node->SetDamage(damage->Damage, static_cast<AttackAddition>(static_cast<uint16_t>(damage->Addition)));
    player->ApplyIcon(node->Icon());
    node->Play();
    // The handler holds the pooler instead of this logger, so the entry can be returned even after
    // the logger is gone.
    const Ref<PrefabPooler> pooler = _pooler;
    node->OnAnimationEnd().RemoveAll(node.Get());
    node->OnAnimationEnd().Add(node.Get(), [pooler, node] {
        if (pooler) {
            pooler->Despawn(node);
        }
    });
}

} // namespace Tamsel::Multi
