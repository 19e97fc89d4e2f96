# A layer sees its own headers and those of the layers it is linked to, so an include that points up does not compile.

set(KORVO_COMMON_HEADERS
    <algorithm> <array> <atomic> <cmath> <filesystem> <functional> <map> <memory> <mutex> <optional> <set> <string>
    <thread> <unordered_map> <vector> <rapidjson/document.h>)

# Sets `variable` to the C++ sources below `folder`.
function(korvo_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    if(NOT sources)
        set(sources "${CMAKE_CURRENT_BINARY_DIR}/${variable}-empty.cpp")
        if(NOT EXISTS "${sources}")
            file(TOUCH "${sources}")
        endif()
    endif()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Gives a target of ours the project's warnings and the precompiled common headers.
function(korvo_own target)
    target_compile_options(${target} PRIVATE ${KORVO_WARNINGS})
    target_precompile_headers(${target} PRIVATE ${KORVO_COMMON_HEADERS} ${ARGN})
endfunction()

# korvo_layer(name folder [PUBLIC ...] [PRIVATE ...]): the sources of `folder`, linked as given.
# Its public headers are in `folder`/include where that exists, and beside the sources otherwise.
function(korvo_layer name folder)
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    korvo_sources(${name}_sources "${folder}")
    add_library(${name} OBJECT ${${name}_sources})
    if(folder MATCHES "/platform/[a-z]+/?$")
        target_include_directories(${name} PUBLIC "${folder}/include" PRIVATE "${folder}/src")
    else()
        target_include_directories(${name} PUBLIC "${folder}")
    endif()
    target_link_libraries(${name} ${ARGN})
    korvo_own(${name})
endfunction()

# korvo_core_library(name OUTPUT_NAME file LAYERS ...): one shared library out of the layers.
function(korvo_core_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" OUTPUT_NAME LAYERS)
    add_library(${name} SHARED)
    target_link_libraries(${name} PRIVATE ${arg_LAYERS})
    target_link_options(${name} PRIVATE LINKER:-Bsymbolic-functions)
    # A sanitizer's own functions are in the program, not in the library.
    if(NOT KORVO_SANITIZE)
        target_link_options(${name} PRIVATE LINKER:--no-undefined)
    endif()
    foreach(layer IN LISTS arg_LAYERS)
        target_include_directories(${name} INTERFACE $<TARGET_PROPERTY:${layer},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${arg_OUTPUT_NAME})
    install(TARGETS ${name} LIBRARY DESTINATION lib/korvo)
endfunction()
