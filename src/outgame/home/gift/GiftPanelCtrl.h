/*
 * Holds the data of one row and declares the control that shows it. A caller fills a
 * GiftPanelIconStatus, with further values under string keys, and passes it to SetGift; the
 * control keeps a copy, from which the mission queries and the receive callback read until the
 * next SetGift.
 */
#pragma once

#include "masterdata/enums/MissionEnumsFwd.h"
#include "masterdata/item/ItemID.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "util/playback/AnimatorCtrl.h"

#include <map>

namespace Engine {
class Image;
class Slider;
class Text;
} // namespace Engine

namespace Tamsel {
class UIItemIcon;
} // namespace Tamsel

namespace Tamsel::Home::Gift {

/// An item and how many of it.
struct ItemPack {
    HttpItemID _itemId;
    int _count = 0;

    RECORD(ItemPack, _itemId, _count);
};

/// What one row shows: a gift, a received gift of the log, or a mission.
struct GiftPanelIconStatus {
    int64_t _uniqueId = 0;
    // Matched to the icon slots by index; the first pack also supplies the count in _num.
    std::vector<ItemPack> _itemPackList;
    std::vector<std::string> _itemName;
    std::string _bodyText;
    int _currentNum = 0;
    int _totalNum = 0;
    /// Minutes left; negative for none.
    int _limit = 0;
    std::string _receivingTime;
    // Matters to ShowProgress only while the row is incomplete and not received; None hides the
    // challenge button.
    MissionJumpType _jumpType{};
    std::string _jumpParam;
    // Overrides the numbers in ShowProgress: a received row shows _got even at 0 of 5.
    bool _isGetReward = false;

    // Missing keys read as 0, false and empty.
    void AddInt(const std::string& key, int value) { Make(_intValues)[key] = value; }
    // Adding a key again replaces its value.
    void AddBool(const std::string& key, bool value) { Make(_boolValues)[key] = value; }
    void AddString(const std::string& key, std::string value) { Make(_stringValues)[key] = std::move(value); }
    // A stored 0 and a missing key look the same to the caller.
    int GetInt(const std::string& key) const { return Read(_intValues, key, 0); }
    bool GetBool(const std::string& key) const { return Read(_boolValues, key, false); }
    std::string GetString(const std::string& key) const { return Read(_stringValues, key, std::string()); }

    // The maps stay unset until the first Add of their type, so a plain row carries none.
    std::optional<std::map<std::string, int>> _intValues;
    std::optional<std::map<std::string, bool>> _boolValues;
    std::optional<std::map<std::string, std::string>> _stringValues;

private:
    // Makes the map on first use. emplace returns a reference to the new map, so both branches
    // hand back the one inside the optional.
    template <class T> static std::map<std::string, T>& Make(std::optional<std::map<std::string, T>>& values) {
        return values ? *values : values.emplace();
    }
    template <class T>
    static T Read(const std::optional<std::map<std::string, T>>& values, const std::string& key, T otherwise) {
        if (values) {
            if (const auto found = values->find(key); found != values->end()) {
                return found->second;
            }
        }
        return otherwise;
    }
};

/// One row of the gift box. Each template has the elements that its kind of row needs.
class GiftPanelCtrl : public AnimatorCtrl {
    DESCRIBED(GiftPanelCtrl, AnimatorCtrl);

public:
    void SetGift(const GiftPanelIconStatus& status);
    void PlayIn() { Play("In"); }
    void ApplyItem() { SetFirstFrame("Item"); }

    static std::string MakeLimitText(int minutes);
    static std::string MakeFraction(int current, int total);
    static std::string MakeNumText(int count);

    // 0 when the status holds no such key, as before the first SetGift.
    int MissionId() const { return _status.GetInt("missionId"); }
    // True for 0 of 0, so also before the first SetGift.
    bool isMissionClear() const { return _status._currentNum >= _status._totalNum; }
    bool isMissionClearAndNotReceive() const { return isMissionClear() && !_status._isGetReward; }
    // Refers to the row's own copy: the next SetGift changes what the caller sees through it.
    const GiftPanelIconStatus& Status() const { return _status; }

    static void JumpMap();
    static void JumpMap(const std::string& param);
    static void JumpEventMap();
    static void JumpFormation();
    static void JumpEquip();
    static void JumpGacha(const std::string& param);

    /// The receive button was pressed.
    Action<const GiftPanelIconStatus&> OnClickCallBack;

private:
    void WhenCreated() override;
    void WhenDisabled() override;
    static void FillIcons(const std::vector<Ref<Node>>& slots, std::vector<Ref<UIItemIcon>>& icons,
                          const std::vector<ItemPack>& packs, bool emblemDetail);
    static void DisposeIcons(std::vector<Ref<UIItemIcon>>& icons);
    void ShowProgress(const GiftPanelIconStatus& status);

    std::vector<Ref<Node>> _itemIconParent;
    std::vector<Ref<UIItemIcon>> _iconList;
    std::vector<Ref<Text>> _caption;
    Ref<Text> _num;
    Ref<Text> _bodyText;
    Ref<Text> _limit;
    Ref<Text> _receivingTime;
    Ref<Text> _progress;
    Ref<Slider> _progressSlider;
    Ref<Image> _line;
    Ref<Image> _maskLine;
    UIButtonCtrl _challenge;
    UIButtonCtrl _get;
    UIButtonCtrl _got;
    Ref<Image> _mask;
    Ref<Image> _extraImage;
    std::vector<Ref<Node>> _extraItemIconParent;
    // Kept apart from _iconList, because the same packs can fill both areas and each fill first
    // disposes of the list it is given.
    std::vector<Ref<UIItemIcon>> _extraIconList;
    Ref<Text> _extraHintText;
    Ref<Text> _extraProgress;
    GiftPanelIconStatus _status;
};

} // namespace Tamsel::Home::Gift
