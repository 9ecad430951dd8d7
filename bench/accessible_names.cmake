if(TARNWICK_QT)
    tarnwick_add_bench(bench_accessible_names
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_accessible_names.cpp
        LIBS tarnwick_ui)
endif()
