#pragma once

#include "pack/core/Doc.h"

namespace Pack {

class NodeDraft;

/// What the names in a clip lead to. This base is for bones and slots, which are taken at their word, since figures
/// share motions whatever they lack.
class ClipTargets {
public:
    /// The numbers that a property stands for.
    struct Channels {
        std::vector<std::string> names;

        /// They are red, green and blue, and a key's value is a colour.
        bool isColor = false;

        /// They jump from key to key.
        bool isDiscrete = false;
    };

    virtual ~ClipTargets() = default;

    /// Paths from the animator.
    virtual std::vector<std::string> Resolve(const Doc& name) const { return {name.Text()}; }
    virtual Channels ChannelsOf(const std::string& target, const Doc& property) const;
    virtual void RequireMethod(const std::string& /*target*/, const Doc& /*method*/) const {}

protected:
    static std::optional<Channels> PlacementChannels(const std::string& property);
};

/// The nodes around an animator. It refuses what they do not have.
class NodeClipTargets final : public ClipTargets {
public:
    explicit NodeClipTargets(const NodeDraft& node) : _node(node) {}

    /// The nearest node of that name below, or a path from it. `Star*` is all that match, and `Frame?` may be missing.
    std::vector<std::string> Resolve(const Doc& name) const override;
    Channels ChannelsOf(const std::string& target, const Doc& property) const override;
    void RequireMethod(const std::string& target, const Doc& method) const override;

private:
    std::vector<const Engine::TypeInfo*> ComponentsOf(const std::string& target) const;
    Channels FieldChannels(const std::string& target, const Doc& property) const;

    const NodeDraft& _node;
};

} // namespace Pack
