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
};

} // namespace Tamsel::Party
