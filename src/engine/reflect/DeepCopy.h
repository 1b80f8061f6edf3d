#pragma once

#include "engine/reflect/Describe.h"

#include <unordered_map>

namespace Engine {

/// Originals and their copies. A reference to an original becomes one to its copy; any other is kept.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// Copies what is described of a value, sharing nothing with it but assets and referenced objects.
void CopyValue(const TypeInfo& type, const void* from, void* to, const CopyMap& copies = {});

template <class T> T DeepCopy(const T& original) {
    T copy{};
    CopyValue(TypeOf<T>(), &original, &copy);
    return copy;
}

} // namespace Engine
