# Language level, warnings and build speed, for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(-pthread -fno-semantic-interposition)
add_link_options(-pthread)

# A designated initialiser may leave members at their defaults.
set(KORVO_WARNINGS -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports an overlap that does not exist in every "literal" + std::string (its bug 105651).
    list(APPEND KORVO_WARNINGS -Wno-restrict)
else()
    # RapidJSON 1.1's iterators predate C++20's reversed comparisons.
    list(APPEND KORVO_WARNINGS -Wno-ambiguous-reversed-operator)
endif()

set(KORVO_SANITIZE "" CACHE STRING "Clang's sanitizers to build with, as -fsanitize takes them")
if(KORVO_SANITIZE)
    add_compile_options(-fsanitize=${KORVO_SANITIZE} -fno-sanitize-recover=all -gline-tables-only -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${KORVO_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
    add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()

find_program(LLD ld.lld)
if(LLD)
    add_link_options(-fuse-ld=lld)
endif()
