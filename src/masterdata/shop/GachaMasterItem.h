#pragma once

#include "masterdata/item/ItemID.h"
#include "masterdata/shop/GachaRows.h"
#include "masterdata/table/IMasterItem.h"

namespace Tamsel {

/// The tables that it takes to show and start a draw. The prizes are the server's business.
struct GachaMasterItem : IMasterItem {
    /// A gacha with its sets, and their ways of drawing, in table order.
    struct GachaMasterPack {
        struct GachaPattern;

        struct GachaSet {
            std::weak_ptr<const GachaMasterPack> Owner;
            Engine::OrderedMap<int, std::shared_ptr<GachaPattern>> Patterns;
        };

        /// One way of drawing.
        struct GachaPattern {
            std::weak_ptr<const GachaSet> Owner;
            Row<Tamsel::GachaSetMaster> SetMaster;
            Tamsel::ItemID ItemID; ///< What it is paid with.
            int Num = 0;           ///< How many prizes it gives.
            bool IsOneTimePerDay = false;

            int GachaID() const { return SetMaster->GachaId; }
            int SetID() const { return SetMaster->SetID; }
            int PatternID() const { return SetMaster->PatternId; }
            int Need() const { return SetMaster->Need; }
        };

        int GachaID = 0;
        std::string Name;
        GachaDisplayType gachaDisplayType{};
        ItemID DispItemId;
        std::optional<std::vector<ItemID>> PickUpItems; ///< Absent when nothing is featured.
        Engine::OrderedMap<int, std::shared_ptr<GachaSet>> Sets;
    };

    Rows<Tamsel::GachaMaster> GachaMaster;
    Rows<Tamsel::GachaPickUpMaster> GachaPickUpMaster;
    Rows<Tamsel::GachaSetMaster> GachaSetMaster;
    Rows<Tamsel::GachaContentMaster> GachaContentMaster;
    Rows<Tamsel::GachaPrevMovieMaster> GachaPrevMovieMaster;
    Rows<Tamsel::GachaFollowMovieMaster> GachaFollowMovieMaster;
    Rows<Tamsel::GachaMovieWordMaster> GachaMovieWordMaster;

    Engine::OrderedMap<int, std::shared_ptr<GachaMasterPack>> Gachas;

    void OnLoaded() override;

    std::shared_ptr<const GachaMasterPack> operator[](int gachaId) const { return RowAt(Gachas, gachaId); }

    LARGE_RECORD(GachaMasterItem, GachaMaster, GachaPickUpMaster, GachaSetMaster, GachaContentMaster,
                 GachaPrevMovieMaster, GachaFollowMovieMaster, GachaMovieWordMaster);

private:
    void AddGacha(const Tamsel::GachaMaster& gacha);
    void AddPickUp(const Tamsel::GachaPickUpMaster& pickUp);
    void AddPattern(const Row<Tamsel::GachaSetMaster>& row);
    void AddContent(const Tamsel::GachaContentMaster& content);

    /// Made on first use; null for a gacha without a row.
    std::shared_ptr<GachaMasterPack::GachaSet> SetOf(int gachaId, int setId);
};

} // namespace Tamsel
