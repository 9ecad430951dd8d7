tarnwick_add_bench(bench_combat
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_combat.cpp
    LIBS tarnwick_engine)
