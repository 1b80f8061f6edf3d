#include "engine/assets/Archive.h"

#include "engine/assets/PackedBytes.h"

#include <span>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace Engine {
namespace {

constexpr std::string_view Signature = "Tamsel archive 1";
constexpr size_t CrcChunkSize = 1 << 20;

/// A file's bytes, in memory for as long as this lives. Empty when the file cannot be read.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& file) {
        const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) {
            return;
        }
        struct stat status{};
        if (fstat(descriptor, &status) == 0) {
            void* start = mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, descriptor, 0);
            if (start != MAP_FAILED) {
                _bytes = {static_cast<char*>(start), static_cast<size_t>(status.st_size)};
            }
        }
        close(descriptor);
    }

    ~MappedFile() {
        if (!_bytes.empty()) {
            munmap(_bytes.data(), _bytes.size());
        }
    }

    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view Bytes() const { return {_bytes.data(), _bytes.size()}; }

    /// Gives each stretch back once it is read, so that checking a large file takes little memory.
    uint32_t Crc() const {
        uint32_t crc = 0;
        for (size_t offset = 0; offset < _bytes.size(); offset += CrcChunkSize) {
            const std::string_view chunk = Bytes().substr(offset, CrcChunkSize);
            crc = Archive::Crc(chunk, crc);
            madvise(_bytes.data() + offset, chunk.size(), MADV_DONTNEED);
        }
        return crc;
    }

private:
    std::span<char> _bytes;
};

} // namespace

std::shared_ptr<const Archive> Archive::Open(const std::filesystem::path& file, std::optional<uint32_t> crc) {
    const auto mapped = std::make_shared<const MappedFile>(file);
    return crc && mapped->Crc() != *crc ? nullptr : Parse(mapped, mapped->Bytes());
}

std::shared_ptr<const Archive> Archive::FromBytes(std::string bytes) {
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
            archive->_entries.push_back({reader.Text(), reader.Text(), reader.Plain<Encoding>(), reader.Text()});
        }
        return archive;
    } catch (const PackedDataError&) {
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
