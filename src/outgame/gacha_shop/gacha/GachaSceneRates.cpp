/*
 * Fetches the rates of one gacha from the server and shows them in the percentage window as blocks
 * of rows. A selection starts OpenRates, which waits for the reply, clears old blocks, lets
 * BuildRates fill the window and then arms the tap that leads to CloseRates. The three area lists
 * tie the steps together: BuildRates records each block there, and DestroyRateBlocks finds through
 * them what to remove.
 */
#include "outgame/gacha_shop/gacha/GachaScene.h"

#include "api/client/INetworkManager.h"
#include "app/main/GameMainManager.h"
#include "outgame/gacha_shop/gacha/rates/GachaPercentageWindow.h"

namespace Tamsel::Gacha {

void GachaScene::OnPercentageSelected(int gachaId) {
    StartRoutine(OpenRates(gachaId));
}

Routine GachaScene::OpenRates(int gachaId) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    // The reply handler captures a copy of this cell, and what it sets there is read back here
    // after the wait. A null result means there are no rates to show.
    const Cell<std::shared_ptr<GachaRateResponse>> answer;
    co_await main->SendRequest<GachaRateResponse>(
        [gachaId](INetworkManager& api, auto reply) { api.GetGachaRate(gachaId, reply); },
        [answer](std::shared_ptr<GachaRateResponse> response) { answer.Set(std::move(response)); });
    // Lifted before the result is tested, so that the failure path does not leave the loading
    // display on.
    main->SetNowLoading(false);
    const auto rates = *answer;
    if (!rates) {
        main->ShowMessage(GameMainManager::GetCommonTxt("NotGetGachaProbability"), -1);
        co_return;
    }
    // BuildRates only appends, so blocks left from an earlier opening would otherwise stay beside
    // the new ones.
    DestroyRateBlocks();
    _gachaPercentageWindow->Owner().SetActive(true);
    _gachaPercentageWindow->Play("In");
    BuildRates(*rates);
    _gachaPercentageWindow->OnTapArea = Bind(this, &GachaScene::CloseRates);
}

void GachaScene::BuildRates(const GachaRateResponse& rates) {
    const Ref<Node> anchor = _gachaPercentageWindow->UiParentAnchor();
    // Each table becomes one area with a heading row made from the same prefab as its data rows,
    // so a table with two rates gets three rows.
    for (const GachaRarityTableDto& table : rates.RarityTables) {
        const Ref<GachaRarityProbabilityArea> area = Instantiate(_gachaPercentageWindow->RarityAreaPrefab(), anchor);
        area->SetText(table.Title);
        Instantiate(area->DetailPrefab(), area->DetailAnchor())
            ->SetText(GameMainManager::GetCommonTxt("Rarity"), GameMainManager::GetCommonTxt("Probability"));
        for (const GachaRarityRateDto& rate : table.Rates) {
            Instantiate(area->DetailPrefab(), area->DetailAnchor())->SetInfo(rate.Rarity, rate.Rate);
        }
        _rarityAreaList.push_back(area);
    }
    for (const GachaItemTableDto& table : rates.ItemTables) {
        const Ref<GachaProbabilityArea> area = Instantiate(_gachaPercentageWindow->ProbabilityAreaPrefab(), anchor);
        area->SetText(table.Title);
        Instantiate(area->DetailPrefab(), area->DetailAnchor())
            ->SetText(GameMainManager::GetCommonTxt("Rarity"), GameMainManager::GetCommonTxt("Name"),
                      GameMainManager::GetCommonTxt("Attribute"), GameMainManager::GetCommonTxt("Probability"));
        for (const GachaItemRateDto& rate : table.Rates) {
            const Ref<GachaProbabilityDetailUI> row = Instantiate(area->DetailPrefab(), area->DetailAnchor());
            row->SetInfo(rate.Rarity, rate.Name, rate.Element, rate.Role, rate.Rate);
            if (rate.Up) {
                row->SetPickUp();
            }
        }
        _probabilityAreaList.push_back(area);
    }
    if (!rates.Captions.empty()) {
        const Ref<GachaCaptionArea> area = Instantiate(_gachaPercentageWindow->CaptionAreaPrefab(), anchor);
        for (const std::string& caption : rates.Captions) {
            Instantiate(area->DetailPrefab(), area->CaptionDetailAnchor())->SetCaption(caption);
        }
        _captionAreaList.push_back(area);
    }
}

void GachaScene::CloseRates() {
    // Dropped before the animation starts, so that a second tap while it plays cannot start the
    // closing again.
    _gachaPercentageWindow->OnTapArea = nullptr;
    _gachaPercentageWindow->Play("Out");
    // The blocks go only when the animation ends, so the window keeps its contents while it moves
    // out.
    _gachaPercentageWindow->OnAnimationEnd().Add(Bind(this, [this] {
        _gachaPercentageWindow->Owner().SetActive(false);
        DestroyRateBlocks();
    }));
}

void GachaScene::DestroyRateBlocks() {
    // Generic because the lists hold different area types. Clearing the list leaves nothing for a
    // second call to destroy.
    const auto destroyAll = [](auto& list) {
        for (const auto& block : list) {
            if (block) {
                Destroy(block->Owner());
            }
        }
        list.clear();
    };
    destroyAll(_rarityAreaList);
    destroyAll(_probabilityAreaList);
    destroyAll(_captionAreaList);
}

} // namespace Tamsel::Gacha
