/*
 * Keeps one character model for each party index and lends it out by moving its node between
 * parents, so no second copy is made for another display. Joine has to run for an index before
 * UseSpine can find it; UnUseSpine brings the model back to the folder and hides it. Lending does
 * not activate a model, so one that was given back stays hidden until its borrower shows it.
 */
#include "battle/presentation/stage/BattleSpaineManager.h"

#include "battle/core/party/PartyData.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "masterdata/managers/MasterDataManager.h"
#include "util/playback/PlayModuleCtrlUtil.h"
#include "util/playback/SpineCtrl.h"

#include <stdexcept>

namespace Tamsel::Battle::Presentation {

DESCRIBE(BattleSpaineManager) {
    FIELDS(_memberSpineFolder);
}

void BattleSpaineManager::SpineStatus::SetParent(const Ref<Node>& parent) const {
    if (!Spine) {
        return;
    }
    Node& model = Spine->Owner();
    // The parent is changed first because position and scale are local: written afterwards, they
    // hold relative to the new parent, whatever the model had under the last one.
    model.SetParent(parent);
    model.SetLocalPosition(Position);
    model.SetLocalScale(Scale);
}

void BattleSpaineManager::SpineStatus::SetActive(bool active) const {
    if (Spine) {
        Spine->Owner().SetActive(active);
    }
}

namespace {

// The placement is read from the template and not from the new model, so it remains the reference
// for each later move.
BattleSpaineManager::SpineStatus Instantiated(const Ref<Node>& prefab, const Ref<Node>& parent) {
    const Ref<Node> model = Instantiate(prefab, parent);
    return {.Position = prefab->LocalPosition(),
            .Scale = prefab->LocalScale(),
            .Spine = PlayModuleCtrlUtil::GetOrAddCtrlComponent<SpineCtrl>(model)};
}

} // namespace

void BattleSpaineManager::Joine(int index, const Ref<Node>& prefab) {
    // This check precedes the one for a null template, so an index already taken throws even when
    // there is nothing to add.
    if (_partySpine.contains(index)) {
        throw std::invalid_argument(Format("the party slot {0} has a model already", index));
    }
    if (!prefab) {
        return;
    }
    SpineStatus status = Instantiated(prefab, _memberSpineFolder);
    status.SetParent(_memberSpineFolder);
    _partySpine.emplace(index, std::move(status));
}

Ref<SpineCtrl> BattleSpaineManager::UseMemberSpine(const Party::PartyMember& member, const Ref<Node>& parent) {
    return UseSpine(member.InPartyIndex(), parent);
}

Ref<SpineCtrl> BattleSpaineManager::UseSpine(int index, const Ref<Node>& parent) {
    const auto entry = _partySpine.find(index);
    if (entry == _partySpine.end()) {
        return nullptr;
    }
    // A null parent leaves the model where it is and just returns its control.
    if (parent) {
        entry->second.SetParent(parent);
    }
    return entry->second.Spine;
}

void BattleSpaineManager::UnuseMemberSpine(const Party::PartyMember& member) {
    UnUseSpine(member.InPartyIndex());
}

// Finds the slot by comparing controls. A model that is not in the party's map, such as one from
// MakeSpine, is left alone.
void BattleSpaineManager::UnuseMemberSpine(const Ref<SpineCtrl>& spine) {
    for (const auto& [index, status] : _partySpine) {
        if (status.Spine == spine) {
            UnUseSpine(index);
            return;
        }
    }
}

// The entry stays in the map, so HasSpine remains true and the same model can be lent again. An
// unknown index does nothing.
void BattleSpaineManager::UnUseSpine(int index) {
    if (const auto entry = _partySpine.find(index); entry != _partySpine.end()) {
        entry->second.SetParent(_memberSpineFolder);
        entry->second.SetActive(false);
    }
}

// The result is not entered in the party's map; the caller has to keep the status to reach the
// model again.
BattleSpaineManager::SpineStatus BattleSpaineManager::MakeSpine(const Ref<Node>& prefab, const Ref<Node>& parent) {
    SpineStatus status = Instantiated(prefab, parent);
    status.SetParent(parent);
    status.SetActive(false);
    return status;
}

// The asset is named by character and dress, not by party index. The model made from it and its
// map entry are not touched here.
void BattleSpaineManager::UnloadPartyMemberSpaine(const Party::PartyMember& member) {
    MasterDataManager::Instance().PCMaster().UnloadSpine(member.CharacterId(), member.DressId());
}

} // namespace Tamsel::Battle::Presentation
