#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The container of packed assets, whether shipped or downloaded as a bundle. Usable from any thread.
class Archive {
public:
    enum class Encoding : uint8_t {
        Fields, ///< The described fields of one object.
        Nodes,  ///< A template or a scene.
        Raw,    ///< For the type's AssetDecoder.
    };

    struct Entry {
        std::string_view path;

        /// The qualified name of the asset's class.
        std::string_view type;
        Encoding encoding = Encoding::Fields;
        std::string_view bytes;
    };

    /// Maps a file into memory. Null when it is missing or no archive, or when it does not have the given CRC.
    static std::shared_ptr<const Archive> Open(const std::filesystem::path& file, std::optional<uint32_t> crc = {});

    /// Null when the bytes are no archive.
    static std::shared_ptr<const Archive> FromBytes(std::string bytes);

    static std::string Write(const std::vector<Entry>& entries);
    static uint32_t Crc(std::string_view bytes, uint32_t crcSoFar = 0);

    const std::vector<Entry>& Entries() const { return _entries; }

private:
    static std::shared_ptr<const Archive> Parse(std::shared_ptr<const void> storage, std::string_view bytes);

    std::shared_ptr<const void> _storage;
    std::vector<Entry> _entries;
};

} // namespace Engine
