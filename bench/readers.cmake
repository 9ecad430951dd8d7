tarnwick_add_bench(bench_readers
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_readers.cpp
    LIBS tarnwick_engine)
