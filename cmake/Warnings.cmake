# One warning set for every target of the build: libraries, programs, tests,
# the local trading service, benchmarks, the relaunch helper and the fuzz
# programs. Qt's and GoogleTest's headers come in through imported targets, so
# they are system headers and their own warnings do not count.
#
#   CVN_WERROR=ON  warnings are errors (scripts/test.sh and scripts/sanitize.sh
#                  turn it on; g++ and clang++ alike)
option(CVN_WERROR "Treat compiler warnings as errors" OFF)

set(CVN_WARNING_FLAGS -Wall -Wextra -Wshadow -Woverloaded-virtual -Wnon-virtual-dtor)
add_compile_options(${CVN_WARNING_FLAGS})
# clang 19 reports the standard library's own call of its deprecated
# get_temporary_buffer inside std::stable_sort (GCC 12's library leaves it
# unguarded). Without __DEPRECATED that library marks nothing deprecated;
# Qt's and our own marks stay, and the g++ build still sees the library's.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 19)
    add_compile_options(-U__DEPRECATED)
endif()
if(CVN_WERROR)
    add_compile_options(-Werror)
endif()
