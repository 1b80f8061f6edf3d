#pragma once

#include "Prelude.h"
#include "battle/puzzle/panel/PanelStatus.h"
#include "engine/render/Sprite.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/PanelEnumsFwd.h"
#include "util/instances/UniqueInstanceObject.h"

namespace Tamsel {
class PrefabPooler;
}

namespace Tamsel::Battle::Puzzle {

class PanelBase;
class PanelFactorySetting;
class PanelSettingBase;

/// Makes, pools and removes the panels of the board, from the battle's panel skin.
class PanelFactory final : public UniqueInstanceObject<PanelFactory> {
    DESCRIBED(PanelFactory, Component);

public:
    static constexpr const char* SkinPath = "Panels/Skin/{0}.asset";
    static constexpr const char* DefaultSkinName = "PanelSkinDefault";

    struct LayersData {
        std::string MainLayerName = "Puzzle";
        std::string UpperLayerName = "Effect";

        int MainLayer() const;
        int UpperLayer() const;

        RECORD(LayersData, MainLayerName, UpperLayerName);
    };

    /// Starts loading the skin; a missing one gives way to the default skin.
    void Ready();
    bool IsReady() const { return _loaded; }
    const std::shared_ptr<const PanelFactorySetting>& Factory() const { return _factory; }

    /// A new panel, inactive until a generate transition shows it; null without a setting or template.
    Ref<PanelBase> SpawnPanel(PanelType type, Tamsel::Element element, Vec2 location);
    Ref<PanelBase> SpawnPanel(const PanelSettingBase& setting, Tamsel::Element element, Vec2 location);

    /// Spawns and lets it appear over one second.
    Ref<PanelBase> GeneratePanel(PanelType type, Tamsel::Element element, Vec2 location, PanelGenerateType generate);
    Ref<PanelBase> GeneratePanel(const PanelSettingBase& setting, Tamsel::Element element, Vec2 location,
                                 PanelGenerateType generate);
    template <class T>
    Ref<T> SpawnPanel(PanelType type, Tamsel::Element element, Vec2 location, PanelGenerateType generate) {
        return dynamic_cast<T*>(GeneratePanel(type, element, location, generate).Get());
    }

    void DespawnPanel(const Ref<PanelBase>& panel);
    void AddAddition(const Ref<PanelBase>& panel, int additionId);
    std::shared_ptr<const Sprite> GetPanelIcon(PanelType type, Tamsel::Element element) const;

    Event<Ref<PanelBase>> OnPanelSpawn;
    Event<Ref<PanelBase>> OnPanelDespawn;

    // For tests, which give the skin directly.
    void UseSkin(std::shared_ptr<const PanelFactorySetting> skin);

protected:
    void DestoryObject() override;

private:
    void Loaded(std::shared_ptr<Asset> asset, bool fallback);
    void OnSelected(const Ref<PanelBase>& panel, bool selected) const;
    static void CountClash(const Ref<PanelBase>& panel);

    Ref<Node> _folder;
    Ref<PrefabPooler> _pooler;
    std::string _sortingLayer;
    LayersData _layerSetting;
    std::shared_ptr<const PanelFactorySetting> _overrideFactory;
    std::shared_ptr<const PanelFactorySetting> _factory;
    bool _loaded = false;
    int _loads = 0;
};

} // namespace Tamsel::Battle::Puzzle
