/*
 * Queues routines by kind and plays them in passes, one kind after another in the order of the
 * enum. The Attach methods only fill the buffers; TryShotDirection starts the pass, which runs as
 * _mainThread. _directCount is shared by running routines and flying missiles, and the pass moves
 * on from a kind only when it is back at 0, so a missile fired by a routine holds up the next kind
 * too.
 */
#include "battle/puzzle/direction/PanelGimmickDirectionMgr.h"

#include "battle/puzzle/board/PuzzleBattle.h"
#include "engine/animation/Tween.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Timers.h"

namespace Tamsel::Battle::Puzzle {

DESCRIBE(PanelGimmickDirectionMgr) {
    OPTIONAL_FIELDS(_missileReachTime, _missile, _span);
}

void PanelGimmickDirectionMgr::DirectionBuffer::RemoveFirst(size_t count) {
    // Clamped to the size, because the buffer may have become shorter than the number started
    // while they were playing.
    _buff.erase(_buff.begin(), _buff.begin() + static_cast<std::ptrdiff_t>(std::min(count, _buff.size())));
}

// Takes the oldest routine out of the buffer, or gives an empty one when nothing is queued.
Routine PanelGimmickDirectionMgr::DirectionBuffer::Enqueue() {
    if (_buff.empty()) {
        return nullptr;
    }
    Routine first = std::move(_buff.front());
    _buff.erase(_buff.begin());
    return first;
}

PanelGimmickDirectionMgr::DirectionBuffer& PanelGimmickDirectionMgr::Buffer(GimicDirectionType kind) {
    // Buffers are made on first use, so a null slot means that nothing was ever queued for the
    // kind. Passing Max is out of range and makes at() throw.
    auto& buffer = _buffers.at(static_cast<size_t>(kind));
    if (!buffer) {
        buffer = std::make_unique<DirectionBuffer>(kind);
    }
    return *buffer;
}

bool PanelGimmickDirectionMgr::Empty() const {
    for (const auto& buffer : _buffers) {
        if (buffer && !buffer->Empty()) {
            return false;
        }
    }
    return true;
}

bool PanelGimmickDirectionMgr::TryShotDirection() {
    // A handle of a finished pass still tests as set, which would keep Busy true and block a new
    // pass, so it is dropped first.
    if (_mainThread && !_mainThread.IsRunning()) {
        _mainThread = nullptr;
    }
    if (Empty()) {
        return static_cast<bool>(_mainThread);
    }
    if (!_mainThread) {
        _mainThread = StartRoutine(ProcDirection());
        // The pass may finish inside StartRoutine, before the handle is assigned, and its own
        // reset of _mainThread is then overwritten. This clears the stale handle.
        if (!_mainThread.IsRunning()) {
            _mainThread = nullptr;
        }
    }
    return true;
}

void PanelGimmickDirectionMgr::AttachDirection(GimicDirectionType kind, Routine routine) {
    Buffer(kind).Add(std::move(routine));
}

void PanelGimmickDirectionMgr::AttachUniqueDirection(GimicDirectionType kind, Routine routine) {
    // The routine is dropped if the kind has any entry. Entries being played count as well, since
    // Take empties a slot without removing it.
    if (Buffer(kind).Empty()) {
        Buffer(kind).Add(std::move(routine));
    }
}

Routine PanelGimmickDirectionMgr::ProcDirection(Routine routine) {
    ++_directCount;
    co_await std::move(routine);
    --_directCount;
}

Routine PanelGimmickDirectionMgr::ProcDirection() {
    // Marked as running before the first direction starts, so that a direction that ends at once sees a pass.
    for (int kind = 0; kind < static_cast<int>(GimicDirectionType::Max); ++kind) {
        auto& slot = _buffers.at(static_cast<size_t>(kind));
        if (!slot || slot->Empty()) {
            continue;
        }
        DirectionBuffer& buffer = *slot;
        size_t started = 0;
        // Reads the count afresh each time, since a routine may queue more of its own kind as it
        // starts; those join this round. Going by index stays valid when the vector reallocates.
        for (; started < buffer.Count(); ++started) {
            StartRoutine(ProcDirection(buffer.Take(started)));
        }
        co_await Until([this] { return _directCount == 0; });
        // What was queued into this kind after its start loop waits for the next pass.
        buffer.RemoveFirst(started);
        // The handle is cleared before the battle is told of the change, so whoever reacts to it
        // no longer sees this pass as running.
        if (buffer.Type() == GimicDirectionType::Suicide) {
            _mainThread = nullptr;
            if (const auto battle = PuzzleBattle::Instance()) {
                battle->NotifyChangePuzzle();
            }
            co_return;
        }
        // Only kinds that played something are followed by the pause. With just Awake and Heal
        // queued and the default span, there are 0.3 seconds after each.
        co_await Seconds(_span);
    }
    _mainThread = nullptr;
}

void PanelGimmickDirectionMgr::ShotMissile(bool fixed, Action<> hit, Vec3 start, Vec3 end, Color color) {
    const auto battle = PuzzleBattle::Instance();
    Ref<Node> missile;
    if (battle && _missile) {
        missile = battle->SpawnTemporary(_missile, fixed ? battle->FixedAnchor() : Ref<Node>(&Owner()));
    }
    // Counted from here whether or not a projectile was spawned, and taken back in the callback
    // before the hit runs.
    ++_directCount;
    const auto reached = Bind(this, [this, hit, missile] {
        --_directCount;
        if (hit) {
            hit();
        }
        if (missile) {
            if (const auto owner = PuzzleBattle::Instance()) {
                owner->Despawn(missile);
            }
        }
    });
    if (!missile) {
        // Without a projectile the hit still comes after the flight time.
        AfterSeconds(_missileReachTime, reached).UntilDestroyed(*this);
        return;
    }
    missile->SetPosition(start);
    for (const auto& sprite : missile->GetComponentsInChildren<SpriteRenderer>()) {
        sprite->SetColor(color);
    }
    // Shown only after place and colour are set, so it does not appear with its old ones.
    missile->SetActive(true);
    Tween::Position(missile, end, _missileReachTime, {.ease = Ease::InQuad, .onComplete = reached});
}

} // namespace Tamsel::Battle::Puzzle
