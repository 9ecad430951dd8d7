# --help and --version answer on standard output and exit 0 before any window: the platform
# plugin named here does not exist, so a program that opened a window would fail instead.
set(ENV{QT_QPA_PLATFORM} no-such-platform)
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT help MATCHES "^Usage: ${COMMAND} \\[SETTINGS-FILE\\]\n")
    message(FATAL_ERROR "--help: exit ${rc}, output '${help}' '${err}'")
endif()
execute_process(COMMAND ${PROGRAM} --version OUTPUT_VARIABLE version RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT version STREQUAL "${TITLE} 1.0.6\n")
    message(FATAL_ERROR "--version: exit ${rc}, output '${version}'")
endif()
# Any other argument is the settings file's path: the program goes on to open its window,
# which this platform cannot, so it fails where --help did not.
execute_process(COMMAND ${PROGRAM} --helpx OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc
                TIMEOUT 60)
if(rc EQUAL 0)
    message(FATAL_ERROR "--helpx was taken as a request: '${out}'")
endif()
