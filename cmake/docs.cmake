# The guide's pictures: picture_book renders every window on the demo desk offscreen
# (scripts/picture-book.sh runs it). Built with the tests, so that it never stops building.
if(TARNWICK_TESTS)
    add_executable(tarnwick_picture_book docs/tools/picture_book.cpp)
else()
    add_executable(tarnwick_picture_book EXCLUDE_FROM_ALL docs/tools/picture_book.cpp)
endif()
target_link_libraries(tarnwick_picture_book PRIVATE tarnwick_ui tarnwick_netboard_server marrowfen_ui)
target_compile_definitions(tarnwick_picture_book PRIVATE
    TARNWICK_DEMO_DIR="${PROJECT_SOURCE_DIR}/examples")

# The user guide as a web page beside its pictures, in the program folder's guide/ folder
# where Help, Contents looks for it, built by the project's own small converter (the guide
# uses a handful of Markdown forms; no converter package is needed to build it).
add_executable(tarnwick_guide_html docs/tools/guide_html.cpp)
target_link_libraries(tarnwick_guide_html PRIVATE tarnwick_core)
set(guide_dir ${PROJECT_BINARY_DIR}/src/app/guide)
file(GLOB guide_pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/pictures/*.png)
add_custom_command(OUTPUT ${guide_dir}/guide.html
    COMMAND ${CMAKE_COMMAND} -E make_directory ${guide_dir}/pictures
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${guide_pictures} ${guide_dir}/pictures
    COMMAND tarnwick_guide_html ${PROJECT_SOURCE_DIR}/docs/guide.md ${guide_dir}/guide.html
            "Tarnwick and Marrowfen: a short guide"
    DEPENDS tarnwick_guide_html ${PROJECT_SOURCE_DIR}/docs/guide.md ${guide_pictures}
    COMMENT "Building the user guide's web page")
add_custom_target(tarnwick_guide ALL DEPENDS ${guide_dir}/guide.html)
install(FILES ${guide_dir}/guide.html DESTINATION ${TARNWICK_SHARE_DIR}/guide)
install(FILES ${guide_pictures} DESTINATION ${TARNWICK_SHARE_DIR}/guide/pictures)
