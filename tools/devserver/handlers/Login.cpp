/*
 * Answers the login call and lists the passports that a player holds. The first login of a day
 * raises the day count and, if rewards are switched on, pays bonuses and then passports, which
 * send gifts and advance their own counters in LoginHistory. The rest of the answer is gathered
 * afterwards, so its gift flag takes in what was just paid. The passport list reads the same
 * counters to tell how many days remain.
 */
#include "api/records/EquipmentRecords.h"
#include "devserver/core/Routes.h"
#include "devserver/quests/MissionBoard.h"
#include "devserver/state/GiftBox.h"
#include "devserver/state/LoginHistory.h"
#include "devserver/state/Player.h"
#include "devserver/state/TutorialProgress.h"
#include "masterdata/EndPoint.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/MissionEnums.h"
#include "masterdata/home/MissionMasterItem.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "masterdata/server/ServerMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/IEnumerableEx.h"

namespace Tamsel::Server {
namespace {

// Coming home: the day's bonuses and passports, which pay into the gift box, and the banners.

/// A banner that lasts longer says nothing of its end.
constexpr int LongestCountdownDays = 99;

/// The set of a passport that is given when it is bought.
constexpr int ImmediateSet = 1;

/// Days turn at the hour of the login bonus, in the server's zone.
int64_t DayOf(const DateTimeOffset& time, const DateTimeOffset& now) {
    // Moves the turn of the day to midnight before the date is cut off. With an offset of +9 and a
    // login hour of 4 the shift is +5 hours: 18:59 UTC still falls on the old day, 19:00 UTC on
    // the next. Both times use the offset of now, which keeps them comparable.
    const TimeSpan shift = now.Offset() - TimeSpan::FromHours(TamselDefine::DefaultLoginTime);
    return (time.UtcDateTime() + shift).Date().Ticks();
}

std::string DaysLeft(int days) {
    return days == 1 ? "1 day left" : fmt::format("{} days left", days);
}

// Pays the next step of each login bonus that is running and returns the steps paid.
std::vector<LoginBonusResponse> PayBonuses(Call& call) {
    const auto missions = call.Rules().MissionMasterItems;
    std::vector<LoginBonusResponse> paid;
    for (const auto& bonus : missions->RegularMission) {
        const bool isBonus =
            bonus->MissionType == MissionType::RegularLoginBonus || bonus->MissionType == MissionType::EventLoginBonus;
        // The start belongs to the period and the end does not.
        if (!isBonus || call.Now() < bonus->FromTimeOffset || call.Now() >= bonus->ToTimeOffset) {
            continue;
        }
        // A reference into the history: changing it below is what records the progress.
        int& days = call.Mine<LoginHistory>().bonusDays[bonus->MissionId];
        // Looks the step up afresh at each call, so it sees a reset. In a loop of 7 steps, a count
        // of 7 finds no step 8, goes back to 0 and pays step 1. A bonus that does not loop pays
        // nothing more after its last step.
        const auto nextDay = [&] { return missions->GetStep(bonus->MissionId, bonus->MissoinGroupId, days + 1); };
        if (!nextDay() && bonus->Cycle == MissionCycle::Loop) {
            days = 0;
        }
        if (const auto day = nextDay()) {
            for (const auto& reward :
                 RowsWhere(missions->RegularMissionReward, &RegularMissionRewardMaster::RewardId, day->RewardId)) {
                GiftBox::Of(call).Send(call, {{reward->ItemCategory, reward->ItemId}, reward->ItemNum},
                                       fmt::format("{}, day {}.", bonus->Title, day->OrderId));
            }
            // The count rises only once a step has been paid, and the answer carries the new
            // value.
            paid.push_back({day->MissionId, day->MissionGroupId, ++days});
        }
    }
    return paid;
}

/// A passport is used up with its last day.
bool PayPassports(Call& call) {
    const auto items = call.Rules().ItemsItem;
    Player player(call);
    bool paid = false;
    for (const auto& passport : items->ItemPassportMaster) {
        const ItemID item(ItemCategory::Passport, passport->ItemId);
        if (player.Count(item) == 0) {
            continue;
        }
        for (const auto& part :
             RowsWhere(items->ItemPassportSetMaster, &ItemPassportSetMaster::PassportId, passport->PassportId)) {
            // The set given at purchase is left out of the daily payment.
            if (part->SetId != ImmediateSet) {
                GiftBox::Of(call).Send(call, {{part->ItemCategory, part->ItemId}, part->ItemNum}, passport->GiftCaption,
                                       GiftBox::Keeping::Forever);
                paid = true;
            }
        }
        // One day is used per payment, however many of the passport are held. With a TotalNum of
        // 30, the 30th payment takes one passport away and resets the count, so a second one
        // starts from its first day.
        if (int& days = call.Mine<LoginHistory>().passportDays[passport->ItemId]; ++days >= passport->TotalNum) {
            days = 0;
            player.Charge(item, 1);
        }
    }
    return paid;
}

std::vector<BannerResponse> OpenBanners(Call& call) {
    std::vector<BannerResponse> banners;
    for (const auto& row :
         IEnumerableEx::OrderBy(call.Rules().ServerItem->BannerMaster, &BannerMaster::Order).ToList()) {
        if (row->FromDate <= call.Now() && call.Now() < row->ToDate) {
            // Part of a day counts as a whole one: 36 hours give 2 days left. The end is still
            // ahead here, so the result is at least 1.
            const double days = std::ceil((row->ToDate - call.Now()).TotalDays());
            const std::string notes = days <= LongestCountdownDays ? DaysLeft(static_cast<int>(days)) : "";
            banners.push_back({row->Order, row->Path, notes, row->Description, row->Materiality, row->Destination});
        }
    }
    return banners;
}

LoginInformationResponse LogIn(Call& call, const LoginRequest&) {
    LoginInformationResponse answer;
    LoginHistory& history = call.Mine<LoginHistory>();
    // Strictly earlier, so a clock that has been set back does not pay a second time.
    if (!history.last || DayOf(*history.last, call.Now()) < DayOf(call.Now(), call.Now())) {
        ++history.totalDays;
        // The day counts even with rewards switched off, and switching them on later the same day
        // pays nothing until the next.
        if (call.GetSwitches().loginRewards) {
            answer.LoginBonus = PayBonuses(call);
            answer.HasPassportItem = PayPassports(call);
        }
    }
    // Must follow the comparison above, which needs the previous login.
    history.last = call.Now();
    // The day's login is home's first call: the prologue's way home has been taken.
    call.Mine<TutorialProgress>().open.ShouldGoHome = false;
    answer.TotalDays = history.totalDays;
    answer.HasGift = !GiftBox::Of(call).waiting.empty();
    answer.SetEmblemId = Player(call).Profile().emblemId;
    answer.HasMissionReward = MissionBoard(call).HasRegularReward();
    answer.Banner = OpenBanners(call);
    return answer;
}

PassportResponse GetPassports(Call& call) {
    const Player player(call);
    PassportResponse answer;
    for (const auto& passport : call.Rules().ItemsItem->ItemPassportMaster) {
        if (const int held = player.Count({ItemCategory::Passport, passport->ItemId})) {
            const int used = call.Mine<LoginHistory>().passportDays[passport->ItemId];
            // Two passports of 30 days with 5 days used give 2 * 30 - 5 = 55 days left.
            answer.Passport.push_back({passport->ItemId, DaysLeft(held * passport->TotalNum - used)});
        }
    }
    return answer;
}

const Routes routes = {
    Post(EndPoint::GetLoginInformation, &LogIn),
    Get(EndPoint::GetPassport, &GetPassports),
};

} // namespace
} // namespace Tamsel::Server
