# Start to first paint of both programs beside the floor program, run as child processes.
if(TARNWICK_QT)
    add_executable(startup_floor ${CMAKE_CURRENT_LIST_DIR}/startup_floor.cpp)
    target_link_libraries(startup_floor PRIVATE tarnwick_qt)
    add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/bench_startup.cpp)
    target_link_libraries(bench_startup PRIVATE tarnwick_options)
    target_compile_definitions(bench_startup PRIVATE
        TARNWICK_ROOT="${PROJECT_SOURCE_DIR}"
        TARNWICK_FLOOR_PROGRAM="$<TARGET_FILE:startup_floor>"
        TARNWICK_PROGRAM="$<TARGET_FILE:tarnwick>"
        MARROWFEN_PROGRAM="$<TARGET_FILE:marrowfen>")
    add_dependencies(bench_startup startup_floor tarnwick marrowfen)
endif()
