# The app's package is the folder share/korvo, beside the program in the build folder and one level up from it once
# installed. Hand-written assets are linked into it, so an edit shows at the next start without a build.

set(KORVO_SHARE_DIR "${PROJECT_BINARY_DIR}/share/korvo")
set(KORVO_ASSET_DIR "${KORVO_SHARE_DIR}/assets")
file(MAKE_DIRECTORY "${KORVO_ASSET_DIR}/fonts")

foreach(folder config fairy localization velmolib)
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets/${folder}" "${KORVO_ASSET_DIR}/${folder}" SYMBOLIC)
    install(DIRECTORY "assets/${folder}" DESTINATION share/korvo/assets)
endforeach()

function(korvo_font name source)
    set(source "/usr/share/fonts/${source}")
    if(NOT EXISTS "${source}")
        message(FATAL_ERROR "The font ${source} is missing. scripts/packages.txt lists the packages to install.")
    endif()
    file(CREATE_LINK "${source}" "${KORVO_ASSET_DIR}/fonts/${name}" SYMBOLIC)
    install(FILES "${source}" DESTINATION share/korvo/assets/fonts RENAME "${name}")
endfunction()

foreach(weight Regular Semibold Bold ExtraBold)
    korvo_font(OpenSans-${weight}.ttf truetype/open-sans/OpenSans-${weight}.ttf)
endforeach()
korvo_font(BebasNeue.otf opentype/bebas-neue/BebasNeue-Bold.otf)
korvo_font(MaterialIcons.ttf truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf)

# The UI layer finds icons by name in a table of "name code" lines, made from the one that comes with the font.
file(STRINGS /usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss icons REGEX "^\t\"[a-z0-9_]+\": ")
list(TRANSFORM icons REPLACE "^\t\"([a-z0-9_]+)\": ([0-9a-f]+),?$" "\\1 \\2")
list(JOIN icons "\n" icons)
file(CONFIGURE OUTPUT "${KORVO_ASSET_DIR}/fonts/MaterialIcons.names" CONTENT "${icons}\n")
install(FILES "${KORVO_ASSET_DIR}/fonts/MaterialIcons.names" DESTINATION share/korvo/assets/fonts)
