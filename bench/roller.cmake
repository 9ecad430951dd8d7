tarnwick_add_bench(bench_roller
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_roller.cpp
    LIBS tarnwick_engine)
