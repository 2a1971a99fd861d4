# Installation and the Debian package.
#
#   <prefix>/bin/corvane                        the client
#   <prefix>/libexec/corvane/relaunch           its relaunch helper
#   <prefix>/libexec/corvane/libcvn_webengine.so the web window's engine
#   <prefix>/share/corvane/resources/...        the bundle's resources
#   <prefix>/share/applications/corvane.desktop the desktop entry
#   <prefix>/share/icons/hicolor/*/apps/corvane the icon, every size and the SVG
#   <prefix>/share/doc/corvane/                 the copyright file and changelog
#
# The client finds the helper and the resources relative to its own folder,
# so the tree works under any prefix. Nothing else (service, tests,
# benchmarks) is installed.
include(GNUInstallDirs)

set(CVN_INSTALL_LIBEXEC_DIR "${CMAKE_INSTALL_LIBEXECDIR}/corvane")
set(CVN_INSTALL_DATA_DIR "${CMAKE_INSTALL_DATADIR}/corvane")
file(RELATIVE_PATH CVN_LIBEXEC_FROM_BIN "/${CMAKE_INSTALL_BINDIR}" "/${CVN_INSTALL_LIBEXEC_DIR}")
file(RELATIVE_PATH CVN_DATA_FROM_BIN "/${CMAKE_INSTALL_BINDIR}" "/${CVN_INSTALL_DATA_DIR}")
set(CVN_INSTALL_LAYOUT_DEFINITIONS
    CVN_LIBEXEC_FROM_BIN="${CVN_LIBEXEC_FROM_BIN}"
    CVN_DATA_FROM_BIN="${CVN_DATA_FROM_BIN}")
# The bundle lookup, and the test of it.
target_compile_definitions(cvn_platform PRIVATE ${CVN_INSTALL_LAYOUT_DEFINITIONS})
if(TARGET platform_tests)
    target_compile_definitions(platform_tests PRIVATE ${CVN_INSTALL_LAYOUT_DEFINITIONS})
endif()

install(TARGETS corvane RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(TARGETS relaunch RUNTIME DESTINATION "${CVN_INSTALL_LIBEXEC_DIR}")
install(TARGETS cvn_webengine LIBRARY DESTINATION "${CVN_INSTALL_LIBEXEC_DIR}")
# Debian ships no shared library that is not linked against libc. The web
# engine's module calls the C library only through Qt and the C++ library,
# so a link that takes only the libraries it needs would leave libc out.
# (One word: the compiler driver would move a -lc of its own to its end.)
target_link_libraries(cvn_webengine PRIVATE "-Wl,--push-state,--no-as-needed,-lc,--pop-state")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/resources/" DESTINATION "${CVN_INSTALL_DATA_DIR}/resources"
        PATTERN "CMakeLists.txt" EXCLUDE)

configure_file("${CMAKE_SOURCE_DIR}/packaging/linux/corvane.desktop.in"
               "${CVN_GENERATED_DIR}/corvane.desktop" @ONLY)
install(FILES "${CVN_GENERATED_DIR}/corvane.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES "${CMAKE_SOURCE_DIR}/resources/icons/corvane-${size}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME corvane.png)
endforeach()
install(FILES "${CMAKE_SOURCE_DIR}/packaging/linux/corvane.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

# The package's copyright file and changelog, in the package's documentation
# folder (the changelog compressed as Debian keeps it).
set(CVN_INSTALL_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/corvane")
configure_file("${CMAKE_SOURCE_DIR}/packaging/linux/copyright.in" "${CVN_GENERATED_DIR}/copyright" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/linux/changelog.in" "${CVN_GENERATED_DIR}/changelog" @ONLY)
add_custom_command(OUTPUT "${CVN_GENERATED_DIR}/changelog.gz"
                   COMMAND gzip -9nc "${CVN_GENERATED_DIR}/changelog" > "${CVN_GENERATED_DIR}/changelog.gz"
                   DEPENDS "${CVN_GENERATED_DIR}/changelog" VERBATIM)
add_custom_target(corvane_changelog ALL DEPENDS "${CVN_GENERATED_DIR}/changelog.gz")
# Built with the client, so that a build of the client alone (the demo's)
# installs as a whole.
add_dependencies(corvane corvane_changelog)
install(FILES "${CVN_GENERATED_DIR}/copyright" "${CVN_GENERATED_DIR}/changelog.gz"
        DESTINATION "${CVN_INSTALL_DOC_DIR}")

# The Debian package: scripts/package.sh builds it. Its maintainer is the
# build configuration's CVN_PACKAGE_MAINTAINER.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvane)
set(CPACK_PACKAGE_VENDOR "${CVN_PRODUCT_TITLE}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop client for foreign-exchange margin trading")
set(CPACK_PACKAGE_DESCRIPTION
    "${CVN_PRODUCT_TITLE} logs in to a broker's trading service, shows live rates pushed\nover a WebSocket and keeps the account's orders, positions and margin figures\nup to date.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CVN_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the programs link come from dpkg-shlibdeps; the font is the
# one the application font names, for Japanese and Latin alike.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-translations-l10n")
include(CPack)
