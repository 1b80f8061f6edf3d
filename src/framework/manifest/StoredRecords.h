#pragma once

#include "Prelude.h"
#include "engine/codec/Json.h"
#include "engine/format/Strings.h"

/// The JSON in which manifests and lists both travel and are stored.
namespace KestroFW::StoredRecords {

template <class T> std::string Write(const T& record) {
    return Json::Write(record, Json::Dialect::Plain);
}

/// Null for a text that is empty or cannot be read.
template <class T> std::shared_ptr<T> TryRead(std::string_view text) {
    try {
        return Strings::IsBlank(text) ? nullptr : std::make_shared<T>(Json::Read<T>(text, Json::Dialect::Plain));
    } catch (const CodecError& error) {
        Log::Warning("a {} cannot be read: {}", TypeOf<T>().name, error.what());
        return nullptr;
    }
}

// The facade's files, with a failure of the disk as an outcome rather than an exception.
std::string Load(std::string_view domain, std::string_view fileName);
bool Store(std::string_view domain, std::string_view fileName, std::string_view text);

} // namespace KestroFW::StoredRecords
