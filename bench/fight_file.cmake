tarnwick_add_bench(bench_fight_file
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_fight_file.cpp
    LIBS tarnwick_engine)
