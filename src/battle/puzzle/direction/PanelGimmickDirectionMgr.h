#pragma once

#include "Prelude.h"
#include "util/instances/UniqueInstanceObject.h"

#include <array>

namespace Tamsel::Battle::Puzzle {

/// The queues of directions, played in this order.
ENUM(GimicDirectionType, int32_t, Awake, Durability, ColorSwitch, Buff, Heal, Damage, Suicide, Max);

/// Plays what unique panels have queued once the board has settled, kind after kind, and flies the projectiles of
/// damage panels. The board waits while anything of it is still playing.
class PanelGimmickDirectionMgr final : public UniqueInstanceObject<PanelGimmickDirectionMgr> {
    DESCRIBED(PanelGimmickDirectionMgr, Component);

public:
    class DirectionBuffer {
    public:
        explicit DirectionBuffer(GimicDirectionType type) : _type(type) {}

        GimicDirectionType Type() const { return _type; }
        bool Empty() const { return _buff.empty(); }
        void Add(Routine routine) { _buff.push_back(std::move(routine)); }
        size_t Count() const { return _buff.size(); }

        /// The routine at that place; the list may grow while it is walked.
        Routine Take(size_t index) { return std::exchange(_buff[index], {}); }
        void Clear() { _buff.clear(); }

        /// Drops the first `count`, which have been started.
        void RemoveFirst(size_t count);
        Routine Enqueue();

    private:
        GimicDirectionType _type;
        std::vector<Routine> _buff;
    };

    bool Busy() const { return _directCount >= 1 || static_cast<bool>(_mainThread); }
    int DirectCount() const { return _directCount; }
    void SetDirectCount(int count) { _directCount = count; }
    bool Empty() const;

    /// Starts the queued directions; true when any play or the pass still runs.
    bool TryShotDirection();
    void AttachDirection(GimicDirectionType kind, Routine routine);
    void AttachUniqueDirection(GimicDirectionType kind, Routine routine);

    /// Flies a projectile from `start` to `end`, then runs `hit`.
    void ShotMissile(bool fixed, Action<> hit, Vec3 start, Vec3 end, Color color);

    float MissileReachTime() const { return _missileReachTime; }
    float Span() const { return _span; }

private:
    Routine ProcDirection();
    Routine ProcDirection(Routine routine);
    DirectionBuffer& Buffer(GimicDirectionType kind);

    float _missileReachTime = 0.4f;
    Ref<Node> _missile;
    float _span = 0.3f;
    int _directCount = 0;
    RoutineHandle _mainThread;
    std::array<std::unique_ptr<DirectionBuffer>, static_cast<size_t>(GimicDirectionType::Max)> _buffers;
};

} // namespace Tamsel::Battle::Puzzle
