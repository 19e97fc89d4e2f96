#pragma once

#include <cstdlib>
#include <vector>

namespace VLCollections {

/// One of the elements, of which there must be at least one.
template <typename T>
const T& select_random(const std::vector<T>& elements) {
    return elements[static_cast<std::size_t>(lrand48()) % elements.size()];
}

} // namespace VLCollections
