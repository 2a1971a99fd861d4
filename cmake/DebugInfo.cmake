# How much debugging information the optimised build with debug info carries.
# By default line tables only, compressed: enough for every stack trace a
# failing test, a sanitizer or a crash report prints (function, file, line),
# at a fraction of the disk a full build takes (the plain and the instrumented
# build together stay within a few GiB). CVN_FULL_DEBUG_INFO=ON keeps full
# information (local variables, types) for a session in a debugger.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

option(CVN_FULL_DEBUG_INFO "Full debugging information in RelWithDebInfo and Debug builds" OFF)

if(NOT CVN_FULL_DEBUG_INFO)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        set(cvn_line_tables -gline-tables-only)
    else()
        set(cvn_line_tables -g1)
    endif()
    foreach(config RELWITHDEBINFO DEBUG)
        string(REGEX REPLACE "(^| )-g[0-9a-z-]*" "" flags "${CMAKE_CXX_FLAGS_${config}}")
        set(CMAKE_CXX_FLAGS_${config} "${flags} ${cvn_line_tables}")
    endforeach()
endif()

check_cxx_compiler_flag(-gz CVN_HAS_GZ)
check_linker_flag(CXX -gz CVN_LINKER_HAS_GZ)
if(CVN_HAS_GZ AND CVN_LINKER_HAS_GZ)
    add_compile_options($<$<CONFIG:RelWithDebInfo,Debug>:-gz>)
    add_link_options($<$<CONFIG:RelWithDebInfo,Debug>:-gz>)
endif()
