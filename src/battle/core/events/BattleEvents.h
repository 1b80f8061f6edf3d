#pragma once

#include "api/realtime/Entities.h"
#include "api/realtime/events/Bus.h"
#include "masterdata/enums/AttackEnums.h"

namespace Tamsel::Battle::Events {

/// The player focuses another enemy; UniqueID 0 when there is none or it is focused already.
class ChangeTargetEvent final : public Tamsel::Events::DomainEvent {
public:
    std::shared_ptr<Entities::EnemyMonsterBase> EnemyMonsterBase;
};

/// A fever is asked for or started.
class FerverEvent final : public Tamsel::Events::DomainEvent {
public:
    FerverType Type = FerverType::Request;
    int AcceptCount = 0;
};

/// A member uses its main skill; Index is its party index.
class SkillEvent final : public Tamsel::Events::DomainEvent {
public:
    std::shared_ptr<Entities::MemberBase> MemberBase;
    int Index = 0;
};

/// The rotation member gives up the rest of its taps.
class TurnSkipEvent final : public Tamsel::Events::DomainEvent {};

/// Kept for the realtime channel's sync; nothing local makes it.
class SyncEvent final : public Tamsel::Events::DomainEvent {};

} // namespace Tamsel::Battle::Events
