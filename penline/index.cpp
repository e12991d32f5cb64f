/*
 * Ends the program on a bad index, after printing the place of the access and the allowed range.
 */
#include "penline/penline.hpp"

#include <iostream>

namespace penline {

void failIndexTest(std::int64_t index, std::int64_t length, std::source_location access) {
    std::cerr << access.file_name() << '(' << access.line() << ':' << access.column() << ") Index "
              << index << " is out of range 0..<" << length << '\n';
    __builtin_trap();
}

} // namespace penline
