/*
 * Shows two collections of numbers: 500 in a recycling list that sorts both ways, and 12 in a
 * carousel that can be emptied. Both toggles take the same path: they set a flag that
 * GetSortedList reads, refresh the collection and then rebuild the view from it. The cells of both
 * views draw their number through ShowNumber.
 */
#include "devtools/gallery/ListGallery.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/carousel/ItemSelector.h"
#include "ui/lists/ReusableListView.h"
#include "ui/toggles/BoolToggles.h"
#include "util/extensions/IEnumerableEx.h"

namespace Tamsel {

namespace {

constexpr int ItemCount = 500;
constexpr int CardCount = 12;
constexpr std::array Elements = {"Red", "Blue", "Green", "Yellow", "Heal"};

void ShowNumber(const Node& cell, int number) {
    // The remainder picks the sprite: 1 gives Blue, 4 gives Heal and 5 starts again with Red.
    const char* element = Elements[number % Elements.size()];
    cell.GetComponentInChildren<Text>()->SetText(
        Format("<size=180%><sprite name=\"{0}\"></size>\nNo. {1}", element, number));
}

} // namespace

DESCRIBE(GalleryListCell) {}
DESCRIBE(GalleryCarouselCell) {}

DESCRIBE(ListGallery) {
    FIELDS(_list, _cell, _order, _tapped, _carousel, _filter, _centred);
}

GalleryNumbers::GalleryNumbers(int count) {
    for (int number = 1; number <= count; ++number) {
        Add(number);
    }
}

std::vector<int> GalleryNumbers::GetSortedList(std::vector<int> items) {
    // Hidden wins over the order and gives an empty list; otherwise the numbers are their own sort
    // key.
    return Hidden ? std::vector<int>() : IEnumerableEx::OrderBy(std::move(items), std::identity(), Ascending).ToList();
}

void GalleryListCell::OnUpdate(const int& item) {
    ShowNumber(Owner(), item);
}

void GalleryCarouselCell::Init(const int& item) {
    Owner().SetName(Format("Card{0}", item));
}

void GalleryCarouselCell::UpdateCell() {
    ShowNumber(Owner(), _item);
}

void ListGallery::WhenStarted() {
    _items = std::make_shared<GalleryNumbers>(ItemCount);
    _list->Initialize(_cell);
    _list->SetItemSelectHandler(this);
    _order->OnValueChanged.Add(this, &ListGallery::Sort);
    // Builds the list for the first time, without waiting for the toggle to change.
    Sort(true);

    _cards = std::make_shared<GalleryNumbers>(CardCount);
    // The index counts from 0 and the cards from 1, so index 0 reads as Card 1.
    _carousel->OnChanged =
        Bind(this, [this](int index) { _centred->SetText(Format("Card {0} is centred", index + 1)); });
    _carousel->Init(_cards);
    _carousel->FrameIn();
    _filter->OnValueChanged.Add(this, &ListGallery::Filter);
}

void ListGallery::OnItemSelected(int index) {
    // The index is a place in the displayed order: after a descending sort, 0 means item 500.
    _tapped->SetText(Format("Tapped item {0}", _items->DisplayItemList().at(index)));
}

void ListGallery::Sort(bool ascending) {
    _items->Ascending = ascending;
    _items->Refresh();
    // The list is built by a routine that may still be running from the last toggle; stopping it
    // keeps two builds from filling the same list.
    _build.Stop();
    _build = StartRoutine(_list->Set(_items, true));
}

void ListGallery::Filter(bool hidden) {
    _cards->Hidden = hidden;
    _cards->Refresh();
    _carousel->ResetCells(true);
    _carousel->FrameIn();
}

} // namespace Tamsel
