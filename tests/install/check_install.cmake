# Installs the build into a prefix of its own and checks the tree: exactly
# the client, its helper and the web engine's library, the resources, the
# desktop entry and the icons, the copyright file and the changelog, every
# program and library linked against libc, and an installed client that
# runs.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DPREFIX=... -P check_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "install failed: ${err}")
endif()

set(expected bin/corvane libexec/corvane/relaunch libexec/corvane/libcvn_webengine.so share/applications/corvane.desktop
    share/icons/hicolor/scalable/apps/corvane.svg share/doc/corvane/copyright share/doc/corvane/changelog.gz)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected "share/icons/hicolor/${size}x${size}/apps/corvane.png")
endforeach()
file(GLOB_RECURSE resources RELATIVE "${SOURCE_DIR}/resources" "${SOURCE_DIR}/resources/*")
list(REMOVE_ITEM resources CMakeLists.txt)
foreach(r ${resources})
    list(APPEND expected "share/corvane/resources/${r}")
endforeach()
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT expected)
list(SORT installed)
if(NOT installed STREQUAL expected)
    set(extra ${installed})
    list(REMOVE_ITEM extra ${expected})
    set(missing ${expected})
    list(REMOVE_ITEM missing ${installed})
    message(FATAL_ERROR "install tree differs.\n  missing: ${missing}\n  not expected: ${extra}")
endif()

foreach(program bin/corvane libexec/corvane/relaunch)
    execute_process(COMMAND test -x "${PREFIX}/${program}" RESULT_VARIABLE not_executable)
    if(not_executable)
        message(FATAL_ERROR "${program} is not executable")
    endif()
endforeach()

file(STRINGS "${PREFIX}/share/applications/corvane.desktop" entry)
foreach(line "[Desktop Entry]" "Type=Application" "Exec=corvane" "TryExec=corvane" "Icon=corvane" "Terminal=false")
    list(FIND entry "${line}" at)
    if(at LESS 0)
        message(FATAL_ERROR "the desktop entry lacks \"${line}\"")
    endif()
endforeach()

# Every installed program and library is linked against the C library, as
# Debian requires of what it ships (the package's lintian check fails
# otherwise): its dynamic section names libc.
find_program(READELF readelf REQUIRED)
foreach(binary bin/corvane libexec/corvane/relaunch libexec/corvane/libcvn_webengine.so)
    execute_process(COMMAND "${READELF}" --dynamic "${PREFIX}/${binary}" RESULT_VARIABLE rc OUTPUT_VARIABLE dynamic)
    if(NOT rc EQUAL 0 OR NOT dynamic MATCHES "\\(NEEDED\\)[^\n]*\\[libc\\.so\\.")
        message(FATAL_ERROR "${binary} is not linked against libc")
    endif()
endforeach()

# The installed client runs (it needs no window system for this).
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
                        "${PREFIX}/bin/corvane" --version
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^Corvane [0-9]")
    message(FATAL_ERROR "the installed client did not answer --version (${rc}): ${out}${err}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
