# cpack -G DEB: one package holding both programs, the demo desk under /usr/share/tarnwick and
# the Debian documentation files lintian asks for.
set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tarnwick maintainers <maintainers@tarnwick.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "game master's desk tool for tabletop fights")
# The summary is the synopsis line; this is the long description below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tarnwick keeps a roster of combatants, rolls and orders their initiative,\n\
steps through the passes of each combat turn and tracks damage, pools and\n\
weapons, with a dice roller for every test. Characters are imported from\n\
character files. Marrowfen, the critter editor, writes creatures as\n\
character files that Tarnwick imports. A demo desk is included.")
# Not "games": that section wants its programs in /usr/games, and this is a desk tool.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Qt 6 runtime packages and the C++ runtime, read from the programs' own links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# /usr/share/doc/tarnwick: copyright and a compressed changelog, as Debian policy wants (a
# native package: changelog.gz).
set(doc_dir ${PROJECT_BINARY_DIR}/debian-doc)
file(MAKE_DIRECTORY ${doc_dir})
string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${doc_dir}/changelog
"tarnwick (${PROJECT_VERSION}) unstable; urgency=medium\n\n\
  * Release ${PROJECT_VERSION}.\n\n\
 -- ${CPACK_PACKAGE_CONTACT}  ${changelog_date}\n")
add_custom_command(OUTPUT ${doc_dir}/changelog.gz
    COMMAND gzip -9n -c ${doc_dir}/changelog > ${doc_dir}/changelog.gz
    DEPENDS ${doc_dir}/changelog)
add_custom_target(tarnwick_debian_doc ALL DEPENDS ${doc_dir}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${doc_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarnwick)
include(CPack)
