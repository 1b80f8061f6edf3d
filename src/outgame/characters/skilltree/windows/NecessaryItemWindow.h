#pragma once

#include "outgame/characters/skilltree/SkillTreeMain.h"
#include "ui/icons/items/UICoineCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {
class UIButtonObj;
class UIItemListSimple;
} // namespace Tamsel

namespace Tamsel::SkillTree {

/// Asks whether to open the chosen nodes: what they take of each item, the coins, and the gems that could pay instead.
class NecessaryItemWindow : public AnimatorCtrl, public ISkillTreeInfoWindow {
    DESCRIBED(NecessaryItemWindow, AnimatorCtrl);

public:
    NESTED_ENUM(Result, int32_t, None, Cancel, Gem, Open);

    /// Up to how many icons a height holds.
    struct HeightBorder {
        int Border = 0;
        int Height = 0;

        RECORD(HeightBorder, Border, Height);
    };

    void SetTitle(const std::string& title);
    void SetDispOpenButton(bool enabled);
    void SetDispOpenText(const std::string& label);
    void AddNeedItem(const ItemID& item, int need, int have);
    void SetNeedCoine(const ItemID& item, int need, int have);
    void SetNeedGem(int need);
    void Clear();
    Routine DispWindow();
    void Close() override;
    Result ConfirmResult() const { return _confirmResult; }

    /// The height that the list takes for `count` icons.
    int FitHeight(int count) const;

    /// What the window shows, for tests.
    int GemNeed() const { return _gemNeed; }
    int CoinNeed() const { return _coinNeed; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    bool CloseRequest();
    void FitItems();

    Ref<UIItemListSimple> _needItemsUI;
    Ref<Node> _listSpace;
    std::vector<HeightBorder> _listSpaceSetting = {{0, 140}, {6, 350}};
    UICoineCtrl _coine;
    Ref<Text> _title;
    Ref<UIButtonObj> _openBtn;
    Ref<UIButtonObj> _gemBtn;
    UIButtonCtrl _closeBtn;
    Result _confirmResult = Result::None;
    int _gemNeed = 0;
    int _coinNeed = 0;
};

} // namespace Tamsel::SkillTree
