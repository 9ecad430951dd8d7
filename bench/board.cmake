if(TARNWICK_QT)
    tarnwick_add_bench(bench_board
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_board.cpp
        LIBS tarnwick_ui tarnwick_netboard_server)
endif()
