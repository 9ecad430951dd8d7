# The guide's pictures: picture_book renders every window on the demo desk offscreen
# (scripts/picture-book.sh runs it). Built with the tests, so that it never stops building.
if(TARNWICK_TESTS)
    add_executable(tarnwick_picture_book docs/tools/picture_book.cpp)
else()
    add_executable(tarnwick_picture_book EXCLUDE_FROM_ALL docs/tools/picture_book.cpp)
endif()
target_link_libraries(tarnwick_picture_book PRIVATE tarnwick_ui marrowfen_ui)
target_compile_definitions(tarnwick_picture_book PRIVATE
    TARNWICK_DEMO_DIR="${PROJECT_SOURCE_DIR}/examples")
