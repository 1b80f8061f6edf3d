/*
 * Puts two ciphers behind one text interface: the passphrase cipher leaves Base64 to Protection,
 * while the other adds and removes it here.
 */
#include "framework/encryption/Ciphers.h"

#include "framework/encryption/Base64.h"
#include "framework/encryption/Protection.h"

namespace KestroFW {

std::string AES::Encrypt(std::string_view text) const {
    return Protection::OpenSSLEncrypt(text, _encryptionKey);
}

std::string AES::Decrypt(std::string_view text) const {
    return Protection::OpenSSLDecrypt(text, _encryptionKey);
}

std::string AES256::Encrypt(std::string_view text) const {
    return Base64::FromBytes(_rijndael.EncryptCbc(text, _IVBytes));
}

std::string AES256::Decrypt(std::string_view text) const {
    // Base64 comes off first, so malformed text throws std::invalid_argument before the cipher
    // runs.
    return _rijndael.DecryptCbc(Base64::ConvertToStr(text), _IVBytes);
}

} // namespace KestroFW
