#pragma once

#include "Prelude.h"
#include "battle/core/resources/BattleResources.h"
#include "battle/core/settings/EffectSettings.h"
#include "engine/render/Texture.h"
#include "framework/assets/AssetBundleResourceCtrl.h"

#include <memory>
#include <vector>

namespace Tamsel::Battle {

class BattleManager;

/// What a battle first draws midway, held from its opening to its end with its pictures decoded: the fever's pack and
/// overlay, held from the game's bundles as the fever holds them, the fever attack asset of each fever id in the party
/// and each member's bust-up, held through the battle's loader, and the pictures of the members' attack effects. The
/// fever, the cut-in and the skill log load these again when they need them; since this keeps them loaded, they get
/// the same assets back, decoded, and none of their frames waits for a picture. Once decoded, they are placed on a
/// device that keeps its pixels, unseen, where the atlas has room, and so held there rather than decoded.
class MidBattlePictures final : public Trackable {
public:
    MidBattlePictures() = default;
    MidBattlePictures(const MidBattlePictures&) = delete;
    MidBattlePictures& operator=(const MidBattlePictures&) = delete;
    ~MidBattlePictures() { Release(); }

    /// Loads through the battle's loader, then decodes a share a frame, with the pictures of `heldElsewhere` too:
    /// assets that the battle keeps itself, such as the board's panel skin. Ends when all is decoded, also when some of
    /// it could not be loaded. The opening battle, whose fever its script starts, holds them too.
    Routine Ready(Ref<BattleManager> manager, std::vector<std::shared_ptr<const Object>> heldElsewhere);

    /// Gives back everything it holds.
    void Release();

    /// How many assets it holds.
    size_t HeldCount() const { return _held.size() + (_feverPack.Ready() ? 1 : 0) + (_feverOverlay.Ready() ? 1 : 0); }

private:
    template <class T> void Hold(const std::string& path);
    void Add(const Object& loaded);

    std::shared_ptr<IBtlABResMgr> _loader;
    std::vector<ABResHolder> _held;
    AssetBundleResourceCtrl<Setting::Battle::Fever::FerverDirectionResSetting> _feverPack;
    AssetBundleResourceCtrl<Node> _feverOverlay;
    std::vector<std::shared_ptr<const Texture>> _pictures;
};

} // namespace Tamsel::Battle
