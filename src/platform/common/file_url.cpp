// file_url.cpp -- percent-encoded file:// addresses.
#include "platform/common/file_url.h"

namespace {
bool keptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}
}  // namespace

std::string fileUrl(const std::string& absolutePath) {
    static const char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // Bytes are read as unsigned so that one above 127, as in UTF-8 text, cannot make the shift
    // below give a negative index into hex.
    for (unsigned char c : absolutePath) {
        if (keptAsIs(c)) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            // High digit first: a space, 0x20, becomes %20.
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}
