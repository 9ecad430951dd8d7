# Start to first paint of both programs beside the floor programs, run as child processes.
if(TARNWICK_QT)
    add_executable(startup_floor ${CMAKE_CURRENT_LIST_DIR}/startup_floor.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/screen_copy.cpp)
    target_link_libraries(startup_floor PRIVATE tarnwick_qt)
    add_executable(copy_screen ${CMAKE_CURRENT_LIST_DIR}/copy_screen.cpp
                               ${CMAKE_CURRENT_LIST_DIR}/screen_copy.cpp)
    target_link_libraries(copy_screen PRIVATE tarnwick_ui)
    add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/bench_startup.cpp)
    target_link_libraries(bench_startup PRIVATE tarnwick_options)
    target_compile_definitions(bench_startup PRIVATE
        TARNWICK_ROOT="${PROJECT_SOURCE_DIR}"
        TARNWICK_FLOOR_PROGRAM="$<TARGET_FILE:startup_floor>"
        TARNWICK_COPY_PROGRAM="$<TARGET_FILE:copy_screen>"
        TARNWICK_PROGRAM="$<TARGET_FILE:tarnwick>"
        MARROWFEN_PROGRAM="$<TARGET_FILE:marrowfen>")
    add_dependencies(bench_startup startup_floor copy_screen tarnwick marrowfen)
endif()
