tarnwick_add_bench(bench_import
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_import.cpp
    LIBS tarnwick_engine)
