#pragma once

#include "engine/core/Function.h"
#include "engine/routine/Sequence.h"

#include <memory>
#include <vector>

namespace Tamsel {

/// One link of a doubly linked chain of shared objects, which are compared by identity. A node owns those after it,
/// so hold on to the head that Join and Remove return.
template <class T> class ArrayNode : public std::enable_shared_from_this<ArrayNode<T>> {
public:
    using Ptr = std::shared_ptr<ArrayNode>;
    using Item = std::shared_ptr<T>;
    using Predicate = Engine::Function<bool(const Item&)>;

    explicit ArrayNode(Item data) : _data(std::move(data)) {}

    const Item& Data() const { return _data; }
    Item Next() const { return _next ? _next->_data : nullptr; }
    Item Prev() const { return PrevNode() ? PrevNode()->_data : nullptr; }
    Ptr NextNode() const { return _next; }
    Ptr PrevNode() const { return _prev.lock(); }
    Ptr Head() { return PrevNode() ? PrevNode()->Head() : Self(); }
    Ptr Last() { return _next ? _next->Last() : Self(); }

    void AddLast(const Ptr& node) { Link(Last(), node); }

    /// Inserts `node` before the first node whose data satisfies `ranksAfter`, or else last. Gives the head.
    Ptr Join(const Ptr& node, const Predicate& ranksAfter) {
        const Ptr follower = find(ranksAfter);
        Link(follower ? follower->PrevNode() : Last(), node);
        Link(node, follower);
        return node->Head();
    }

    /// Unlinks the first node that holds `data`. Gives the head.
    Ptr Remove(const Item& data) {
        const Ptr found = find(data);
        return found ? found->Remove() : Head();
    }

    /// Unlinks this node. Gives the head of what remains.
    Ptr Remove() {
        const Ptr self = Self();
        const Ptr before = std::exchange(_prev, {}).lock();
        const Ptr after = std::exchange(_next, nullptr);
        Link(before, after);
        return before ? before->Head() : after;
    }

    Ptr find(const Item& data) {
        return data ? find(Predicate([&](const Item& held) { return held == data; })) : nullptr;
    }

    Ptr find(const Predicate& matches) {
        Ptr node = Self();
        while (node && !matches(node->_data)) {
            node = node->_next;
        }
        return node;
    }

    void findDataAll(std::vector<Item>& found, const Predicate& matches) {
        for (const Ptr& node : GetNodes()) {
            if (matches(node->_data)) {
                found.push_back(node->_data);
            }
        }
    }

    void swapData(const Ptr& other) {
        if (other) {
            std::swap(_data, other->_data);
        }
    }

    /// Visits this node and those after it. The callback may unlink the node it is given.
    void Proc(const Engine::Action<const Ptr&>& visit) {
        for (Ptr node = Self(); node;) {
            Ptr following = node->_next;
            visit(node);
            node = std::move(following);
        }
    }

    /// This node and those after it. Unlinking the current node ends the walk.
    Engine::Sequence<Ptr> GetNodes() { return NodesFrom(Self()); }

    static Engine::Sequence<Ptr> NodesFrom(Ptr node) {
        for (; node; node = node->_next) {
            co_yield node;
        }
    }

private:
    static void Link(const Ptr& first, const Ptr& second) {
        if (first) {
            first->_next = second;
        }
        if (second) {
            second->_prev = first;
        }
    }

    Ptr Self() { return this->shared_from_this(); }

    std::weak_ptr<ArrayNode> _prev;
    Ptr _next;
    Item _data;
};

} // namespace Tamsel
