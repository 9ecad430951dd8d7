# Install rules: the two programs, their desktop entries, icons and AppStream metainfo, the
# Information text and the demo desk, under any prefix. The programs find their own files in
# share/tarnwick beside their bin folder (core/program_start.h), so the layout below is fixed
# relative to the prefix.
include(GNUInstallDirs)
set(TARNWICK_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/tarnwick)
set(TARNWICK_APP_IDS net.tarnwick.Tarnwick net.tarnwick.Marrowfen)
set(TARNWICK_ICON_SIZES 16 22 24 32 48 64 128 256 512)

install(TARGETS tarnwick marrowfen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The network board's library, opened by the program at the board's first Start
# (desk/net_board_window.cpp finds it there from the program's folder).
install(TARGETS tarnwick_netboard LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tarnwick)
install(FILES ${PROJECT_SOURCE_DIR}/examples/tarnwick.txt DESTINATION ${TARNWICK_SHARE_DIR})
# The demo desk: the characters, creatures and data files of examples/.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/sr3 ${PROJECT_SOURCE_DIR}/examples/data
        DESTINATION ${TARNWICK_SHARE_DIR}/demo)

foreach(id ${TARNWICK_APP_IDS})
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/${id}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/${id}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/${id}.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endforeach()

# The file types the file manager opens with the programs, and their icons.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/net.tarnwick.Tarnwick.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME net.tarnwick.Tarnwick.xml)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/packaging/icons/mimetypes
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable)

# The PNG sizes, rendered at build time from the one SVG of each program.
find_package(Qt6 QUIET COMPONENTS Svg)
if(TARGET Qt6::Svg)
    add_executable(tarnwick_render_icons ${PROJECT_SOURCE_DIR}/packaging/render_icons.cpp)
    target_link_libraries(tarnwick_render_icons PRIVATE Qt6::Gui Qt6::Svg)
    set(icon_outputs)
    set(icon_root ${PROJECT_BINARY_DIR}/icons)
    foreach(id ${TARNWICK_APP_IDS})
        set(outputs)
        foreach(size ${TARNWICK_ICON_SIZES})
            list(APPEND outputs ${icon_root}/${size}x${size}/apps/${id}.png)
        endforeach()
        add_custom_command(OUTPUT ${outputs}
            COMMAND tarnwick_render_icons ${PROJECT_SOURCE_DIR}/packaging/icons/${id}.svg
                    ${icon_root} ${id} ${TARNWICK_ICON_SIZES}
            DEPENDS tarnwick_render_icons ${PROJECT_SOURCE_DIR}/packaging/icons/${id}.svg
            COMMENT "Rendering the ${id} icons")
        list(APPEND icon_outputs ${outputs})
    endforeach()
    add_custom_target(tarnwick_icons ALL DEPENDS ${icon_outputs})
    foreach(size ${TARNWICK_ICON_SIZES})
        install(DIRECTORY ${icon_root}/${size}x${size}
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    endforeach()
else()
    message(WARNING "Qt6 Svg not found: only the scalable icons are installed (apt-get install qt6-svg-dev)")
endif()

# The manual pages, compressed as Debian installs them.
foreach(page tarnwick marrowfen)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/man/${page}.1.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
        COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/man/${page}.1 > ${PROJECT_BINARY_DIR}/man/${page}.1.gz
        DEPENDS ${PROJECT_SOURCE_DIR}/packaging/man/${page}.1)
    list(APPEND man_pages ${PROJECT_BINARY_DIR}/man/${page}.1.gz)
endforeach()
add_custom_target(tarnwick_man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
