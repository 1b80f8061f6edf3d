#pragma once

#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/managers/MasterManagerBase.h"
#include "masterdata/table/Rows.h"

#include <optional>

namespace Engine {
class Skeleton;
class Sprite;
class Texture;
} // namespace Engine

namespace Tamsel {

struct PCReachLevelMaster;
struct PlayerCharacterDressMaster;
struct PlayerCharacterMaster;

/// Finds a character's rows, and the pictures and skeleton of each of its dresses.
class PlayerCharacterMasterManager : public MasterManagerBase {
public:
    // {0} is the character and {1} the dress's variant of that asset.
    static constexpr const char* IconAssetNameFormat = "PC/pc{0}/pcres{0}_{1}_icon.png";
    static constexpr const char* SymbolIconAssetNameFormat = "PC/pc{0}/pcres{0}_{1}_symbol.png";
    static constexpr const char* BustUpIconAssetNameFormat = "PC/pc{0}/pcres{0}_{1}_bustup.png";
    static constexpr const char* SpineAssetNameFormat = "PC/pc{0}/pcres{0}_{1}_spine.prefab";
    static constexpr const char* BattleIconNameFormat = "PC/pc{0}/pcres{0}_{1}_battleicon.png";
    static constexpr const char* BattleDangerIconNameFormat = "PC/pc{0}/pcres{0}a_{1}_battleicon.png";
    static constexpr const char* IconPathFormat = IconAssetNameFormat;
    static constexpr const char* BustUPImagePathFormat = BustUpIconAssetNameFormat;
    static constexpr const char* SpineAssetPathFormat = SpineAssetNameFormat;

    // Here {1} is the dress's own id.
    static constexpr const char* IllustThumbnailAssetNameFormat = "PC/pc{0}/pcres{0}_{1}_illust_thumbnail.png";
    static constexpr const char* IllustAssetNameFormat = "PC/pc{0}/pcres{0}_{1}_illust.png";

    static constexpr const char* AtkEffectPathFormat = "Effects/BtlAttack/PC/{0}.prefab";

    /// Stands in for a dress without a row.
    static const Row<PlayerCharacterDressMaster>& DummyMasster();

    Row<PlayerCharacterMaster> operator[](int id) const;

    /// Never null.
    static Row<PlayerCharacterDressMaster> GetDress(int id, uint8_t dress);

    /// 0 for a rarity without a row.
    static int GetLimitLevel(Rarity rarity);

    /// The skill that the character uses at that level; 0 for an unknown character.
    int GetSkillId(int id, int level) const;

    /// The milestone at exactly that level.
    Row<PCReachLevelMaster> GetReachLevel(int id, int level) const;

    // Paths below AssetFolderPath.
    static std::string GetIconAssetPath(int id, uint8_t dress);
    static std::string GetBustUpImagePath(int id, uint8_t dress);
    static std::string GetSpinePath(int id, uint8_t dress);
    static std::string GetBattleIconPath(int id, uint8_t dress, bool danger);
    static std::optional<std::string> GetAtkEffectPath(const PlayerCharacterMaster& character, bool critical);

    // For an id below 1 nothing is loaded and nothing calls back. A failed load answers null.

    using SpriteLoaded = Action<std::shared_ptr<Sprite>>;

    void LoadIcon(int id, uint8_t dress, SpriteLoaded result) const;
    void LoadSymbolIcon(int id, uint8_t dress, SpriteLoaded result) const;
    void LoadBustUpIcon(int id, uint8_t dress, Action<std::shared_ptr<Texture>> result) const;

    /// The skeleton is a template's, there to be instantiated.
    void LoadSpine(int id, uint8_t dress, Action<Ref<Skeleton>> result) const;
    /// Waits for the skeleton of the game's characters and leaves it in `into`: null when it does not load, and at once
    /// for an id below 1.
    static Routine AwaitSpine(int id, uint8_t dress, Cell<Ref<Skeleton>> into);
    void LoadIllustrationThumbnail(const PlayerCharacterDressMaster& dress, SpriteLoaded result) const;
    void LoadIllustration(const PlayerCharacterDressMaster& dress, SpriteLoaded result) const;

    void UnloadIcon(int id, uint8_t dress) const { UnloadAssetBundle(GetIconAssetPath(id, dress)); }
    void UnloadBustUpIcon(int id, uint8_t dress) const { UnloadAssetBundle(GetBustUpImagePath(id, dress)); }
    void UnloadSpine(int id, uint8_t dress) const;

    using MasterManagerBase::UnloadAssetBundle;
    void UnloadAssetBundle(int id, uint8_t dress, const char* format) const;

    /// One number for a character in a dress.
    static uint32_t ConvertKey(int id, uint8_t dress);

private:
    template <class T> void LoadFor(int id, const std::string& name, Action<AssetHandle<T>> result) const {
        if (id > 0) {
            LoadAssetBundle<T>(name, std::move(result));
        }
    }
};

} // namespace Tamsel
