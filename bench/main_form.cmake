tarnwick_add_bench(bench_main_form
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_main_form.cpp
    LIBS tarnwick_engine)
