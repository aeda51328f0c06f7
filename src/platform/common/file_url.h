// file_url.h -- the file:// address of a document, for the backends that open
// documents by address (the desktop's opener on Linux).
#pragma once

#include <string>

// file:// followed by the absolute path with every byte outside the
// unreserved characters and the slashes percent-encoded (RFC 3986), so a
// folder named "My Games #2" or "100% done?" still names itself and not a
// fragment or a query.
std::string fileUrl(const std::string& absolutePath);
