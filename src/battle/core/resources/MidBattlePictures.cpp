/*
 * Gathers the pictures that a battle will need midway, waits until their assets have arrived, then
 * decodes and places them. Ready starts the loads, and their callbacks feed Add, which collects
 * pictures into one shared list; that list is handed to the decoder once the loads are finished.
 * The holders stay behind to keep the assets in use until Release returns them to the loader they
 * came from.
 */
#include "battle/core/resources/MidBattlePictures.h"

#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/settings/EffectSettings.h"
#include "battle/presentation/fever/FerverDirectionCtrl.h"
#include "battle/presentation/fever/FeverAtkDirectionCtrl.h"
#include "engine/format/Format.h"
#include "engine/render/PictureDecoding.h"
#include "engine/render/Readying.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/managers/PlayerCharacterMasterManager.h"

#include <algorithm>
#include <set>

namespace Tamsel::Battle {

using Setting::Battle::Fever::FerverATKDirectionResSetting;
using Setting::Battle::Fever::FerverDirectionResSetting;

template <class T> void MidBattlePictures::Hold(const std::string& path) {
    auto holder = std::make_shared<ABResData<T>>();
    // The holder is stored as well as passed on, because Ready waits on it and Release needs it to
    // give the use back.
    _held.push_back(holder);
    _loader->Load<T>(path, holder, Bind(this, [this](AssetHandle<T> loaded) {
                         if (loaded) {
                             Add(*loaded);
                         }
                     }));
}

void MidBattlePictures::Add(const Object& loaded) {
    std::vector<std::shared_ptr<const Texture>> found = PackedPicturesOf(loaded);
    _pictures.insert(_pictures.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
}

// Starts from nothing by releasing an earlier round, so it can be run again. Without a manager or
// loader it ends at once, holding nothing. The vector is a by-value parameter and lives in the
// coroutine, so those assets stay alive across the waits.
Routine MidBattlePictures::Ready(Ref<BattleManager> manager, std::vector<std::shared_ptr<const Object>> heldElsewhere) {
    Release();
    if (!manager || !manager->AssetBundleLoader) {
        co_return;
    }
    for (const std::shared_ptr<const Object>& object : heldElsewhere) {
        if (object) {
            Add(*object);
        }
    }
    // Must be set before the first Hold, which loads through it.
    _loader = manager->AssetBundleLoader;
    const std::vector<std::shared_ptr<Party::PartyMember>> members = manager->GetActiveMembers();
    // The fever's pack and overlay come from the game's bundles, as the fever loads them, also in the opening
    // battle, whose own loader has only what ships with the game and whose script starts a fever too.
    _feverPack.Load(Presentation::FerverDirectionCtrl::PackPath,
                    Bind(this, [this](AssetHandle<FerverDirectionResSetting> pack) {
                        if (pack) {
                            Add(*pack);
                        }
                    }));
    _feverOverlay.Load(Presentation::FerverDirectionCtrl::UIPath, Bind(this, [this](AssetHandle<Node> overlay) {
                           if (overlay) {
                               Add(*overlay);
                           }
                       }));
    std::set<Element> feverIds;
    for (const std::shared_ptr<Party::PartyMember>& member : members) {
        // The insert succeeds only the first time an id is seen, so members with fever ids A, B
        // and A lead to two loads, not three.
        if (member && member->Master && feverIds.insert(member->FeverID()).second) {
            Hold<FerverATKDirectionResSetting>(
                Format(Presentation::FeverAtkDirectionCtrl::PathFormat, member->FeverID()));
        }
    }
    for (const std::shared_ptr<Party::PartyMember>& member : members) {
        if (member && member->Master) {
            Hold<Texture>(PlayerCharacterMasterManager::GetBustUpImagePath(member->CharacterId(), member->DressId()));
        }
    }
    for (const std::shared_ptr<Party::PartyMember>& member : members) {
        if (!member) {
            continue;
        }
        // These effects already belong to the members, so only their pictures are collected; no
        // holder is made and Release has nothing to return for them.
        for (const Ref<Node>& effect : {member->AtkPrefab(), member->AtkCRPrefab()}) {
            if (effect) {
                Add(*effect);
            }
        }
    }
    // Waits for finished rather than successful loads, so a missing bust-up does not stall the
    // opening. The predicate has its own copy of the holder list and is unaffected by later
    // changes to _held.
    co_await Until([this, held = _held] {
        return _feverPack.IsLoaded() && _feverOverlay.IsLoaded() &&
               std::ranges::all_of(held, [](const ABResHolder& holder) { return holder->IsLoaded(); });
    });
    // Moving the list out leaves the member empty and lets this routine keep the pictures alive
    // while they decode, even if Release clears the member meanwhile.
    std::vector<std::shared_ptr<const Texture>> pictures = std::exchange(_pictures, {});
    co_await DecodePictures(pictures);
    // Under the cover still, the device takes them where it can hold them, and their decoded pixels go back.
    Readying::Place(pictures);
}

// Holders go back through the same loader that filled them, so _loader is dropped last. On an
// object that was never readied it is null, and the loop is skipped.
void MidBattlePictures::Release() {
    if (_loader) {
        for (const ABResHolder& holder : _held) {
            _loader->Unload(holder);
        }
    }
    _held.clear();
    _feverPack.Dispose();
    _feverOverlay.Dispose();
    _pictures.clear();
    _loader.reset();
}

} // namespace Tamsel::Battle
