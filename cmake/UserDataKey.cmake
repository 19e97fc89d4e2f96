# The user-data file is encrypted under a key and a vector that are not in the repository. They come from a file of two
# lines of hexadecimal digits, which the scripts make once in the user's config folder.

if(NOT "$ENV{XDG_CONFIG_HOME}" STREQUAL "")
    set(config_home "$ENV{XDG_CONFIG_HOME}")
else()
    set(config_home "$ENV{HOME}/.config")
endif()
set(KORVO_KEY_FILE "${config_home}/korvo/user-data.key" CACHE FILEPATH "The user-data key, then the vector")

if(NOT EXISTS "${KORVO_KEY_FILE}")
    message(FATAL_ERROR "There is no key file at ${KORVO_KEY_FILE}. Run scripts/setup once, or set KORVO_KEY_FILE.")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${KORVO_KEY_FILE}")

file(STRINGS "${KORVO_KEY_FILE}" pair)
string(REPEAT "[0-9a-fA-F]" 32 sixteen_bytes)
if(NOT "${pair}" MATCHES "^${sixteen_bytes}${sixteen_bytes};${sixteen_bytes}$")
    message(FATAL_ERROR "${KORVO_KEY_FILE} must hold a line of 64 hexadecimal digits and a line of 32.")
endif()
list(TRANSFORM pair REPLACE "(..)" "0x\\1,")
list(POP_FRONT pair key vector)

set(KORVO_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
file(CONFIGURE OUTPUT "${KORVO_GENERATED_DIR}/UserDataKey.h"
    CONTENT "#pragma once\n#define KORVO_USER_DATA_KEY ${key}\n#define KORVO_USER_DATA_IV ${vector}\n")
