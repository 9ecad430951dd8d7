# An installed tree, first start: install into a fresh prefix, start the installed Tarnwick
# offscreen with an empty home, and see the Options dialog come before the main window, its
# OK write tarnwick.ini into the per-user folder, and nothing written beside the program.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
                OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(file bin/tarnwick bin/marrowfen share/tarnwick/tarnwick.txt
        share/tarnwick/demo/sr3/vesna_kroll.sr3 share/applications/net.tarnwick.Tarnwick.desktop
        share/metainfo/net.tarnwick.Tarnwick.metainfo.xml
        share/icons/hicolor/scalable/apps/net.tarnwick.Tarnwick.svg)
    if(NOT EXISTS ${WORK}/prefix/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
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
if(EXISTS ${WORK}/prefix/bin/tarnwick.ini)
    message(FATAL_ERROR "a settings file was written beside the installed program")
endif()
file(REMOVE_RECURSE ${WORK})
