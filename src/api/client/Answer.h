#pragma once

#include "Prelude.h"

#include <memory>
#include <type_traits>

namespace Tamsel {

/// How an answer of type T arrives: a number, flag or enumeration as itself; a record, list or text as a pointer that
/// is null when the server sent nothing.
template <class T> using Answer = std::conditional_t<std::is_scalar_v<T>, T, std::shared_ptr<T>>;
template <class T> using OnAnswer = Action<Answer<T>>;

} // namespace Tamsel
