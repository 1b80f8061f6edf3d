/*
 * Tracks objects through a counted block that outlives them. GetLife makes the block on first use,
 * and the object's end nulls its target, which the copies of that Life share.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

Life::Life(const Life& other) noexcept : _block(other._block) {
    if (_block) {
        _block->holders.fetch_add(1, std::memory_order_relaxed);
    }
}

Life& Life::operator=(Life other) noexcept {
    std::swap(_block, other._block);
    return *this;
}

Life::~Life() {
    // The holder that brings the count from 1 to 0 deletes the block, and acq_rel orders the other
    // holders' use before that.
    if (_block && _block->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete _block;
    }
}

Trackable::~Trackable() {
    if (_life._block) {
        _life._block->target = nullptr;
    }
}

const Life& Trackable::GetLife() const {
    if (!_life._block) {
        _life._block = new Life::Block{const_cast<Trackable*>(this)};
    }
    return _life;
}

void Trackable::EndLife() {
    // Going through GetLife makes a block if there is none, so a handle first taken after this
    // reads null too.
    GetLife()._block->target = nullptr;
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void ThrowNullReference(const std::type_info& pointerType, bool expired) {
    std::string name = TypeName(pointerType);
    // The type passed is a pointer, so its readable name ends in '*', which is dropped.
    name.pop_back();
    throw NullReference((expired ? "used a destroyed " : "used a null reference to ") + name);
}

} // namespace Engine
