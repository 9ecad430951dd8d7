tarnwick_add_bench(bench_state
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_state.cpp
    LIBS tarnwick_engine)
target_compile_definitions(bench_state PRIVATE TARNWICK_EXAMPLES="${PROJECT_SOURCE_DIR}/examples")
