# What a Linux desktop needs to list the installed program: a desktop entry, its icon and its AppStream metainfo.
# They are the install component "desktop"; the build folder needs none of them. The PNG icons are the SVG one drawn
# at each size, with `rsvg-convert -w N -h N`.

set(KORVO_APP_ID com.velmostudios.korvo)
set(desktop_sources "${PROJECT_SOURCE_DIR}/host/desktop")
set(desktop_build "${PROJECT_BINARY_DIR}/desktop")

# The entry names the program by its installed path, which is known only once the prefix is.
install(CODE "
    set(KORVO_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/bin/korvo\")
    configure_file(\"${desktop_sources}/${KORVO_APP_ID}.desktop.in\" \"${desktop_build}/${KORVO_APP_ID}.desktop\" @ONLY)
" COMPONENT desktop)
install(FILES "${desktop_build}/${KORVO_APP_ID}.desktop" DESTINATION share/applications COMPONENT desktop)

configure_file("${desktop_sources}/${KORVO_APP_ID}.metainfo.xml.in" "${desktop_build}/${KORVO_APP_ID}.metainfo.xml"
    @ONLY)
install(FILES "${desktop_build}/${KORVO_APP_ID}.metainfo.xml" DESTINATION share/metainfo COMPONENT desktop)

install(FILES "${desktop_sources}/${KORVO_APP_ID}.svg" DESTINATION share/icons/hicolor/scalable/apps
    COMPONENT desktop)
foreach(size 48 64 128 256)
    install(FILES "${desktop_sources}/${KORVO_APP_ID}-${size}.png" DESTINATION share/icons/hicolor/${size}x${size}/apps
        RENAME "${KORVO_APP_ID}.png" COMPONENT desktop)
endforeach()
