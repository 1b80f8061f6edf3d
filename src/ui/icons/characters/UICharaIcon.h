#pragma once

#include "ui/icons/Marks.h"
#include "ui/icons/characters/UICharaIconBase.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

class StatusUIStanceParamPack;
class UICharaImage;
class UITextCtrlObj;

/// The standard character icon: portrait, element, rarity, role, level, stance and an event's bonus. Parts that
/// content leaves out are skipped, and a character without a row has no marks.
class UICharaIcon : public UICharaIconBase {
    DESCRIBED(UICharaIcon, UICharaIconBase);

public:
    static constexpr Color InvalidColor{0.5f, 0.5f, 0.5f, 1};

    /// A part that can be tinted.
    struct SpriteSetting {
        Ref<Engine::Image> Image;
        bool ApplyElementColor = false;

        void SetColor(Color color) const { SetImageColor(Image, color); }
        void SetAlpha(float alpha) const { SetAlphaColor(Image, alpha); }

        RECORD(SpriteSetting, Image, ApplyElementColor);
    };

    void SetSelected(bool selected) override;
    Ref<Node> OrganaizedAnchor() override { return _organaizedAnchor; }
    void Dispose() override;

    // These two also show the event bonus.
    void SetCharacter(const CharacterPack& pack) override;
    void SetCharacter(int charaId, uint8_t dressId);

    /// Portrait and frame; with `detail` also element and role.
    void SetSimple(int charaId, uint8_t dressId, Rarity rar, bool detail);
    void SetSprite(int charId, uint8_t dressId, Rarity rarity, std::optional<int> level, bool dispRole);

    /// The element shown is always the character's own.
    void SetBustUpSprite(int charId, uint8_t dressId, Tamsel::Element element, Rarity rarity, CharacterRole role,
                         int level);
    void SetCharacterParam(Tamsel::Element element, Rarity rarity, CharacterRole role, std::optional<int> level,
                           const StatusUIStanceParamPack* stance = nullptr);
    void Load(int charId, uint8_t dressId);

    void SetRarity(Rarity rarity) { _rarity.SetRarity(rarity); }
    void SetRole(CharacterRole role) { _role.SetRole(role); }
    void SetLevel(std::optional<int> level);
    void SetElementColor(Color color);
    std::shared_ptr<const Sprite> Element() const;
    void SetElement(std::shared_ptr<const Sprite> sprite) { SetImageSprite(_element, std::move(sprite)); }

    void AddIncrease(int charaId);
    void DisposeIncrease();

    static void SetImageSprite(const Ref<Image>& img, std::shared_ptr<const Sprite> sprite) {
        ShowSprite(img, std::move(sprite));
    }

    /// Keeps the image's alpha.
    static void SetImageColor(const Ref<Image>& img, Color col);
    static void SetAlphaColor(const Ref<Image>& img, float alpha);

protected:
    void WhenDisabled() override { DisposeIncrease(); }

private:
    Ref<UICharaImage> _icon;
    Ref<Image> _element;
    Ref<Image> _screen;
    UIRarityCtrl _rarity;
    UIRoleCtrl _role;
    Ref<Text> _level;
    Ref<Text> _levelTmp;
    Ref<Node> _organaizedAnchor;
    std::vector<SpriteSetting> _sprites;
    Ref<Image> _stanceThumbnail;
    Ref<Text> _stanceLimitBreak;
    Ref<Image> _subRole;
    bool _dispIncrease = true;
    Ref<UITextCtrlObj> DispIncreaseObj;
};

/// A character icon that also tells, in co-operative play, whose character it is.
class UICharaIconMulti : public UICharaIcon {
    DESCRIBED(UICharaIconMulti, UICharaIcon);

public:
    void SetMultiInformation(bool isOwner, std::string_view ownerName, int ownerRank);

private:
    Ref<Image> _hostMark;
    Ref<Text> _ownerName;
    Ref<Text> _ownerRank;
};

} // namespace Tamsel
