# One static library per folder under classes/. Sources are picked up by
# glob so that adding a file never needs a CMake edit.
#
#   cvn_add_area(<name> [EXCLUDE <subfolders>...] [DEPS <targets>...])
#
# The library is called cvn_<name>; every library sees classes/ as its include
# root, so headers are included as "core/SettingInfo.h".
function(cvn_add_area name)
    cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    # Subfolders built into a library of their own.
    foreach(folder IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
    endforeach()
    set(target cvn_${name})
    add_library(${target} STATIC ${sources} "${CVN_EMPTY_SOURCE}")
    target_include_directories(${target} PUBLIC "${CVN_CLASSES_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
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
#   cvn_add_test_area(<name> [GUI] [SIM] [DEPS <targets>...])
#
# Every test gets ctest labels by what it needs, so a run can pick them
# (`ctest -L unit`, `ctest -LE sim`):
#   unit  the test process alone
#   gui   windows and widgets (offscreen): every test of a GUI area
#   sim   the local trading service as a child process: every test of a SIM
#         area, and elsewhere the suites named ...SimTest (in a GUI area
#         labelled gui as well)
# A sim test counts as two processors (the test and the service), so
# `ctest -j N` runs no more of them at once than N has room for. The test's
# kind reaches it as CVN_TEST_KIND, and SimProcess refuses to start the
# service in a test ctest runs as another kind: a suite that starts it must be
# named ...SimTest.
function(cvn_add_test_area name)
    cmake_parse_arguments(ARG "GUI;SIM" "" "DEPS" ${ARGN})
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
    # Qt's values print readably in every failed expectation.
    target_compile_options(${target} PRIVATE -include "${CVN_TESTS_DIR}/support/QtPrinters.h")
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 TEST_LIST ${target}_TESTS)

    # The properties are set when ctest reads the discovered tests: the
    # discovery's own PROPERTIES cannot carry a list (two environment entries
    # came out as one).
    set(CVN_KIND unit)
    set(CVN_SIM_LABELS sim)
    if(ARG_GUI)
        set(CVN_KIND gui)
        set(CVN_SIM_LABELS "sim;gui")
    endif()
    # (ctest reads the script without policies: a plain match, no constants.)
    set(CVN_SIM_MATCH "SimTest\\\\.")
    if(ARG_SIM)
        set(CVN_SIM_MATCH ".")
    endif()
    set(CVN_TEST_LIST ${target}_TESTS)
    set(CVN_TEST_ENV "QT_QPA_PLATFORM=offscreen")
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake")
    file(CONFIGURE OUTPUT "${script}" @ONLY CONTENT [=[
foreach(test IN LISTS @CVN_TEST_LIST@)
    if(test MATCHES "@CVN_SIM_MATCH@")
        set_tests_properties("${test}" PROPERTIES LABELS "@CVN_SIM_LABELS@" PROCESSORS 2
            ENVIRONMENT "@CVN_TEST_ENV@;CVN_TEST_KIND=sim")
    else()
        set_tests_properties("${test}" PROPERTIES LABELS "@CVN_KIND@"
            ENVIRONMENT "@CVN_TEST_ENV@;CVN_TEST_KIND=@CVN_KIND@")
    endif()
endforeach()
]=])
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
