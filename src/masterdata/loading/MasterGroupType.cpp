/*
 * Builds the table that tells the loading code how to create each class of group and where in a
 * MasterGroup to put it. TypeFor pairs a class's description with a factory and an install step;
 * KeptIn supplies the usual step, which stores the group in one field of the set. All lists the
 * stored groups and Of finds an entry by C++ type. The entries are static, so callers may keep
 * references to them, and loaders and readers recognise a type by its entry's address.
 */
#include "masterdata/loading/MasterGroupType.h"

#include "engine/reflect/Describe.h"
#include "masterdata/MasterGroup.h"
#include "masterdata/ability/AbilityMasterItem.h"
#include "masterdata/battle/BattleMasterItem.h"
#include "masterdata/battle/DefineMasterItem.h"
#include "masterdata/battle/MultiMasterItem.h"
#include "masterdata/battle/PanelMasterItem.h"
#include "masterdata/character/GroupMachinaMasterItem.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/character/ProficiencyMasterItem.h"
#include "masterdata/enemy/EnemyMasterItem.h"
#include "masterdata/home/HelpMasterItem.h"
#include "masterdata/home/MissionMasterItem.h"
#include "masterdata/home/UIMasterItem.h"
#include "masterdata/home/UserMasterItem.h"
#include "masterdata/home/VoiceMasterItem.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/server/ServerMasterItem.h"
#include "masterdata/shop/GachaMasterItem.h"
#include "masterdata/shop/ShopMasterItem.h"
#include "masterdata/skill/EnemySkillMasterItem.h"
#include "masterdata/skill/PCSkillMasterItem.h"
#include "masterdata/skill/SkillTreeMasterItem.h"
#include "masterdata/text/ArchiveMasterItem.h"
#include "masterdata/text/LanguageMasterItem.h"

namespace Tamsel {
namespace {

using Installer = decltype(MasterGroupType::install);

// Indexing on the reading thread is the default. Pass false for a group whose OnLoaded touches
// anything outside the group, since it must then wait for the main thread.
template <class Group> MasterGroupType TypeFor(Installer install, bool indexesItself = true) {
    // Made through the description, which its own file builds, so that this file instantiates no group's members.
    return {Engine::TypeOf<Group>(),
            []() -> std::shared_ptr<IMasterItem> {
                // The cast names the class that was really made, so that the conversion to
                // IMasterItem starts from the right type. The lambda captures nothing because
                // `make` is a plain function pointer.
                return std::static_pointer_cast<Group>(Engine::TypeOf<Group>().make());
            },
            std::move(install), indexesItself};
}

// The field's type decides Group, so one argument fixes both the class to make and its place in
// the set. The unchecked cast inside relies on install being given a group that the same entry
// made.
template <class Group> MasterGroupType KeptIn(std::shared_ptr<const Group> MasterGroup::* field) {
    return TypeFor<Group>([field](MasterGroup& set, const std::shared_ptr<IMasterItem>& group) {
        set.*field = std::static_pointer_cast<Group>(group);
    });
}

void AttachEnemySkills(MasterGroup& set, const std::shared_ptr<IMasterItem>& group) {
    // The set is still being built, so nobody else has seen its enemy group.
    if (const auto enemies = std::const_pointer_cast<EnemyMasterItem>(set.EnemyItem)) {
        // Without an enemy group in the set, the skills are dropped without a word.
        enemies->SetSkillMaster(std::static_pointer_cast<EnemySkillMasterItem>(group));
    }
}

} // namespace

const std::vector<MasterGroupType>& MasterGroupType::All() {
    // The order matters: EnemyItem has to be installed before EnemySkillMasterItem, which is
    // attached to it rather than kept in a field of its own.
    static const std::vector<MasterGroupType> types = {
        KeptIn(&MasterGroup::AbilityItem),
        KeptIn(&MasterGroup::QuestMasterItems),
        KeptIn(&MasterGroup::PCItem),
        KeptIn(&MasterGroup::SkillTreeItem),
        KeptIn(&MasterGroup::EnemyItem),
        TypeFor<EnemySkillMasterItem>(&AttachEnemySkills),
        KeptIn(&MasterGroup::ItemsItem),
        KeptIn(&MasterGroup::SkillItem),
        KeptIn(&MasterGroup::GachaItem),
        KeptIn(&MasterGroup::PanelMasterItems),
        KeptIn(&MasterGroup::DefineMasterItems),
        KeptIn(&MasterGroup::ProficiencyMasterItems),
        KeptIn(&MasterGroup::UserRankItems),
        KeptIn(&MasterGroup::MissionMasterItems),
        KeptIn(&MasterGroup::ShopItems),
        KeptIn(&MasterGroup::GroupMachinaItems),
        KeptIn(&MasterGroup::HelpMasterItems),
        // Its OnLoaded hands the texts to the game's text store.
        TypeFor<LanguageMasterItem>(nullptr, false),
        KeptIn(&MasterGroup::MultiMasterItems),
        KeptIn(&MasterGroup::ArchiveMasterItems),
        KeptIn(&MasterGroup::BattleMasterItems),
        KeptIn(&MasterGroup::UIMasterItem),
        KeptIn(&MasterGroup::VoiceMasterItems),
    };
    return types;
}

// LanguageMasterItem, for example, is found in the list, ServerMasterItem passes through the loop
// to its own entry, and a type such as int throws.
const MasterGroupType& MasterGroupType::Of(const std::type_info& group) {
    // Kept out of All, so that code which walks the stored groups does not meet it.
    static const MasterGroupType serverOnly = TypeFor<ServerMasterItem>(nullptr);
    for (const MasterGroupType& type : All()) {
        if (*type.tables.cppType == group) {
            return type;
        }
    }
    if (group != typeid(ServerMasterItem)) {
        throw std::logic_error(Engine::TypeName(group) + " is no master group that can be loaded");
    }
    return serverOnly;
}

} // namespace Tamsel
