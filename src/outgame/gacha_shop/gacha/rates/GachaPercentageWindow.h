/*
 * Declares a window that owns an anchor and the prefabs for its blocks but builds no block itself.
 * A caller reads them through the accessors and creates the blocks. A tap ends in OnTapArea, so
 * what happens next is left to whoever set it.
 */
#pragma once

#include "Prelude.h"
#include "outgame/gacha_shop/gacha/rates/GachaRateBlocks.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class ScrollView;
} // namespace Engine

namespace Tamsel::Gacha {

/// The window of a gacha's rates, as the server states them; the gacha screen fills and empties it.
class GachaPercentageWindow : public AnimatorCtrl {
    DESCRIBED(GachaPercentageWindow, AnimatorCtrl);

public:
    const Ref<Node>& UiParentAnchor() const { return _uiParentAnchor; }
    const Ref<GachaRarityProbabilityArea>& RarityAreaPrefab() const { return _rarityAreaPrefab; }
    const Ref<GachaProbabilityArea>& ProbabilityAreaPrefab() const { return _probabilityAreaPrefab; }
    const Ref<GachaCaptionArea>& CaptionAreaPrefab() const { return _captionAreaPrefab; }

    // May be empty, in which case a tap does nothing; the window does not clear it when disabled.
    Action<> OnTapArea;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Routine ScrollToTop();
    void Tapped() const;

    Ref<ScrollView> _boxScrollRect;
    Ref<Node> _uiParentAnchor;
    Ref<GachaRarityProbabilityArea> _rarityAreaPrefab;
    Ref<GachaProbabilityArea> _probabilityAreaPrefab;
    Ref<GachaCaptionArea> _captionAreaPrefab;
    UIButtonCtrl _tapArea;
};

} // namespace Tamsel::Gacha
