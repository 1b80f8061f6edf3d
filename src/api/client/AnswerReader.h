#pragma once

#include "Prelude.h"
#include "engine/reflect/Describe.h"

namespace Tamsel {

/// How an answer of type T arrives: a number, flag or enumeration as itself; a record, list or text as a pointer that
/// is null when the server sent nothing.
template <class T> using Answer = std::conditional_t<std::is_scalar_v<T>, T, std::shared_ptr<T>>;
template <class T> using OnAnswer = Action<Answer<T>>;

/// Turns the body of an answer into the type that its caller wants, and hands it over.
class AnswerReader {
public:
    template <class T> static AnswerReader For(OnAnswer<T> onSucceeded) {
        return {TypeOf<Answer<T>>(), [onSucceeded](void* value) { onSucceeded(*static_cast<Answer<T>*>(value)); }};
    }

    /// The body must be a T, but the caller is not told which.
    template <class T> static AnswerReader Ignoring(Action<> onSucceeded) {
        return {TypeOf<Answer<T>>(), [onSucceeded](void*) { onSucceeded(); }};
    }

    /// Parses the body, or throws CodecError, and gives the call that delivers it.
    Action<> Read(std::string_view body) const;

    /// The call that delivers 0, false or null.
    Action<> Default() const;

private:
    AnswerReader(const TypeInfo& type, Action<void*> deliver) : _type(&type), _deliver(std::move(deliver)) {}

    Action<> Delivering(std::shared_ptr<void> value) const;

    const TypeInfo* _type;
    Action<void*> _deliver;
};

} // namespace Tamsel
