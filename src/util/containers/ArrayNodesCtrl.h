/*
 * Keeps _head on the first node of a chain and passes the work to that chain. Join and Remove can
 * change which node comes first, so the head they return is stored each time. A null head is the
 * empty list, which the methods check before they delegate.
 */
#pragma once

#include "util/containers/ArrayNode.h"

namespace Tamsel {

/// A list of shared objects with an ordered insert and removal during a walk; it holds the head of an ArrayNode chain.
template <class T> class ArrayNodesCtrl {
public:
    using NodePtr = typename ArrayNode<T>::Ptr;
    using Item = typename ArrayNode<T>::Item;
    using Predicate = typename ArrayNode<T>::Predicate;

    // Walks the whole chain and collects it in a vector, so the cost grows with the length.
    int Count() const { return static_cast<int>(GetNodes().ToVector().size()); }
    NodePtr GetLast() const { return _head ? _head->Last() : nullptr; }

    NodePtr Add(Item data) {
        const auto node = std::make_shared<ArrayNode<T>>(std::move(data));
        // No node satisfies this predicate, so the new one goes last.
        Join(node, [](const Item&) { return false; });
        return node;
    }

    // The node must not be null or linked elsewhere. Joining 20 to 10, 30 with "held > 20" puts it
    // before 30.
    void Join(const NodePtr& node, const Predicate& ranksAfter) {
        _head = _head ? _head->Join(node, ranksAfter) : node;
    }
    void Join(const Item& data, const Predicate& ranksAfter) { Join(std::make_shared<ArrayNode<T>>(data), ranksAfter); }

    // Removes the first match only; null or unknown data finds no node and changes nothing.
    void Remove(const Item& data) { Remove(find(data)); }

    /// Ignores a node of another list.
    void Remove(const NodePtr& node) {
        // A node that was already removed is its own head, so removing it again is ignored while
        // others remain.
        if (node && node->Head() == _head) {
            _head = node->Remove();
        }
    }

    void Proc(const Engine::Action<const NodePtr&>& visit) const {
        if (_head) {
            _head->Proc(visit);
        }
    }

    NodePtr find(const Item& data) const { return _head ? _head->find(data) : nullptr; }
    NodePtr find(const Predicate& matches) const { return _head ? _head->find(matches) : nullptr; }

    void findDataAll(std::vector<Item>& found, const Predicate& matches) const {
        if (_head) {
            _head->findDataAll(found, matches);
        }
    }

    // The walk takes its start node by value and so keeps the chain from there alive.
    Engine::Sequence<NodePtr> GetNodes() const { return ArrayNode<T>::NodesFrom(_head); }

    Engine::Sequence<Item> Items() const {
        for (const NodePtr& node : GetNodes()) {
            co_yield node->Data();
        }
    }

private:
    NodePtr _head;
};

} // namespace Tamsel
