#pragma once

#include "Prelude.h"
#include "outgame/gacha_shop/gacha/list/GachaButton.h"
#include "outgame/gacha_shop/gacha/prize/GachaPrizeIcon.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "userdata/UserData.h"
#include "util/containers/ObjecRecycletBuffer.h"

namespace Tamsel::Gacha {

/// The result of one draw: an icon for each prize in draw order, laid out in columns, opened one after another, and
/// an extra's line. It waits for the closing tap, which does not count while it is locked.
class GachaPrizeWindow : public AnimatorCtrl {
    DESCRIBED(GachaPrizeWindow, AnimatorCtrl);

public:
    /// How many columns a draw of that many prizes fills.
    static int ColumnsFor(int prizes, int perColumn);

    void SetPressed(bool pressed) { _pressed = pressed && !_lock; }
    bool Pressed() const { return _pressed; }
    bool Lock() const { return _lock; }
    void SetLock(bool lock) { _lock = lock; }

    /// Empty and open, for a draw without a performance, until ShowPrize fills it.
    void ShowPrizeReady(std::shared_ptr<const UserData::UserGachaResponse> response);
    void Init(const UserData::UserGachaResponse& response);
    /// The whole presentation, up to the closing tap and the gift-box notice.
    Routine ShowPrize(std::shared_ptr<const GachaPattern> gacha,
                      std::shared_ptr<const UserData::UserGachaResponse> response);
    Routine ShowPrizeRetryGacha(std::shared_ptr<const GachaPattern> gacha,
                                std::shared_ptr<const UserData::UserGachaResponse> response);
    Routine OpenIcons();
    Routine HideIcons();
    /// Destroys the icons; the animator's own clean-up, which runs after every play, leaves them.
    void DisposeIcons();

    int UsedIcons() const { return _icons ? _icons->UseCount() : 0; }
    Ref<GachaPrizeIcon> IconAt(int k) const { return _icons ? (*_icons)[k] : nullptr; }
    const std::vector<Ref<Node>>& Slots() const { return _iconAnchor; }
    const std::vector<Ref<Node>>& Columns() const { return _iconColumnAnchor; }

    Action<std::shared_ptr<const UserData::UserGachaResponse>, bool> OnDispOneMoreButton;

protected:
    void WhenCreated() override;

private:
    Ref<GachaPrizeIcon> _iconPrefab;
    std::vector<Ref<Node>> _iconAnchor;
    std::vector<Ref<Node>> _iconColumnAnchor;
    int _columnIconNum = 3;
    Ref<GachaBonusItemUI> _gachaBonusItemUI;
    UIButtonCtrl _tapArea;
    float _openSpan = 0.5f;
    std::optional<ObjecRecycletBuffer<GachaPrizeIcon>> _icons;
    bool _pressed = false;
    bool _lock = false;
};

} // namespace Tamsel::Gacha
