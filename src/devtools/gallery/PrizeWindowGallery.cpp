/*
 * Feeds made-up draws to a prize window. ShowTen and ShowOne build the prizes and start Present,
 * which wraps them in a response, shows the window and waits for its icons. Close waits for the
 * icons to hide before it switches the window off.
 */
#include "devtools/gallery/PrizeWindowGallery.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/ItemCategory.h"
#include "story/introduction/flow/GachaProcess.h"
#include "userdata/operations/Answers.h"

namespace Tamsel {
namespace {

/// Rowan, drawn a second time in the ten, becomes his symbols.
constexpr int DrawnTwice = 10001;

UserItemDataResponse Prize(ItemID item, int count = 1) {
    UserItemDataResponse prize;
    prize.ItemID = item;
    prize.Num = count;
    return prize;
}

} // namespace

DESCRIBE(PrizeWindowGallery) {
    FIELDS(_window, _status);
    METHODS(ShowTen, ShowOne, Hide);
}

void PrizeWindowGallery::ShowTen() {
    std::vector<UserItemDataResponse> adds;
    // 10001 comes first and again fifth. These six characters, two pieces of equipment and two
    // currencies make the ten.
    for (const int character : {10001, 10002, 10003, 10004, DrawnTwice, 10005}) {
        adds.push_back(Prize(ItemID::Character(character)));
    }
    for (const int equipment : {20001, 20006}) {
        adds.push_back(Prize(ItemID::Equipment(equipment)));
    }
    adds.push_back(Prize(ItemID(ItemCategory::Coin, 2001), 500));
    adds.push_back(Prize(ItemID(ItemCategory::Gem, 1002), 50));
    StartRoutine(Present(std::move(adds)));
}

void PrizeWindowGallery::ShowOne() {
    StartRoutine(Present({Prize(ItemID::Character(10003))}));
}

// The list is taken by value because the routine can outlive the caller's own.
Routine PrizeWindowGallery::Present(std::vector<UserItemDataResponse> adds) {
    auto response = std::make_shared<UserData::UserGachaResponse>();
    response->Adds = std::move(adds);
    // A list of more than one is taken to be the ten with the repeated character, which gets five
    // limit break items as its duplicate; another longer list would have to contain it too.
    if (response->Adds.size() > 1) {
        response->PCDuplicates.push_back({DrawnTwice, std::make_shared<UserItemDataResponse>(
                                                          Prize(ItemID(ItemCategory::LimitBreakItem, DrawnTwice), 5))});
    }
    // The size comes from the response, as adds has been moved from.
    _status->SetText(Format("{0} prizes", response->Adds.size()));
    _window->Owner().SetActive(true);
    co_await _window->ShowIcons(0, response);
    _status->SetText("Every prize has turned");
}

void PrizeWindowGallery::Hide() {
    StartRoutine(Close());
}

Routine PrizeWindowGallery::Close() {
    co_await _window->HideIcons();
    _window->Owner().SetActive(false);
    _status->SetText("Show ten prizes or one");
}

} // namespace Tamsel
