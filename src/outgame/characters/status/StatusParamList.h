#pragma once

#include "Prelude.h"
#include "userdata/models/SortEnums.h"

#include <algorithm>
#include <tuple>

namespace Tamsel {

class StatusUICharaParamPack;

template <class T> using PackList = std::vector<std::shared_ptr<T>>;

/// Puts the packs of a list in order.
template <class T> class ISorter {
public:
    virtual ~ISorter() = default;

    virtual SortOrder Order() const = 0;
    virtual void SetOrder(SortOrder order) = 0;
    virtual bool Ascending() const = 0;
    virtual void SetAscending(bool ascending) = 0;
    virtual PackList<T> Sort(PackList<T> packs) const = 0;
};

/// The packs but the missing ones, by the key that `keyOf` reads once from each and then by the id of their
/// possession, ascending or descending; packs alike in both keep their order.
template <class T, class KeyOf> PackList<T> SortedByKey(PackList<T> packs, const KeyOf& keyOf, bool ascending) {
    std::erase(packs, nullptr);
    struct Keyed {
        int64_t key;
        int64_t haveId;
        std::shared_ptr<T> pack;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(packs.size());
    for (std::shared_ptr<T>& pack : packs) {
        keyed.push_back({static_cast<int64_t>(keyOf(*pack)), pack->HaveID(), std::move(pack)});
    }
    std::ranges::stable_sort(keyed, [ascending](const Keyed& a, const Keyed& b) {
        const auto left = std::tie(a.key, a.haveId);
        const auto right = std::tie(b.key, b.haveId);
        return ascending ? left < right : right < left;
    });
    PackList<T> sorted;
    sorted.reserve(keyed.size());
    for (Keyed& entry : keyed) {
        sorted.push_back(std::move(entry.pack));
    }
    return sorted;
}

/// Chooses which packs of a list are shown. With an E, that is the type of its setting.
template <class T, class E = void> class IPicker;

template <class T> class IPicker<T, void> {
public:
    virtual ~IPicker() = default;

    virtual PackList<T> PickUp(PackList<T> packs) const = 0;
};

template <class T, class E> class IPicker : public IPicker<T> {
public:
    virtual E Order() const = 0;
    virtual void SetOrder(E order) = 0;
};

/// All packs of a grid, and those that it shows, page by page.
template <class T> class StatusParamList {
public:
    virtual ~StatusParamList() = default;

    /// Nothing is shown until the next Adjust.
    void Ready(PackList<T> infos) {
        _paramInfos = std::move(infos);
        _dispInfos.clear();
    }

    void Adjust(std::shared_ptr<const ISorter<T>> sorter, std::shared_ptr<const IPicker<T>> picker) {
        _sorter = std::move(sorter);
        _picker = std::move(picker);
        ReloadAll();
    }

    void Clear() {
        Ready({});
        _sorter = nullptr;
        _picker = nullptr;
    }

    const PackList<T>& ParamInfos() const { return _paramInfos; }
    const PackList<T>& DispInfos() const { return _dispInfos; }

    /// Shown or not.
    int Total() const { return static_cast<int>(_paramInfos.size()); }
    int GetPageNum(int length) const { return length > 0 ? (ShownCount() + length - 1) / length : 0; }

    /// Visits every place of the page, with null past the last pack; none at all when nothing is shown.
    void GetPageItems(int page, int length, const Action<std::shared_ptr<T>>& func) const {
        if (_dispInfos.empty()) {
            return;
        }
        for (int place = page * length; place < (page + 1) * length; ++place) {
            func(place >= 0 && place < ShownCount() ? _dispInfos[place] : nullptr);
        }
    }

    // These also find packs that are not shown.
    std::shared_ptr<T> Find(int64_t HasId) const { return FindBy(&T::HaveID, HasId); }
    std::shared_ptr<T> FindFromID(int Id) const { return FindBy(&T::ID, Id); }

    /// Has the packs read their records again. The order stays.
    void Reload() {
        for (const auto& pack : _paramInfos) {
            if (pack) {
                pack->Reload();
            }
        }
    }

    void Reload(int64_t uniqueId) {
        if (const auto pack = Find(uniqueId)) {
            pack->Reload();
        }
    }

    /// Picks and sorts again, as the last Adjust did. It reads no record.
    void ReloadAll() { _dispInfos = _sorter && _picker ? _sorter->Sort(_picker->PickUp(_paramInfos)) : PackList<T>(); }

private:
    int ShownCount() const { return static_cast<int>(_dispInfos.size()); }

    std::shared_ptr<T> FindBy(auto key, auto wanted) const {
        const auto found =
            std::ranges::find_if(_paramInfos, [&](const auto& pack) { return pack && ((*pack).*key)() == wanted; });
        return found == _paramInfos.end() ? nullptr : *found;
    }

    PackList<T> _paramInfos;
    PackList<T> _dispInfos;
    std::shared_ptr<const ISorter<T>> _sorter;
    std::shared_ptr<const IPicker<T>> _picker;
};

namespace StatusParamListMaker {

/// Clears the list and gives it a pack for each of the player's characters.
void MakePCList(StatusParamList<StatusUICharaParamPack>& list);

} // namespace StatusParamListMaker

} // namespace Tamsel
