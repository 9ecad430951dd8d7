tarnwick_add_bench(bench_initiative
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_initiative.cpp
    LIBS tarnwick_engine)
