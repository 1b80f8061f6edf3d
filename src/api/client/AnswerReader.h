#pragma once

#include "Prelude.h"
#include "api/client/Answer.h"
#include "engine/reflect/Describe.h"

namespace Tamsel {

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
