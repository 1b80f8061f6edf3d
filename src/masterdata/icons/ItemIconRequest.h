#pragma once

#include "masterdata/icons/IItemIconRequestItem.h"

namespace Tamsel {

class SpriteSetting;

/// The one load of a picture's bundle, which all who show that picture share.
class IIconRequestBase : public Trackable {
public:
    virtual const std::string& Name() const = 0;
    virtual bool Loaded() const = 0;

    /// The last load has ended and left no asset.
    virtual bool Failed() const = 0;
    virtual bool Empty() const = 0;
    virtual void Request(IItemIconRequestItem& user) = 0;
    virtual void Remove(IItemIconRequestItem& user) = 0;
    virtual void Dispose() = 0;

    /// Starts the load, if anyone is waiting for it.
    virtual void Apply() = 0;
};

/// A request whose bundle holds a T.
template <class T> class ItemIconRequestBase : public IIconRequestBase {
public:
    explicit ItemIconRequestBase(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const override { return _name; }
    bool Loaded() const override { return Entity != nullptr; }
    bool Failed() const override { return _failed; }
    bool Empty() const override;
    void Request(IItemIconRequestItem& user) override;
    void Remove(IItemIconRequestItem& user) override;
    void Dispose() override;
    void Apply() override;

protected:
    virtual std::shared_ptr<const Sprite> GetSprite(const ItemID& item) const = 0;

    std::shared_ptr<const T> Entity;

private:
    void OnLoadEnd(const std::shared_ptr<T>& asset);
    void Deliver(IItemIconRequestItem& user) const;

    std::string _name;
    bool Loading = false;
    bool _failed = false;
    std::vector<Ref<IItemIconRequestItem>> Requests;
};

extern template class ItemIconRequestBase<Sprite>;
extern template class ItemIconRequestBase<SpriteSetting>;

/// For a bundle that is one picture.
class SpriteIconRequest : public ItemIconRequestBase<Sprite> {
    using ItemIconRequestBase::ItemIconRequestBase;
    std::shared_ptr<const Sprite> GetSprite(const ItemID&) const override { return Entity; }
};

/// For a bundle with a table of pictures by item id. All gems look alike.
class SpriteIconPackRequest : public ItemIconRequestBase<SpriteSetting> {
    using ItemIconRequestBase::ItemIconRequestBase;
    std::shared_ptr<const Sprite> GetSprite(const ItemID& item) const override;
};

} // namespace Tamsel
