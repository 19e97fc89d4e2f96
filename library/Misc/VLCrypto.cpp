/*
 * Encrypts and decrypts through OpenSSL's EVP interface. The public overloads for raw buffers,
 * byte vectors and strings all end in one `run` that drives the cipher; the containers pass
 * through a template that sizes a buffer and trims it to the real length.
 */
#include "Misc/VLCrypto.h"

#include "UserDataKey.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace {

// The order matters: the value is passed to OpenSSL as its flag, where 0 decrypts and 1 encrypts.
enum class Direction { Decrypt, Encrypt };

int run(Direction direction, const unsigned char* input, int length, unsigned char* output) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int body = 0;
    int tail = 0;
    // Stops at the first failing step. Encrypting 20 bytes, the update writes 16 and the final
    // step another 16 after them, 32 in all; decrypting those gives back 16 + 4.
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, VLCrypto::key.data(),
                                        VLCrypto::inputVector.data(), static_cast<int>(direction)) == 1 &&
                      EVP_CipherUpdate(context.get(), output, &body, input, length) == 1 &&
                      EVP_CipherFinal_ex(context.get(), output + body, &tail) == 1;
    return done ? body + tail : -1;
}

template <typename Buffer>
bool run(Direction direction, const Buffer& input, Buffer& output) {
    // Keeps both the length and the padded size within `int`, which the cipher calls take.
    if (input.size() > INT_MAX - VLCrypto::BlockSize)
        return false;
    // Working in a separate buffer leaves `output` untouched on failure and lets it be the same
    // object as `input`.
    Buffer result(input.size() + VLCrypto::BlockSize, 0);
    const int length = run(direction, reinterpret_cast<const unsigned char*>(input.data()),
                           static_cast<int>(input.size()), reinterpret_cast<unsigned char*>(result.data()));
    if (length < 0)
        return false;
    result.resize(static_cast<std::size_t>(length));
    output = std::move(result);
    return true;
}

} // namespace

const std::array<unsigned char, 32> VLCrypto::key{KORVO_USER_DATA_KEY};
const std::array<unsigned char, VLCrypto::BlockSize> VLCrypto::inputVector{KORVO_USER_DATA_IV};

int VLCrypto::encrypt(const unsigned char* input, int length, unsigned char* output) {
    return run(Direction::Encrypt, input, length, output);
}

int VLCrypto::decrypt(const unsigned char* input, int length, unsigned char* output) {
    const int result = run(Direction::Decrypt, input, length, output);
    // There is room for the zero, since removing the padding makes the result shorter than the
    // input.
    if (result >= 0)
        output[result] = 0;
    return result;
}

bool VLCrypto::encrypt(const Bytes& input, Bytes& output) {
    return run(Direction::Encrypt, input, output);
}

bool VLCrypto::decrypt(const Bytes& input, Bytes& output) {
    return run(Direction::Decrypt, input, output);
}

bool VLCrypto::encrypt(const std::string& input, std::string& output) {
    // Without this test an empty text would succeed and give one block of padding.
    return !input.empty() && run(Direction::Encrypt, input, output);
}

bool VLCrypto::decrypt(const std::string& input, std::string& output) {
    const bool done = run(Direction::Decrypt, input, output);
    if (!done)
        output.clear();
    return done;
}
