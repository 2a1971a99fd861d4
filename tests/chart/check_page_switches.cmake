# A kind added to the indicator table without its settings page does not
# build: each page file is compiled as the build compiles it (its line in
# compile_commands.json), checked for errors only, with the table's enum
# given one kind more, and must stop at its switch naming that kind.
#
#   cmake -DBUILD_DIR=<build> -DSOURCE_DIR=<source> -DWORK_DIR=<scratch> -P check_page_switches.cmake
cmake_minimum_required(VERSION 3.19)

set(kind KindWithoutAPage)
set(header_name chartmodel/series/ChartIndicators.h)
file(READ "${SOURCE_DIR}/classes/${header_name}" text)
string(FIND "${text}" "enum class ChartIndicatorKind" start)
if(start EQUAL -1)
    message(FATAL_ERROR "${header_name}: no enum class ChartIndicatorKind")
endif()
string(SUBSTRING "${text}" ${start} -1 rest)
string(FIND "${rest}" "\n};" end)
math(EXPR cut "${start} + ${end}")
string(SUBSTRING "${text}" 0 ${cut} before)
string(SUBSTRING "${text}" ${cut} -1 after)
# The same header with one kind more, found first for the quoted includes.
file(REMOVE_RECURSE "${WORK_DIR}")
file(WRITE "${WORK_DIR}/${header_name}" "${before}\n    ${kind},${after}")

file(READ "${BUILD_DIR}/compile_commands.json" database)
foreach(page ChartSettingTechnicalPages ChartSettingOverlayPages)
    set(source "${SOURCE_DIR}/classes/chart/settings/${page}.cpp")
    string(FIND "${database}" "\"file\": \"${source}\"" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${source} is not in ${BUILD_DIR}/compile_commands.json")
    endif()
    string(SUBSTRING "${database}" 0 ${at} head)
    string(FIND "${head}" "\"command\": \"" from REVERSE)
    math(EXPR from "${from} + 12")
    string(SUBSTRING "${head}" ${from} -1 command)
    string(FIND "${command}" "\",\n" to)
    string(SUBSTRING "${command}" 0 ${to} command)
    string(REPLACE "\\\"" "\"" command "${command}")
    string(REPLACE "\\\\" "\\" command "${command}")
    # Errors only: no object file.
    string(REGEX REPLACE " -o [^ ]+" "" command "${command}")
    string(REGEX REPLACE " -c [^ ]+" "" command "${command}")
    separate_arguments(arguments UNIX_COMMAND "${command}")
    execute_process(COMMAND ${arguments} -fsyntax-only -iquote "${WORK_DIR}" "${source}"
                    WORKING_DIRECTORY "${BUILD_DIR}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(result EQUAL 0)
        message(FATAL_ERROR "${page}.cpp builds with a kind that has no page")
    endif()
    if(NOT out MATCHES "${page}\\.cpp:[0-9]+:[0-9]+: error: [^\n]*${kind}[^\n]* not handled in switch")
        message(FATAL_ERROR "${page}.cpp did not stop at its switch for the kind without a page:\n${out}")
    endif()
    message(STATUS "${page}.cpp: a kind without its page does not build")
endforeach()
