#pragma once

#include <array>
#include <string>
#include <vector>

/// AES-256-CBC with PKCS#7 padding, under the key and vector that were supplied to the build.
class VLCrypto {
public:
    using Bytes = std::vector<unsigned char>;

    static constexpr int BlockSize = 16;
    static const std::array<unsigned char, 32> key;
    static const std::array<unsigned char, BlockSize> inputVector;

    VLCrypto() = delete;

    /// The result's length, or -1. `output` needs room for `length` + `BlockSize` bytes.
    static int encrypt(const unsigned char* input, int length, unsigned char* output);
    /// As `encrypt`; a zero byte follows the result.
    static int decrypt(const unsigned char* input, int length, unsigned char* output);

    /// On failure `output` stays as it was.
    static bool encrypt(const Bytes& input, Bytes& output);
    static bool decrypt(const Bytes& input, Bytes& output);
    /// An empty input fails. On failure `output` stays as it was.
    static bool encrypt(const std::string& input, std::string& output);
    /// On failure `output` is emptied.
    static bool decrypt(const std::string& input, std::string& output);
};
