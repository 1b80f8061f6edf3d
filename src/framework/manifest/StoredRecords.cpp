/*
 * Turns the facade's file access into calls that do not throw on a disk error: std::system_error
 * is logged and becomes an empty text or false. Other exceptions still pass.
 */
#include "framework/manifest/StoredRecords.h"

#include "framework/Orvane.h"

namespace KestroFW::StoredRecords {

std::string Load(std::string_view domain, std::string_view fileName) {
    try {
        return Orvane::Persist_Load(domain, fileName);
    } catch (const std::system_error& error) {
        Log::Warning("a file of {} cannot be read: {}", domain, error.what());
        // Callers cannot tell this from an empty file.
        return {};
    }
}

bool Store(std::string_view domain, std::string_view fileName, std::string_view text) {
    try {
        return Orvane::Persist_Update(domain, fileName, text);
    } catch (const std::system_error& error) {
        Log::Warning("a file of {} cannot be written: {}", domain, error.what());
        return false;
    }
}

} // namespace KestroFW::StoredRecords
