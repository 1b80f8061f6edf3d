#pragma once

#include "Prelude.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel {

/// What a player's line shows.
class IUIUserParam {
public:
    virtual ~IUIUserParam() = default;

    virtual std::string Name() const = 0;
    virtual int Title() const = 0;
    virtual int Rank() const = 0;
};

/// The place of a player's title.
class UIUserTitleCtrl {
public:
    /// Titles have no pictures, so the image stays as content made it.
    void SetTitleId(int) {}

    RECORD(UIUserTitleCtrl, _titleIcon);

private:
    Ref<Image> _titleIcon;
};

/// A player's name, title and rank.
class UIBaseUserStatus : public Component {
    DESCRIBED(UIBaseUserStatus, Component);

public:
    void Set(const IUIUserParam* user);

private:
    Ref<Text> _userName;
    UIUserTitleCtrl _userTitle;
    Ref<Text> _userRank;
};

} // namespace Tamsel
