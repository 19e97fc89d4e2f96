#pragma once

#include <cstdint>

/// The most bytes that the app takes in one reply or download of each kind. A transfer that grows past its kind's
/// limit is stopped and fails, so a hostile or broken server cannot fill the memory or the disk.
struct VLTransferLimits {
    static constexpr std::int64_t MiB = std::int64_t{1} << 20;

    /// The catalogue of kits that the service sends.
    static constexpr std::int64_t Catalogue = 32 * MiB;
    /// Any other reply of a web API.
    static constexpr std::int64_t Reply = 8 * MiB;
    /// The archive of a kit's sounds, which unpacks to no more than this either.
    static constexpr std::int64_t KitArchive = 64 * MiB;
    /// A remote image, such as a cover.
    static constexpr std::int64_t Image = 16 * MiB;
    /// A sound played from the service, such as a preview.
    static constexpr std::int64_t Sound = 32 * MiB;
    /// A JSON file, such as a kit's lessons or tutorial.
    static constexpr std::int64_t Document = 16 * MiB;
};
