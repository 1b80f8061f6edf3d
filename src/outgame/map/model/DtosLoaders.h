/*
 * Declares one loader interface for the three kinds of record, so that a screen can ask for its
 * list without knowing the request behind it. The ids are fixed when a loader is made, and the
 * result comes only through the callback given to `Load`.
 */
#pragma once

#include "engine/core/Function.h"
#include "masterdata/dto/QuestDtos.h"

namespace Tamsel::Map {

/// Fetches a list of records from the server. An answer without the list counts as an empty one.
template <class Dto> class IDtosLoader {
public:
    using OnLoaded = Engine::Action<const std::vector<Dto>&>;

    // Lets a loader be deleted through a pointer to the interface.
    virtual ~IDtosLoader() = default;
    virtual void Load(OnLoaded onSucceeded) const = 0;
};

using IMapDtosLoader = IDtosLoader<MapDto>;
using IStageDtosLoader = IDtosLoader<StageDto>;
using IQuestDtosLoader = IDtosLoader<QuestDto>;

class MapDtosLoader final : public IMapDtosLoader {
public:
    void Load(OnLoaded onSucceeded) const override;
};

class StageDtosLoader final : public IStageDtosLoader {
public:
    explicit StageDtosLoader(int groupId) : _groupId(groupId) {}
    void Load(OnLoaded onSucceeded) const override;

private:
    int _groupId;
};

class QuestDtosLoader final : public IQuestDtosLoader {
public:
    // Both ids are plain integers, so swapping them still compiles: `(3, 2)` asks for stage 2 of
    // group 3.
    QuestDtosLoader(int groupId, int stageId) : _groupId(groupId), _stageId(stageId) {}
    void Load(OnLoaded onSucceeded) const override;

private:
    int _groupId;
    int _stageId;
};

} // namespace Tamsel::Map
