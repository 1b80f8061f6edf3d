#pragma once

#include "Prelude.h"
#include "battle/presentation/effects/PopNumberTextCtrl.h"
#include "masterdata/battle/MultiRows.h"
#include "masterdata/table/Rows.h"
#include "multiplayer/battle/MultiEventManager.h"
#include "util/playback/AutoDisableAnimatorCtrl.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {
class PrefabPooler;
} // namespace Tamsel

namespace Tamsel::Battle::Combat {
class BattleEfficacyTagSettings;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Multi {

// Log entries

/// A line of the battle log with the player's icon.
class MultiLogNodeCommon : public AutoDisableAnimatorCtrl {
    DESCRIBED(MultiLogNodeCommon, AutoDisableAnimatorCtrl);

public:
    void Message(const std::string& text);
    std::string MessageText() const;
    UserIconCtrl& Icon() { return _icon; }

protected:
    UserIconCtrl _icon;
    Ref<Text> _message;
};

/// A partner's skill: the line, and the tags of what it does under its caption.
class MultiLogNodeAffect final : public MultiLogNodeCommon {
    DESCRIBED(MultiLogNodeAffect, MultiLogNodeCommon);

public:
    const Ref<Node>& CaptionAnchor() const { return _caption; }

private:
    Ref<Node> _caption;
};

/// A partner's hit: his name, his icon and the damage in the style of its outcome.
class MultiLogNodeAttack final : public AutoDisableAnimatorCtrl {
    DESCRIBED(MultiLogNodeAttack, AutoDisableAnimatorCtrl);

public:
    void UserName(const std::string& name);
    std::string UserNameText() const;
    UserIconCtrl& Icon() { return _icon; }
    void SetDamage(int damage, AttackAddition addition);
    std::string DamageText() const;

private:
    UserIconCtrl _icon;
    Ref<Text> _userName;
    Ref<Text> _damage;
};

// Loggers

/// Shows one kind of notice of the battle log.
class IMultiLogger {
public:
    virtual ~IMultiLogger() = default;

    /// Shows nothing without the player.
    virtual void ShowLog(const std::shared_ptr<MultiNoticeDto>& notice, const std::shared_ptr<JoineUser>& player) = 0;
};

/// The text of a notice kind, or null without its row.
Row<MultiPlayLogFormatMaster> FindLogFormat(MultiNotice kind);

/// One line at a time: joins, departures, defeats and fevers. A new notice replaces the line shown.
class CommonLogger final : public IMultiLogger {
public:
    void ShowLog(const std::shared_ptr<MultiNoticeDto>& notice, const std::shared_ptr<JoineUser>& player) override;

    RECORD(CommonLogger, _icon, _msg, _anime);

private:
    UserIconCtrl _icon;
    Ref<Text> _msg;
    Ref<AutoDisableAnimatorCtrl> _anime;
};

/// Partners' skills, each with the tags of its affects, shown by turns at the four edges of the area. Beyond the
/// limit the oldest entry shown is used again.
class AffectLogger final : public IMultiLogger, public std::enable_shared_from_this<AffectLogger> {
public:
    /// The most tags an entry shows.
    static constexpr size_t TagLimit = 3;

    void ShowLog(const std::shared_ptr<MultiNoticeDto>& notice, const std::shared_ptr<JoineUser>& player) override;

    const std::vector<Ref<MultiLogNodeAffect>>& Nodes() const { return _nodes; }
    int Counter() const { return counter; }

    RECORD(AffectLogger, _area, _affect, _pooler, _limit, _tagMgr);

private:
    Ref<MultiLogNodeAffect> Pop();
    void Play(const Ref<MultiLogNodeAffect>& node);
    void Remove(const Ref<MultiLogNodeAffect>& node);

    Ref<Node> _area;
    Ref<MultiLogNodeAffect> _affect;
    Ref<PrefabPooler> _pooler;
    int _limit = 3;
    std::shared_ptr<const Battle::Combat::BattleEfficacyTagSettings> _tagMgr;
    int counter = 0;
    std::vector<Ref<MultiLogNodeAffect>> _nodes;
};

/// Partners' hits, each at a random place of the anchor, in the look of its outcome.
class AtkLogger final : public IMultiLogger {
public:
    /// The entry for hits that have any of these outcomes; the last one takes the others.
    struct NodePrefab {
        int16_t Addition = 0;
        Ref<MultiLogNodeAttack> Prefab;

        RECORD(NodePrefab, Addition, Prefab);
    };

    void ShowLog(const std::shared_ptr<MultiNoticeDto>& notice, const std::shared_ptr<JoineUser>& player) override;

    /// The template for a hit of those outcomes; null without templates.
    Ref<MultiLogNodeAttack> PrefabFor(int16_t addition) const;

    RECORD(AtkLogger, _nodePrefabs, _pooler, _anchor);

private:
    std::vector<NodePrefab> _nodePrefabs;
    Ref<PrefabPooler> _pooler;
    Ref<Node> _anchor;
};

} // namespace Tamsel::Multi
