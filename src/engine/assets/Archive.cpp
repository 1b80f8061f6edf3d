/*
 * Writes entries into one run of bytes and reads them back. Write and Parse have to agree on the
 * order: signature, count, then path, type, encoding and bytes of each entry. The entries are
 * views into the storage that the archive holds, so they must not outlive it.
 */
#include "engine/assets/Archive.h"

#include "engine/assets/PackedBytes.h"
#include "engine/core/MappedFile.h"

#include <zlib.h>

namespace Engine {
namespace {

constexpr std::string_view Signature = "Tamsel archive 1";
constexpr size_t CrcChunkSize = 1 << 20;

/// Gives each stretch back once it is read, so that checking a large file takes little memory.
uint32_t CrcOf(const MappedFile& file) {
    uint32_t crc = 0;
    const std::string_view bytes = file.Bytes();
    for (size_t offset = 0; offset < bytes.size(); offset += CrcChunkSize) {
        const std::string_view chunk = bytes.substr(offset, CrcChunkSize);
        // Each stretch continues from the previous result, which gives the same value as one pass
        // over the whole file.
        crc = Archive::Crc(chunk, crc);
        file.Release(chunk);
    }
    return crc;
}

} // namespace

std::shared_ptr<const Archive> Archive::Open(const std::filesystem::path& file, std::optional<uint32_t> crc) {
    const auto mapped = std::make_shared<const MappedFile>(file);
    return crc && CrcOf(*mapped) != *crc ? nullptr : Parse(mapped, mapped->Bytes());
}

std::shared_ptr<const Archive> Archive::FromBytes(std::string bytes) {
    // The string gets its final place before views into it are taken; moving a short string
    // afterwards could move its characters.
    const auto storage = std::make_shared<const std::string>(std::move(bytes));
    return Parse(storage, *storage);
}

std::shared_ptr<const Archive> Archive::Parse(std::shared_ptr<const void> storage, std::string_view bytes) {
    try {
        PackedReader reader(bytes);
        if (reader.Text() != Signature) {
            return nullptr;
        }
        const auto archive = std::make_shared<Archive>();
        archive->_storage = std::move(storage);
        for (size_t count = reader.Count(); count > 0; --count) {
            // Braces guarantee evaluation from left to right, which these reads rely on.
            archive->_entries.push_back({reader.Text(), reader.Text(), reader.Plain<Encoding>(), reader.Text()});
        }
        return archive;
    } catch (const PackedDataError&) {
        // Data that ends too early or is malformed gives no archive, not a partial one.
        return nullptr;
    }
}

std::string Archive::Write(const std::vector<Entry>& entries) {
    PackedWriter writer;
    writer.Text(Signature);
    writer.Number(entries.size());
    for (const Entry& entry : entries) {
        writer.Text(entry.path);
        writer.Text(entry.type);
        writer.Plain(entry.encoding);
        writer.Text(entry.bytes);
    }
    return writer.Take();
}

uint32_t Archive::Crc(std::string_view bytes, uint32_t crcSoFar) {
    return crc32_z(crcSoFar, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

} // namespace Engine
