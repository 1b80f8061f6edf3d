/*
 * Holds the parts of the shared archive lists that need no template: access to the tables, the tap
 * subscriptions of cells, the back button and the request for the unlock flags. The adapter
 * template in the header raises the busy indicator, sends the request through SendProgress and
 * lowers the indicator once the answer is in.
 */
#include "outgame/archive/ArchiveEntries.h"

#include "api/client/INetworkManager.h"
#include "api/records/UserRecords.h"
#include "app/main/GameMainManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/MasterManager.h"
#include "ui/lists/ReusableListView.h"

namespace Tamsel::Archive {

DESCRIBE(ArchiveListUI) {
    FIELDS(_reusableListView, _backButton);
}

std::shared_ptr<const ArchiveMasterItem> ArchiveTables() {
    return MasterManager::Instance() ? MasterManager::Instance()->ArchiveMasterItems() : nullptr;
}

void CellTaps::Forward(const Ref<Node>& cell, Subscription tap) {
    // A cell may be filled again for another entry; without disposing the old subscription, one
    // tap would be forwarded twice.
    if (const auto old = _taps.find(cell); old != _taps.end()) {
        old->second.Dispose();
    }
    _taps[cell] = std::move(tap);
}

void CellTaps::Dispose() {
    // The map is emptied before the subscriptions are disposed, so the loop works on its own copy.
    for (const auto& [cell, tap] : std::exchange(_taps, {})) {
        tap.Dispose();
    }
}

void ArchiveListUI::InitList() {
    _reusableListView->Clear();
    _back.Dispose();
    _back = _backButton->OnClick.Add(this, [this] { _backSubject(); });
}

Routine ArchiveListUI::Fill(std::shared_ptr<ReusableListAdapterBase> adapter) {
    co_await _reusableListView->Set(std::move(adapter), true);
}

void ArchiveListUI::WhenDisabled() {
    _back.Dispose();
}

namespace Detail {

void SetBusy(bool busy) {
    if (const Ref<GameMainManager> main = GameMainManager::Instance()) {
        main->SetNowLoading(busy);
    }
}

void SendProgress(Action<const std::vector<int>&> answered) {
    GameMainManager::Instance()->NetworkManager()->GetArchiveProgress(
        [answered](const std::shared_ptr<ArchiveProgressResponse>& response) {
            // A null response counts as no flags, so the waiting adapter still finishes.
            answered(response ? response->BindArchiveFlags : std::vector<int>{});
        });
}

void ShowPicture(const Ref<Image>& image, const std::shared_ptr<Sprite>& sprite) {
    image->SetSprite(sprite);
    image->Owner().SetActive(sprite != nullptr);
}

} // namespace Detail

} // namespace Tamsel::Archive
