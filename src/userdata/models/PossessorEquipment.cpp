/*
 * Holds the models of the player's equipment and answers who wears what from an index by
 * character. The index is built on the first question and dropped when the list is replaced, the
 * records are read again or a wearer is changed through a model.
 */
#include "userdata/models/PossessorEquipment.h"

#include "userdata/UserPossessions.h"

#include <algorithm>

namespace Tamsel {

namespace {

PerRun<std::optional<PossessorEquipment>> instance;

} // namespace

PossessorEquipment& PossessorEquipment::Instance() {
    return *instance ? **instance : instance->emplace();
}

void PossessorEquipment::ForgetWearersIfBuilt() {
    // A collection that is not built has no index to drop, and going through Instance() would
    // build it just for that.
    if (*instance) {
        (*instance)->ForgetWearers();
    }
}

void PossessorEquipment::Dispose() {
    instance->reset();
}

std::shared_ptr<PossessionEquipment> PossessorEquipment::Find(int64_t uniqueId) const {
    const auto found = std::ranges::find(_equipments, uniqueId, &PossessionEquipment::UniqueId);
    return found == _equipments.end() ? nullptr : *found;
}

std::shared_ptr<IEquipment> PossessorEquipment::GetOrEmpty(int characterId) const {
    const auto wornBy = [&] {
        if (!_byWearer) {
            auto& byWearer = _byWearer.emplace();
            for (const auto& equipment : _equipments) {
                // A piece counts as worn when its wearer is also found among the player's
                // characters.
                if (equipment->IsEquipped() && equipment->Owner()) {
                    // try_emplace keeps the earlier entry: if two pieces both name character 7,
                    // the one nearer the front of the list wins.
                    byWearer.try_emplace(equipment->Entity()->EquipedCharaID, equipment);
                }
            }
        }
        const auto found = _byWearer->find(characterId);
        return found == _byWearer->end() ? nullptr : found->second;
    };
    std::shared_ptr<PossessionEquipment> worn = wornBy();
    // This notices a piece that was taken off or moved: indexed under 7, but its record now says
    // 9. A character without an entry gets no such check, so code that gives it a piece must call
    // ForgetWearers itself.
    if (worn && worn->Entity()->EquipedCharaID != characterId) {
        // A record changed under the index.
        ForgetWearers();
        worn = wornBy();
    }
    return worn ? std::shared_ptr<IEquipment>(worn) : std::make_shared<EmptyEquipment>();
}

void PossessorEquipment::SetEquipments(List equipments) {
    _equipments = std::move(equipments);
    ForgetWearers();
}

void PossessorEquipment::Reset() {
    _equipments.clear();
    ForgetWearers();
    if (const std::shared_ptr<UserPossessions> player = UserPossessions::Current()) {
        for (const int64_t uniqueId : player->HasEquips().GetKeys()) {
            _equipments.push_back(std::make_shared<PossessionEquipment>(uniqueId));
        }
    }
}

void PossessorEquipment::Refresh() {
    // The records read next may name other wearers, so the index cannot be kept.
    ForgetWearers();
    std::ranges::for_each(_equipments, &PossessionEquipment::Refresh);
}

} // namespace Tamsel
