/*
 * Turns the change rows of one panel action into weighted outcomes, and later swaps board panels
 * for new ones drawn from them. The action's constructor gathers the rows together with the damage
 * and unique panel data they refer to, and MakeBehavior passes these on as shared pointers and
 * starts the asset loads. At run time the behavior draws a row for each panel handed out, starts
 * its erasing, and puts the replacement in place from the state callback once the erase is
 * reported. Unique panels depend on their settings having arrived by then; until that happens
 * their rows leave no new panel behind.
 */
#include "battle/combat/board/SkillPanelChangeAction.h"

#include "battle/combat/efficacy/EfficacyTags.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/puzzle/attachment/PanelAttachmentParam.h"
#include "battle/puzzle/board/PuzzleBattle.h"
#include "battle/puzzle/factory/PanelFactory.h"
#include "battle/puzzle/orb/PanelOrb.h"
#include "battle/puzzle/orb/PanelSettingOrb.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "battle/puzzle/panel/PanelDamage.h"
#include "battle/puzzle/settings/PuzzleDisplaySetting.h"
#include "engine/format/Format.h"
#include "masterdata/MasterManager.h"
#include "masterdata/battle/PanelMasterItem.h"
#include "masterdata/table/Tbl.h"

#include <stdexcept>

namespace Tamsel::Battle::Combat {

namespace {

// Turns an empty detail row into the missing-row error, naming the attachment by its unique id and
// attachment id, and otherwise passes the row through so the lookup can be assigned in one step.
template <class Detail> Row<Detail> Required(Row<Detail> row, const PanelUniqueAttMaster& attachment) {
    if (!row) {
        TblDetail::ThrowMissing(typeid(Detail), attachment.UniqueId, attachment.AttId);
    }
    return row;
}

} // namespace

// Rates

void PanelChangeRates::Add(const Row<RefPanelChangeMaster>& row) {
    // Total must stay the sum of the weights in Buff, because RandomPick draws against it; rows
    // therefore have to enter through here and not by pushing to Buff directly.
    Buff.push_back(row);
    Total += row->Weight;
    // The bits of all rows are merged, so the result tells what the action can produce, not what
    // one run will produce.
    ChangedPanelBit |= EfficacyPanelTag::ConvertBit(row->PanelType, row->Element);
}

Row<RefPanelChangeMaster> PanelChangeRates::RandomPick() const {
    // A single row is returned whatever its weight, and the synchronised sequence does not
    // advance, so adding a second row to an action also shifts the draws that come after it.
    if (Buff.size() == 1) {
        return Buff.front();
    }
    if (!Buff.empty()) {
        const int draw = BattleManager::GetSyncRandom(Total);
        int sum = 0;
        // Walks the running sum until it passes the draw. With weights 30 and 70 Total is 100: a
        // draw of 29 takes the first row (30 > 29), a draw of 30 fails there and takes the second
        // (100 > 30). A row of weight 0 never raises the sum and so is not chosen among several.
        for (const Row<RefPanelChangeMaster>& row : Buff) {
            sum += row->Weight;
            if (sum > draw) {
                return row;
            }
        }
    }
    // Reached without rows, or when no running sum exceeds the draw.
    throw std::logic_error("RandomPick() is Faild!");
}

// Attachments and unique panels

std::shared_ptr<SkillPanelAttachesInfo> SkillPanelAttachesInfo::Make(const PanelMasterItem& panels, int uniqueId) {
    const Rows<PanelUniqueAttMaster> attachments = panels.GetAttachments(uniqueId);
    if (attachments.empty()) {
        return nullptr;
    }
    auto info = std::make_shared<SkillPanelAttachesInfo>();
    for (const Row<PanelUniqueAttMaster>& attachment : attachments) {
        info->Add(panels, attachment);
    }
    return info;
}

void SkillPanelAttachesInfo::Add(const PanelMasterItem& panels, const Row<PanelUniqueAttMaster>& attachment) {
    // Indexing creates the list even if nothing is pushed below. Has relies on this: a unique id
    // whose attachments are all of kinds that add nothing still counts as present, and Generate
    // still makes its panel.
    std::vector<PanelAttachmentEntry>& list = _buff[attachment->UniqueId];
    PanelAttachmentEntry entry{attachment};
    // Masks away the bits above the fifth: a React of 37 (32 + 4 + 1) is kept as 5.
    entry.ApplyFlag(attachment->React);
    switch (attachment->Kind) {
    case PanelAttachment::Durability:
        entry.Durability = Required(panels.GetDurability(*attachment), *attachment);
        break;
    case PanelAttachment::Buff:
        entry.Buffs = panels.GetBuffs(*attachment);
        // Buffs come as a list, so a missing detail shows as an empty list, not an empty row, and
        // needs its own check.
        if (entry.Buffs.empty()) {
            TblDetail::ThrowMissing(typeid(PanelUniqueAttBuffMaster), attachment->UniqueId, attachment->AttId);
        }
        break;
    case PanelAttachment::Damage:
        entry.Damage = Required(panels.GetDamage(*attachment), *attachment);
        break;
    case PanelAttachment::Heal:
        entry.Heal = Required(panels.GetHeal(*attachment), *attachment);
        break;
    default:
        // A colour switch adds nothing.
        return;
    }
    list.push_back(std::move(entry));
}

std::vector<PanelAttachmentEntry> SkillPanelAttachesInfo::operator[](int uniqueId) const {
    const auto found = _buff.find(uniqueId);
    return found == _buff.end() ? std::vector<PanelAttachmentEntry>{} : found->second;
}

bool SkillPanelAttachesInfo::Has(int uniqueId) const {
    return _buff.contains(uniqueId);
}

std::vector<std::shared_ptr<Puzzle::IPanelAttachmentParam>> SkillPanelAttachesInfo::Params(int uniqueId) const {
    std::vector<std::shared_ptr<Puzzle::IPanelAttachmentParam>> params;
    // The lookup returns a copy, which the loop keeps alive until it ends; the entry references
    // are valid only inside it.
    for (const PanelAttachmentEntry& entry : (*this)[uniqueId]) {
        // An entry for which no parameter object is made is skipped, so the result can be shorter
        // than the attachment list.
        if (auto param = Puzzle::MakeAttachmentParam(*entry.Attachment, entry.Durability, entry.Buffs, entry.Damage,
                                                     entry.Heal)) {
            params.push_back(std::move(param));
        }
    }
    return params;
}

// Drops the previous settings first, so between this call and the asset's arrival Enable is false
// and ReplaceErased makes no panel of this kind. Needs an owning shared pointer, which
// UniquePanelSettings::Add provides, for the weak reference below.
void UniquePanelCtrl::Ready() {
    Enable = false;
    Setting = nullptr;
    const auto battle = Puzzle::PuzzleBattle::Instance();
    if (!battle || !Master) {
        return;
    }
    // Held weakly so that a pending load does not keep the control alive; if it is gone when the
    // asset arrives, the callback does nothing.
    const std::weak_ptr<UniquePanelCtrl> self = weak_from_this();
    battle->LoadSetting(Format("Panels/Unique/Panel{0}.asset", Master->UniquePanelName),
                        [self](std::shared_ptr<Asset> asset) {
                            if (const auto unique = self.lock()) {
                                // An asset of another type casts to null, which leaves Enable
                                // false just as if nothing had arrived.
                                unique->Setting = std::dynamic_pointer_cast<Puzzle::PanelSettingUnique>(asset);
                                unique->Enable = static_cast<bool>(unique->Setting);
                            }
                        });
}

// Rewrites the one shared settings object before each panel is made, so type and attachments are
// set anew on every call even though the method is const.
Ref<Puzzle::PanelBase> UniquePanelCtrl::Generate(Tamsel::Element element, Vec2 location,
                                                 Puzzle::PanelFactory& factory) const {
    if (!Setting || !Master) {
        return nullptr;
    }
    Setting->SetPanelTypeOverride(Master->PanelType);
    // Cleared before the check below, so an early return does not leave the attachments of an
    // earlier call in the settings.
    Setting->Attachs.clear();
    // A panel whose attachments are all colour switches is still made, with none; one without any row is not.
    if (!Attaches || !Attaches->Has(Master->UniqueId)) {
        Log::Warning("[SkillPanelChangeBehavior] Error : un.Setting.Attachs is null");
        return nullptr;
    }
    Setting->Attachs = Attaches->Params(Master->UniqueId);
    const Ref<Puzzle::PanelBase> made =
        factory.GeneratePanel(*Setting, element, location, Puzzle::PanelGenerateType::Create);
    // Only orbs take the unique row; any other panel, or a null one, fails the cast and is
    // returned as it is.
    if (const Ref<Puzzle::PanelOrb> orb = dynamic_cast<Puzzle::PanelOrb*>(made.Get())) {
        orb->SetMaster(*Master);
    }
    return made;
}

void UniquePanelSettings::Add(const Row<PanelUniqueMaster>& master, std::shared_ptr<SkillPanelAttachesInfo> attaches) {
    auto unique = std::make_shared<UniquePanelCtrl>();
    unique->Master = master;
    unique->Attaches = std::move(attaches);
    // A second Add for the same unique id replaces the earlier control.
    _uniques[master->UniqueId] = std::move(unique);
}

std::shared_ptr<UniquePanelCtrl> UniquePanelSettings::operator[](int uniqueId) const {
    const auto found = _uniques.find(uniqueId);
    return found == _uniques.end() ? nullptr : found->second;
}

void UniquePanelSettings::Ready() {
    for (const auto& [id, unique] : _uniques) {
        unique->Ready();
    }
}

// The action

SkillPanelChangeAction::SkillPanelChangeAction(const std::shared_ptr<const IPanelChangeMasterItems>& masters, int id,
                                               int actionId) {
    const auto& panels = MasterManager::Current().PanelMasterItems;
    if (!panels) {
        throw std::logic_error("SkillPanelChangeAction: the panel tables are not loaded");
    }
    // Runs once per change row. Every row joins the weighted outcomes, while damage and unique
    // data are loaded once per Param, so two rows that share a Param share its data. The maps stay
    // null when no row needs them, and the users of these pointers test for that.
    masters->DoChanges(id, actionId, [&](const Row<RefPanelChangeMaster>& row) {
        ChangeRates->Add(row);
        if (row->PanelType == PanelType::Damage) {
            if (!DamagePanelData) {
                DamagePanelData = std::make_shared<std::map<int, Row<PanelDamageMaster>>>();
            }
            if (!DamagePanelData->contains(row->Param)) {
                (*DamagePanelData)[row->Param] = panels->GetDamagePanel(row->Param);
            }
        } else if (static_cast<int>(row->PanelType) > 9) {
            // Kinds above 9 use Param as a unique panel id. Damage is tested first, so its Param
            // is always read as a damage panel id.
            if (!Uniques) {
                Uniques = std::make_shared<UniquePanelSettings>();
            }
            if (!(*Uniques)[row->Param]) {
                const Row<PanelUniqueMaster> unique = panels->GetUniquePanel(row->Param);
                if (!unique) {
                    TblDetail::ThrowMissing(typeid(PanelUniqueMaster), row->Param);
                }
                // The attachments may be null here; Generate then refuses to make the panel.
                Uniques->Add(unique, SkillPanelAttachesInfo::Make(*panels, row->Param));
            }
        }
    });
}

std::shared_ptr<ISkillPanelActionBehavior> SkillPanelChangeAction::MakeBehavior() const {
    auto behavior = std::make_shared<SkillPanelChangeBehavior>();
    // The behavior shares these objects with the action and does not copy them, so behaviors made
    // from one action also share the unique controls and their load state.
    behavior->Rates = ChangeRates;
    behavior->DamagePanelData = DamagePanelData;
    behavior->Uniques = Uniques;
    if (Uniques) {
        Uniques->Ready();
    }
    return behavior;
}

void SkillPanelChangeBehavior::Ready() {
    if (Uniques) {
        Uniques->Ready();
    }
}

namespace {

/// Makes the panel that the change row puts where `changed` was erased, with its damage and its covering.
void ReplaceErased(const Ref<Puzzle::PanelBase>& changed, const Row<RefPanelChangeMaster>& row,
                   const std::shared_ptr<UniquePanelSettings>& uniques,
                   const std::shared_ptr<const std::map<int, Row<PanelDamageMaster>>>& damages) {
    // A row without an element keeps the colour of the erased panel, so a row can change the kind
    // alone.
    const Tamsel::Element element = row->Element == Tamsel::Element::None ? changed->Element() : row->Element;
    const Vec2 location = changed->Location();
    const Ref<Puzzle::PanelFactory> maker = Puzzle::PanelFactory::Instance();
    if (!maker) {
        return;
    }
    Ref<Puzzle::PanelBase> made;
    // The other kinds above the plain ones loaded their unique asset too, but are made by their kind.
    if (row->PanelType == PanelType::Unique) {
        const std::shared_ptr<UniquePanelCtrl> unique = uniques ? (*uniques)[row->Param] : nullptr;
        // No panel is made when the settings have not arrived, and the erased place is not filled
        // by this function.
        if (!unique || !unique->Enable) {
            return;
        }
        made = unique->Generate(element, location, *maker);
    } else {
        made = maker->GeneratePanel(row->PanelType, element, location, Puzzle::PanelGenerateType::Create);
    }
    if (!made) {
        return;
    }
    if (row->PanelType == PanelType::Damage && damages) {
        const auto found = damages->find(row->Param);
        const Ref<Puzzle::PanelDamage> damagePanel = dynamic_cast<Puzzle::PanelDamage*>(made.Get());
        // The calculator is set only if the damage row exists and the factory really made a damage
        // panel; otherwise the panel stays as the factory made it.
        if (found != damages->end() && found->second && damagePanel) {
            auto calculator = std::make_shared<Puzzle::DamagePanelCalclator>();
            calculator->Kind = found->second->Kind;
            calculator->Param = found->second->Param;
            calculator->Element = found->second->Element;
            damagePanel->SetDamage(std::move(calculator));
        }
    }
    // Laid on last, since it needs the finished panel; unlike the addition-only case in Action, it
    // comes on top of a new panel.
    if (row->Addition > 0) {
        maker->AddAddition(made, row->Addition);
    }
}

} // namespace

Routine SkillPanelChangeBehavior::Action(std::shared_ptr<SkillInvokeParam> param,
                                         std::shared_ptr<ISkillPanelPicker> picker, int limit) {
    // Counts the panels whose erase is still outstanding. It is shared because the state
    // callbacks, which lower it, run after the picker's loop has returned.
    const auto erasing = std::make_shared<int>(0);
    const std::shared_ptr<IPanelActionEffectCtrl> effect = param->Effect;
    // Members are copied to locals so that the lambdas capture these pointers by value and not the
    // behavior itself.
    const std::shared_ptr<const PanelChangeRates> rates = Rates;
    const auto damages = DamagePanelData;
    const auto uniques = Uniques;
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    const std::shared_ptr<const Puzzle::PuzzleDisplaySetting> display = setting ? setting->Display() : nullptr;
    picker->Action(
        [=](PanelRef panel, float) {
            if (effect) {
                effect->ShotLockEffect(panel->Owner().Position());
            }
            // Drawn once per panel, in the order the picker hands them out, and captured by the
            // callback, so the outcome is fixed before the erase begins.
            const Row<RefPanelChangeMaster> row = rates->RandomPick();
            const Ref<Puzzle::PanelFactory> factory = Puzzle::PanelFactory::Instance();
            // An addition with neither element nor kind leaves the panel on the board: it is not
            // erased, not waited for and not added to PanelCount.
            if (row->Addition > 0 && row->Element == Tamsel::Element::None && row->PanelType == PanelType::None) {
                if (factory) {
                    factory->AddAddition(panel, row->Addition);
                }
                return;
            }
            ++*erasing;
            ++param->PanelCount;
            const auto onErase = [=](Ref<Puzzle::PanelBase> changed, Puzzle::PanelStatus status) {
                // The callback can report other states as well; only the erase counts.
                if (status != Puzzle::PanelStatus::Erase) {
                    return;
                }
                // Lowered before the null check, so a panel that is already gone still releases
                // the wait below.
                --*erasing;
                if (!changed) {
                    return;
                }
                if (effect) {
                    effect->ShotEraseEffect(changed->Owner().Position());
                }
                ReplaceErased(changed, row, uniques, damages);
            };
            // Registered before the erase starts, so that a state change reported during
            // TransErasing is not missed.
            panel->OnTmpChangeStateCallback.Add(panel.Get(), onErase);
            // The span comes from the panel's cell, so it needs both an effect and the board
            // geometry; without either it is 0.
            panel->TransErasing(effect && display ? effect->Span(display->ConvertId(panel->Location())) : 0,
                                effect ? effect->LockTime() : 0, nullptr);
        },
        limit);
    if (const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance()) {
        facade->NotifyChangePuzzle();
    }
    // Ends when every started erase has been reported. With five panels of which two drew
    // addition-only rows, the counter starts at 3; if all did, there is nothing to wait for.
    co_await While([erasing] { return *erasing > 0; });
}

} // namespace Tamsel::Battle::Combat
