# Everything comes from Debian packages; scripts/packages.txt lists them.

find_package(PkgConfig REQUIRED)
pkg_check_modules(Window REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 freetype2 fontconfig)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Tls REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(Minizip REQUIRED IMPORTED_TARGET minizip zlib)
pkg_check_modules(Pugixml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(SoundTouch REQUIRED IMPORTED_TARGET soundtouch)
pkg_check_modules(Codecs REQUIRED IMPORTED_TARGET flac vorbisfile vorbisenc vorbis ogg zlib)
pkg_check_modules(Mpg123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(Alsa REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(Pulse REQUIRED IMPORTED_TARGET libpulse)
pkg_check_modules(PulseSimple REQUIRED IMPORTED_TARGET libpulse-simple)
pkg_check_modules(PipeWire REQUIRED IMPORTED_TARGET libpipewire-0.3)
pkg_check_modules(XTest REQUIRED IMPORTED_TARGET x11 xtst)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(FluidSynth REQUIRED IMPORTED_TARGET fluidsynth)

file(GLOB debianJdk /usr/lib/jvm/java-17-openjdk-*)
set(KORVO_JDK "${debianJdk}" CACHE PATH "The JDK that the Java side is compiled with and runs on")
if(NOT EXISTS "${KORVO_JDK}/include/jni.h")
    message(FATAL_ERROR "No JDK at '${KORVO_JDK}'. Install openjdk-17-jdk-headless, or set KORVO_JDK.")
endif()
add_library(Jni INTERFACE IMPORTED)
target_include_directories(Jni INTERFACE "${KORVO_JDK}/include" "${KORVO_JDK}/include/linux")

# JUCE's modules are source code: compile them once, and let everybody else see only their headers.
find_package(JUCE CONFIG REQUIRED)
add_library(korvo_juce OBJECT)
target_link_libraries(korvo_juce PRIVATE juce::juce_audio_devices juce::juce_audio_formats PkgConfig::Codecs)
target_compile_options(korvo_juce PRIVATE -O2 -w -DJUCE_JACK_CLIENT_NAME="Korvo")
if(KORVO_SANITIZE)
    # What JUCE does with our memory and threads is checked; its own arithmetic is not ours to mend.
    target_compile_options(korvo_juce PRIVATE -O1 -fno-sanitize=undefined)
endif()
target_compile_definitions(korvo_juce PRIVATE
    JUCE_STANDALONE_APPLICATION=0 JUCE_USE_CURL=0 JUCE_USE_MP3AUDIOFORMAT=0 JUCE_ALSA=1 JUCE_JACK=1)

add_library(Juce INTERFACE IMPORTED)
target_compile_definitions(Juce INTERFACE $<TARGET_PROPERTY:korvo_juce,COMPILE_DEFINITIONS>)
target_include_directories(Juce INTERFACE $<TARGET_PROPERTY:korvo_juce,INCLUDE_DIRECTORIES>)
