# An installed tree, first start: install into a fresh prefix, start the installed Tarnwick
# offscreen with an empty home, and see the Options dialog come before the main window, offer
# the demo desk copied into the user's data folder, its OK write tarnwick.ini naming that copy
# into the per-user folder without a single message box, and nothing written beside the
# program.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
                OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(file bin/tarnwick bin/marrowfen share/tarnwick/tarnwick.txt share/tarnwick/guide/guide.html
        share/tarnwick/guide/pictures/options.png
        share/tarnwick/demo/sr3/vesna_kroll.sr3 share/applications/net.tarnwick.Tarnwick.desktop
        share/metainfo/net.tarnwick.Tarnwick.metainfo.xml
        share/icons/hicolor/scalable/apps/net.tarnwick.Tarnwick.svg
        share/mime/packages/net.tarnwick.Tarnwick.xml
        share/icons/hicolor/scalable/mimetypes/application-x-tarnwick-fight.svg)
    if(NOT EXISTS ${WORK}/prefix/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
# The installed MIME file declares the types the installed desktop entries name.
execute_process(COMMAND ${CHECK_MIME} ${WORK}/prefix/share/mime/packages/net.tarnwick.Tarnwick.xml
                        ${WORK}/prefix/share/applications
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the installed MIME file: ${out} ${err}")
endif()
file(MAKE_DIRECTORY ${WORK}/home)
set(ENV{HOME} ${WORK}/home)
unset(ENV{XDG_CONFIG_HOME})
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{LD_PRELOAD} ${PROBE})
set(ENV{TARNWICK_PROBE_REPORT} ${WORK}/report.txt)
set(ENV{ASAN_OPTIONS} "detect_leaks=0:verify_asan_link_order=0")
execute_process(COMMAND ${WORK}/prefix/bin/tarnwick WORKING_DIRECTORY ${WORK}/home
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
file(READ ${WORK}/report.txt report)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "tarnwick exited with ${rc}: ${report} ${err}")
endif()
string(FIND "${report}" "frmOptions:" options)
string(FIND "${report}" "frmMain: Tarnwick" main)
if(options EQUAL -1 OR main EQUAL -1 OR NOT options LESS main)
    message(FATAL_ERROR "first start did not show Options before the main window:\n${report}")
endif()
if(NOT EXISTS ${WORK}/home/.config/tarnwick/tarnwick.ini)
    message(FATAL_ERROR "OK wrote no per-user tarnwick.ini:\n${report}")
endif()
string(FIND "${report}" "message:" message)
if(NOT message EQUAL -1)
    message(FATAL_ERROR "the first start showed a message box:\n${report}")
endif()
set(demo ${WORK}/home/.local/share/Tarnwick/demo)
foreach(file sr3/vesna_kroll.sr3 data/gear.dat data/info.dat)
    if(NOT EXISTS ${demo}/${file})
        message(FATAL_ERROR "the demo desk was not copied into the user's folder: ${file}")
    endif()
endforeach()
file(READ ${WORK}/home/.config/tarnwick/tarnwick.ini ini)
string(FIND "${ini}" "SR3Dir=${demo}/sr3" named_sr3)
string(FIND "${ini}" "DatDir=${demo}/data" named_data)
if(named_sr3 EQUAL -1 OR named_data EQUAL -1)
    message(FATAL_ERROR "tarnwick.ini does not name the demo desk's copy:\n${ini}")
endif()
if(EXISTS ${WORK}/prefix/bin/tarnwick.ini)
    message(FATAL_ERROR "a settings file was written beside the installed program")
endif()
file(REMOVE_RECURSE ${WORK})
