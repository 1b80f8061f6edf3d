/*
 * Makes a value of the caller's type, fills it from the body if there is one, and binds it to the
 * caller's action for a later call, so a parse error surfaces before anything is delivered.
 */
#include "api/client/AnswerReader.h"

#include "engine/codec/Json.h"

namespace Tamsel {

Action<> AnswerReader::Read(std::string_view body) const {
    std::shared_ptr<void> value = _type->make();
    Json::ReadInto(body, *_type, value.get(), Json::Dialect::Shared);
    return Delivering(std::move(value));
}

Action<> AnswerReader::Default() const {
    return Delivering(_type->make());
}

Action<> AnswerReader::Delivering(std::shared_ptr<void> value) const {
    // The closure owns the value, as the action gets only a bare pointer to it.
    return [deliver = _deliver, value] { deliver(value.get()); };
}

} // namespace Tamsel
