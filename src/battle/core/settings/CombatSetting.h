#pragma once

#include "Prelude.h"
#include "battle/core/resources/BattleResources.h"
#include "engine/assets/TextAsset.h"
#include "masterdata/enums/CharacterTraitsFwd.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Battle {

/// A table of rates in percent by link length, read from a file of signed 16-bit little-endian numbers: entry i is
/// the rate of a link of i panels. A missing or empty table rates every link at 100.
class LinkRatioMaster : public std::enable_shared_from_this<LinkRatioMaster> {
public:
    static constexpr const char* MasterDataPath = "PC/{0}.bytes";

    explicit LinkRatioMaster(const std::string& name);

    /// Loads the table through the battle's loader.
    void Init();

    /// False for a missing asset (the table stays as it was) and for one without a whole entry (no table then).
    bool Load(const std::shared_ptr<const TextAsset>& asset);

    /// Reads the bytes themselves; the same rules as Load.
    bool Load(std::string_view bytes);

    /// 100 for a negative length or without a table; the last entry past the end.
    int operator[](int link) const;

    bool Ready() const { return _abRes->IsLoaded(); }
    bool Invalid = false;
    std::string Path;
    const std::optional<std::vector<int>>& Datas() const { return datas; }

private:
    std::shared_ptr<ABResData<TextAsset>> _abRes = std::make_shared<ABResData<TextAsset>>();
    std::optional<std::vector<int>> datas;
};

} // namespace Tamsel::Battle

namespace Tamsel::Setting::Battle {

/// Turns link lengths into attack and heal rates, and critical values into a chance and a bonus.
class CombatSetting final : public Asset {
    DESCRIBED(CombatSetting, Asset);

public:
    struct AttackSetting {
        float BomRatio = 1;
        float BypassRatio = 1;
        float SubMemberBypassRatio = 1;

        RECORD(AttackSetting, BomRatio, BypassRatio, SubMemberBypassRatio);
    };

    struct HealSetting {
        float HealRatio = 0.5f;
        float SubMemberHealRatio = 0.5f;

        RECORD(HealSetting, HealRatio, SubMemberHealRatio);
    };

    struct CriticalSetting {
        int _RatioThreshold = 400;
        int _RatioThresholdValue = 10;
        int _ScaleThreshold = 3000;
        int _ScaleThresholdValue = 50;
        float _HitStopTimeScale = 0.1f;
        float _HitStopSec = 0.3f;

        int CriticalRatioThreshold() const { return _RatioThreshold; }
        int CriticalRatioThresholdValue() const { return _RatioThresholdValue; }
        int CriticalScaleThreshold() const { return _ScaleThreshold; }
        int CriticalScaleThresholdValue() const { return _ScaleThresholdValue; }
        float CriticalHitStopTimeScale() const { return _HitStopTimeScale; }
        float CriticalHitStopSec() const { return _HitStopSec; }

        RECORD(CriticalSetting, _RatioThreshold, _RatioThresholdValue, _ScaleThreshold, _ScaleThresholdValue,
               _HitStopTimeScale, _HitStopSec);
    };

    /// (table entry, or 100 without a table) x BypassRatio / 100.
    float CalcAttackRate(int link) const;

    /// (table entry, or 100 without a table) x HealRatio / 100.
    float CalcHealRate(int link) const;

    /// The chance, on a scale of 10000, of a unit's critical rate value.
    int CalcCriticalRatio(int ratioValue, int border) const;

    /// The extra damage, in percentage points, of a unit's critical damage value.
    int CalcCriticalScale(int scaleValue, int border) const;

    const CriticalSetting& Critical() const { return _criticalSetting; }
    const AttackSetting& Attack() const { return _atkSetting; }
    const HealSetting& Heal() const { return _healSetting; }

    /// The table in force, set by the battle settings on entering and leaving fever.
    std::shared_ptr<const Tamsel::Battle::LinkRatioMaster> linkMaster() const { return _linkMaster.lock(); }
    void SetLinkMaster(std::weak_ptr<const Tamsel::Battle::LinkRatioMaster> table) const {
        _linkMaster = std::move(table);
    }

    AttackSetting _atkSetting;
    HealSetting _healSetting;
    CriticalSetting _criticalSetting;

private:
    // Run-time state of a shared settings object: the tables belong to the battle settings of the running battle.
    mutable std::weak_ptr<const Tamsel::Battle::LinkRatioMaster> _linkMaster;
};

} // namespace Tamsel::Setting::Battle

namespace Tamsel::Setting {

/// How an attack's element stands to the defender's.
ENUM(ElementRelation, int32_t, None, Weak, Strong);

/// Which element is weak to which, and how much damage each relation does.
class ElementSetting final : public Asset {
    DESCRIBED(ElementSetting, Asset);

public:
    struct ElementJointSetting {
        /// Of no element, weak to none.
        ElementJointSetting();
        ElementJointSetting(Tamsel::Element element, Tamsel::Element weak) : _element(element), _weak(weak) {}

        Tamsel::Element _element;
        Tamsel::Element _weak;

        Tamsel::Element Element() const { return _element; }
        Tamsel::Element Weak() const { return _weak; }

        RECORD(ElementJointSetting, _element, _weak);
    };

    float CongenericAtkRatio() const { return _congenericAtkRatio; }
    const Ref<Node>& CongenericEffect() const { return _congenericEffect; }

    /// Builds the table once; an element listed twice is refused.
    void Ready() const;

    /// The element it is weak to; None without an entry.
    Tamsel::Element GetWeak(Tamsel::Element element) const;
    ElementRelation GetRelation(Tamsel::Element attack, Tamsel::Element defence) const;
    float GetDamageRatio(ElementRelation relation) const;
    float GetDamageRatio(Tamsel::Element attack, Tamsel::Element defence) const {
        return GetDamageRatio(GetRelation(attack, defence));
    }

    float _congenericAtkRatio = 1.2f;
    Ref<Node> _congenericEffect;

    /// The damage ratio of Strong.
    float _weekDamageRatio = 1.3f;

    /// The damage ratio of Weak.
    float _strongDamageRatio = 0.5f;
    std::vector<ElementJointSetting> _weakSet;

private:
    mutable std::optional<std::map<Tamsel::Element, Tamsel::Element>> _weaks;
};

} // namespace Tamsel::Setting
