# One static library per folder under classes/. Sources are picked up by
# glob so that adding a file never needs a CMake edit.
#
#   cvn_add_area(<name> [DEPS <targets>...])
#
# The library is called cvn_<name>; every library sees classes/ as its include
# root, so headers are included as "core/SettingInfo.h".
function(cvn_add_area name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    set(target cvn_${name})
    add_library(${target} STATIC ${sources} "${CVN_EMPTY_SOURCE}")
    target_include_directories(${target} PUBLIC "${CVN_CLASSES_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    cvn_autogen_follows_sources(${target} ${sources})
endfunction()

# The moc step of a target runs again when its set of sources changes, so
# that a header added by a merge or a pull is scanned at once: the step's
# Ninja rule knows only the files it scanned before. A changed list (the glob
# makes CMake configure again) drops the step's time stamp.
function(cvn_autogen_follows_sources target)
    string(SHA1 list_hash "${ARGN}")
    set(mark "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.sources-hash")
    if(EXISTS "${mark}")
        file(READ "${mark}" old_hash)
    else()
        set(old_hash "")
    endif()
    if(NOT old_hash STREQUAL list_hash)
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
        file(WRITE "${mark}" "${list_hash}")
    endif()
endfunction()

# One GoogleTest executable per folder under tests/.
#
#   cvn_add_test_area(<name> [DEPS <targets>...])
function(cvn_add_test_area name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${CVN_TESTS_DIR}/${name}/*.cpp" "${CVN_TESTS_DIR}/${name}/*.h")
    if(NOT sources)
        return()
    endif()
    set(target ${name}_tests)
    add_executable(${target} ${sources})
    cvn_autogen_follows_sources(${target} ${sources})
    target_include_directories(${target} PRIVATE "${CVN_TESTS_DIR}")
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} cvn_testsupport GTest::gtest GTest::gmock)
    gtest_discover_tests(${target}
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;CVN_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output")
endfunction()
