#pragma once

#include "Prelude.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "ui/icons/Marks.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel::Gacha {

/// A row of a table of rates by rarity.
class GachaRarityDetailUI : public Component {
    DESCRIBED(GachaRarityDetailUI, Component);

public:
    /// The heading row.
    void SetText(std::string_view rarity, std::string_view probability);
    void SetInfo(Rarity rarity, std::string_view probability);

private:
    Ref<Text> _rarity;
    UIRarityCtrl _rarityCtrl;
    Ref<Text> _probability;
};

/// A row of a table of rates by prize.
class GachaProbabilityDetailUI : public Component {
    DESCRIBED(GachaProbabilityDetailUI, Component);

public:
    /// The heading row.
    void SetText(std::string_view rarity, std::string_view name, std::string_view attribute,
                 std::string_view probability);
    void SetInfo(Rarity rarity, std::string_view name, Element attribute, CharacterRole role,
                 std::string_view probability);
    void SetPickUp();
    bool IsPickUpShown() const { return _pickUp->ActiveSelf(); }

private:
    Ref<Text> _rarity;
    UIRarityCtrl _rarityCtrl;
    Ref<Text> _name;
    Ref<Text> _attribute;
    UIElementCtrl _attributeCtrl;
    UIRoleCtrl _roleCtrl;
    Ref<Text> _probability;
    Ref<Node> _pickUp;
};

/// A line of free text under the tables.
class GachaCaptionDetailUI : public Component {
    DESCRIBED(GachaCaptionDetailUI, Component);

public:
    void SetCaption(std::string_view text);

private:
    Ref<Text> _caption;
};

/// A table of rates by rarity: its title and rows.
class GachaRarityProbabilityArea : public Component {
    DESCRIBED(GachaRarityProbabilityArea, Component);

public:
    void SetText(std::string_view text);
    const Ref<GachaRarityDetailUI>& DetailPrefab() const { return _detailPrefab; }
    const Ref<Node>& DetailAnchor() const { return _detailAnchor; }

private:
    Ref<Text> _probabilityText;
    Ref<GachaRarityDetailUI> _detailPrefab;
    Ref<Node> _detailAnchor;
};

/// A table of rates by prize: its title and rows.
class GachaProbabilityArea : public Component {
    DESCRIBED(GachaProbabilityArea, Component);

public:
    void SetText(std::string_view text);
    const Ref<GachaProbabilityDetailUI>& DetailPrefab() const { return _detailPrefab; }
    const Ref<Node>& DetailAnchor() const { return _detailAnchor; }

private:
    Ref<Text> _probabilityText;
    Ref<GachaProbabilityDetailUI> _detailPrefab;
    Ref<Node> _detailAnchor;
};

/// The free lines under the tables.
class GachaCaptionArea : public Component {
    DESCRIBED(GachaCaptionArea, Component);

public:
    const Ref<GachaCaptionDetailUI>& DetailPrefab() const { return _detailPrefab; }
    const Ref<Node>& CaptionDetailAnchor() const { return _captionDetailAnchor; }

private:
    Ref<GachaCaptionDetailUI> _detailPrefab;
    Ref<Node> _captionDetailAnchor;
};

} // namespace Tamsel::Gacha
