#pragma once

#include "Prelude.h"
#include "ui/gestures/UIDraggableItem.h"
#include "ui/icons/characters/UICharaIconBase.h"

namespace Tamsel {
class StatusUICharaParamPack;
class UICharaIconCtrl;
class UICharaIconManager;
template <class T> class StatusParamList;
} // namespace Tamsel

namespace Tamsel::Party {

/// A view that shows character icons page by page, and reports every touch of them.
class PCListUIPartBase : public Component {
    DESCRIBED(PCListUIPartBase, Component);

public:
    /// An event, the pack touched (null for the view's own area) and its place (-1 for the area).
    Action<DraggableItemEvent, CharacterPack, int> OnEventCallBack;

    /// After a page has been shown.
    Action<> OnPageChangeCallBack;

    /// A fade-in is running.
    virtual bool IsPlaying() const = 0;
    virtual int PageLength() const = 0;
    virtual void Init(Ref<UICharaIconManager> iconFactory, StatusParamList<StatusUICharaParamPack>* list) = 0;
    virtual void Clear() = 0;
    virtual void SetUp() = 0;
    virtual void SetPage(int page, bool fade) = 0;

    /// The holder that shows that character, or null.
    virtual Ref<UICharaIconCtrl> Find(int charaId) const = 0;

    /// The page that a turn to `page` lands on among `count`: past either end, the other end when the pages loop and
    /// the nearest end when they do not; the first page when there are none.
    static int PageWithin(int page, int count, bool loop) {
        if (count < 1) {
            return 0;
        }
        if (page < 0) {
            return loop ? count - 1 : 0;
        }
        if (page >= count) {
            return loop ? 0 : count - 1;
        }
        return page;
    }
};

} // namespace Tamsel::Party
