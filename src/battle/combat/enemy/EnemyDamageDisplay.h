#pragma once

#include "Prelude.h"

#include <map>
#include <memory>

namespace Tamsel::Battle::Combat {

class BattleAttackInfo;
class EnemyMonster;

ENUM(DamageDisplayPattern, int32_t, Normal, ForSecond);

/// How the party's hits reach an enemy: its HP falls when the number shows, never before.
class IEnemyDamageDisplayCtrl {
public:
    virtual ~IEnemyDamageDisplayCtrl() = default;

    /// Damage is pending or a number is still popping.
    virtual bool Busy() const = 0;
    virtual void AddDamage(const std::shared_ptr<EnemyMonster>& target, const BattleAttackInfo& atk) = 0;
    virtual void Dispose() = 0;
};

/// Each hit at once: HP, a shake of the camera, and its number.
class EnemyDamageShingleDisplayCtrl final : public IEnemyDamageDisplayCtrl {
public:
    bool Busy() const override { return *Counter > 0; }
    void AddDamage(const std::shared_ptr<EnemyMonster>& target, const BattleAttackInfo& atk) override;
    void Dispose() override { *Counter = 0; }

    /// Numbers still popping; shared with the pops' end callbacks.
    std::shared_ptr<int> Counter = std::make_shared<int>(0);
};

/// Each enemy's hits gathered and drained over a time window in portions, as the fever attack shows them.
class EnemyDamageActDisplayCtrl final : public IEnemyDamageDisplayCtrl {
public:
    /// One enemy's pending damage within the window.
    class DamageThread final : public Trackable {
    public:
        RoutineHandle thread;
        float span = 0.2f;
        float time = 0;
        std::shared_ptr<BattleAttackInfo> atk;
        int remain = 0;
        std::shared_ptr<EnemyMonster> target;
        std::shared_ptr<int> eff = std::make_shared<int>(0);

        /// Applies and shows the portion held in atk.
        void PopDamage();

        /// Shows all that remains at once and lets the routine go.
        void Dispose();

        Routine Draining();
    };

    explicit EnemyDamageActDisplayCtrl(Ref<Component> owner) : Owner(std::move(owner)) {}

    bool Busy() const override;
    void AddDamage(const std::shared_ptr<EnemyMonster>& target, const BattleAttackInfo& atk) override;
    void Dispose() override;

    float Sec = 0;
    float Span = 0;
    Ref<Component> Owner;

private:
    std::map<std::shared_ptr<EnemyMonster>, std::shared_ptr<DamageThread>> _threads;
};

} // namespace Tamsel::Battle::Combat
