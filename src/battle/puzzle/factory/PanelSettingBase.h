#pragma once

#include "Prelude.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/PanelEnums.h"
#include "masterdata/icons/SpriteSettings.h"
#include "sound/SoundAssets.h"

namespace Tamsel {
class IObjectGenerator;
}

namespace Tamsel::Battle::Puzzle {

class PanelBase;
class PanelDamage;
class DamagePanelCalclator;

/// How one panel type is made: which template for an element, and its icon, frame colour, sounds and effects.
class PanelSettingBase : public Asset {
    DESCRIBED(PanelSettingBase, Asset);

public:
    struct ElementObjectSetting {
        /// Of no element.
        ElementObjectSetting();

        Tamsel::Element _element;
        Ref<Node> _obj;

        RECORD(ElementObjectSetting, _element, _obj);
    };

    PanelType GetPanelType() const { return _type; }
    virtual std::shared_ptr<const Sprite> GetIcon(Tamsel::Element element) const;

    /// An inactive panel from the pool; null when the setting has no template for it.
    virtual Ref<PanelBase> MakePanel(IObjectGenerator& pooler, Tamsel::Element element,
                                     const Ref<Node>& parent) const = 0;

    /// Switches off the pool markers under the templates, once the setting is loaded.
    virtual void Loaded() const {}

    /// The element's colour from the common icon setting; white when it has none.
    static Color ElementColor(Tamsel::Element element);

protected:
    static const Ref<Node>* FindObject(const std::vector<ElementObjectSetting>& list, Tamsel::Element element);
    static void Silence(const Ref<Node>& prefab);
    static void PlayCommon(SoundAssets::SE sound);

    PanelType _type = PanelType::Panel;

    friend class PanelSettingUnique;
};

/// Plain coloured panels: a template and a disappearing effect for each element.
class PanelSettingNormal : public PanelSettingBase {
    DESCRIBED(PanelSettingNormal, PanelSettingBase);

public:
    struct ElementSoundSetting {
        /// Of no element.
        ElementSoundSetting();

        Tamsel::Element _element;
        SoundAssets::SE _dissableSound = SoundAssets::SE::NONE;
        SoundAssets::SE _inFerverDissableSound = SoundAssets::SE::NONE;

        RECORD(ElementSoundSetting, _element, _dissableSound, _inFerverDissableSound);
    };

    Ref<PanelBase> MakePanel(IObjectGenerator& pooler, Tamsel::Element element, const Ref<Node>& parent) const override;
    void Loaded() const override;

private:
    Ref<Node> _prefab;
    std::shared_ptr<const ElementSpriteSetting> _iconSetting;
    std::vector<ElementObjectSetting> _elementPanelSettings;
    std::vector<ElementObjectSetting> _delObjSettings;
    std::vector<ElementSoundSetting> _elementSoundSettings;
};

/// Colour bombs: one template, with a plate and an icon per element.
class PanelSettingColor : public PanelSettingBase {
    DESCRIBED(PanelSettingColor, PanelSettingBase);

public:
    struct ElementSoundSetting {
        /// Of no element.
        ElementSoundSetting();

        Tamsel::Element _element;
        SoundAssets::SE _dissableSound = SoundAssets::SE::NONE;

        RECORD(ElementSoundSetting, _element, _dissableSound);
    };

    std::shared_ptr<const Sprite> GetIcon(Tamsel::Element element) const override;
    Ref<PanelBase> MakePanel(IObjectGenerator& pooler, Tamsel::Element element, const Ref<Node>& parent) const override;
    void Loaded() const override { Silence(_prefab); }

private:
    Ref<Node> _prefab;
    Ref<Node> _defFinishEff;
    std::shared_ptr<const ElementSpriteSetting> _iconSetting;
    std::shared_ptr<const ElementSpriteSetting> _plateSetting;
    Ref<Node> _todisappearEffect;
    std::vector<ElementSoundSetting> _elementSoundSettings;
};

/// Bombs of one look, whatever their element.
class PanelSettingBom : public PanelSettingBase {
    DESCRIBED(PanelSettingBom, PanelSettingBase);

public:
    std::shared_ptr<const Sprite> GetIcon(Tamsel::Element) const override { return _icon; }
    Ref<PanelBase> MakePanel(IObjectGenerator& pooler, Tamsel::Element element, const Ref<Node>& parent) const override;
    void Loaded() const override { Silence(_prefab); }

private:
    std::shared_ptr<const Sprite> _icon;
    Ref<Node> _prefab;
    Ref<Node> _defFinishEff;
    std::shared_ptr<const ElementSpriteSetting> _iconSetting;
    Ref<Node> _todisappearEffect;
    SoundAssets::SE _se = SoundAssets::SE::NONE;
};

/// Damage panels, and how their damage reaches the party.
class PanelSettingDamage : public PanelSettingBase {
    DESCRIBED(PanelSettingDamage, PanelSettingBase);

public:
    struct ElementSoundSetting {
        /// Of no element.
        ElementSoundSetting();

        Tamsel::Element _element;
        SoundAssets::SE _dissableSound = SoundAssets::SE::NONE;

        RECORD(ElementSoundSetting, _element, _dissableSound);
    };

    /// A projectile to the rotation member that hurts on arrival, or a hit at once.
    struct DamagePanelBehavior {
        Color MissileColor{0.5f, 0.5f, 0.5f, 1};
        bool ShotMissaile = false;

        void ShotDamage(const std::shared_ptr<const DamagePanelCalclator>& calculator,
                        const Ref<PanelDamage>& panel) const;

        RECORD(DamagePanelBehavior, MissileColor, ShotMissaile);
    };

    Ref<PanelBase> MakePanel(IObjectGenerator& pooler, Tamsel::Element element, const Ref<Node>& parent) const override;
    void Loaded() const override { Silence(_prefab); }

private:
    Ref<Node> _prefab;
    Ref<Node> _defFinishEff;
    std::shared_ptr<const ElementSpriteSetting> _iconSetting;
    std::vector<ElementSoundSetting> _elementSoundSettings;
    DamagePanelBehavior _damageBehavior;

    /// The behaviour as the panels hold it, made on first use.
    mutable std::shared_ptr<const void> _behaviorOfPanels;
};

} // namespace Tamsel::Battle::Puzzle
