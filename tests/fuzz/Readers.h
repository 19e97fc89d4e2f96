#pragma once

#include <map>
#include <string>

namespace fuzz {

/// Gives the bytes to one of the app's readers, and uses what it made of them as the app would.
using Reader = void (*)(const std::string& bytes);

/// By name. They need the app manager and a writable folder.
const std::map<std::string, Reader>& readers();

} // namespace fuzz
