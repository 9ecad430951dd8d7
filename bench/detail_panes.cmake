tarnwick_add_bench(bench_detail_panes
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_detail_panes.cpp
    LIBS tarnwick_engine)
if(TARNWICK_QT)
    tarnwick_add_bench(bench_detail_widgets
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_detail_widgets.cpp
        LIBS tarnwick_ui)
endif()
if(TARNWICK_QT)
    tarnwick_add_bench(bench_repaint
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_repaint.cpp
        LIBS tarnwick_ui)
endif()
