/*
 * Fills a draw button from its pattern and manages the registration of its item icon with
 * ItemIconDistributor. SetMaster, Reuse and WhenDisabled act on that same registration, and each
 * releases it before doing anything else.
 */
#include "outgame/gacha_shop/gacha/list/GachaButton.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/text/MainTexts.h"

namespace Tamsel::Gacha {

DESCRIBE(GachaButton) {
    FIELDS(_buttonText, _num, _subText, _oneTimeOnlyIcon, _icon, _btn);
}

DESCRIBE(GachaBannerUI) {
    FIELDS(_gachaBanner);
}

void GachaButton::SetMaster(std::shared_ptr<const GachaPattern> pattern) {
    // Released while the icon still carries the old item. A null pattern stops just after this,
    // with the texts as they were and the icon unregistered.
    ItemIconDistributor::Unuse(_icon);
    _master = std::move(pattern);
    if (!_master) {
        return;
    }
    _buttonText->SetText(Format(MainTexts::GetCommonTxt("GachaNum"), _master->Num));
    _num->SetText(Format(MainTexts::GetCommonTxt("Multiple"), _master->Need()));
    _icon.SetItemID(_master->ItemID);
    const bool paidOnly = _master->ItemID == ItemID::Gem(GemCategory::Compensation);
    _subText->SetText(MainTexts::GetCommonTxt("OnlyCompensation"));
    _subText->Owner().SetActive(paidOnly);
    _oneTimeOnlyIcon->SetActive(_master->IsOneTimePerDay);
    ItemIconDistributor::Use(_icon);
}

void GachaButton::Reuse() {
    // GachaScreenUI calls this on every position update of a page in view, so each Use is preceded
    // by an Unuse.
    ItemIconDistributor::Unuse(_icon);
    ItemIconDistributor::Use(_icon);
}

void GachaButton::WhenDisabled() {
    ItemIconDistributor::Unuse(_icon);
}

void GachaBannerUI::SetBannerColor(Color color) {
    _gachaBanner->SetColor(color);
}

} // namespace Tamsel::Gacha
