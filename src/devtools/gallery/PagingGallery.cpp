/*
 * Wires the page's widgets together through callbacks. An arrow only asks the banners to move;
 * they report the page they finish on to ShowPage, which stores it and updates the pager and the
 * arrows. The ranking list takes its rows from this class, while an offer in the shop opens a
 * dialog whose answer lands in the status line.
 */
#include "devtools/gallery/PagingGallery.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/dialog/UISimpleConfirm.h"
#include "ui/paging/UIArrowPager.h"
#include "ui/paging/UIPageScrollRect.h"
#include "ui/paging/UIPager.h"

namespace Tamsel {

namespace {

constexpr int RankCount = 100;
constexpr std::array Offers = {10, 50, 120};

} // namespace

DESCRIBE(PagingGallery) {
    FIELDS(_banners, _pager, _arrows, _tabs, _shop, _confirm, _ranking, _rankRow, _swipe, _status);
}

void PagingGallery::WhenStarted() {
    SetUpBanners();
    for (const int gems : Offers) {
        _shop.Add(gems)->SetText("Label", Format("{0} gems", gems));
    }
    _shop.OnClick = Bind(this, [this](int gems) { _confirm->Open(Format("Take {0} gems?", gems)); });
    _confirm->OnResult = Bind(this, [this] { _status->SetText(_confirm->Result() ? "Taken" : "Left"); });
    _ranking.Init(this);
    _swipe.Init();
    _swipe.OnResponse = Bind(this, [this](int answer) { _status->SetText(Format("The area answers {0}", answer)); });
    _tabs.Init();
}

void PagingGallery::SetUpBanners() {
    _pager->Init(_banners->Content()->ChildCount());
    _banners->OnFinishMove = Bind(this, &PagingGallery::ShowPage);
    // The pager has its count and the callback is set before this first move.
    _banners->ForceMovePosition(0);
    // From page 2 the right arrow asks for 3 and the left for 1; _page itself changes in ShowPage.
    _arrows->OnArrowClick = Bind(this, [this](bool right) { _banners->OnTap(right ? _page + 1 : _page - 1); });
}

void PagingGallery::ShowPage(int page) {
    _page = page;
    _pager->SetPage(page);
    _arrows->SetPage(page, _banners->Content()->ChildCount());
}

int PagingGallery::Limit() const {
    return RankCount;
}

Ref<Node> PagingGallery::Use(int index, const Ref<Node>& parent) {
    const Ref<Node> row = Instantiate(_rankRow, parent);
    // The copy takes over the template's active state, so a hidden template would give hidden rows
    // without this.
    row->SetActive(true);
    Update(index, row);
    return row;
}

void PagingGallery::Update(int index, const Ref<Node>& node) {
    node->GetComponentInChildren<Text>()->SetText(Format("Rank {0}", index + 1));
}

} // namespace Tamsel
