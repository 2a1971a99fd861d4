# Instrumented builds.
#
#   CVN_SANITIZE=ON  everything (libraries, programs, tests) with AddressSanitizer
#                    and UndefinedBehaviorSanitizer; clang or gcc.
#   CVN_FUZZ=ON      the same, plus libFuzzer coverage in every library and the
#                    fuzz targets of tests/fuzz; clang only.
#
# Undefined behaviour and a broken CVN_ASSERT abort (no recovery), so a test
# or a fuzz run fails on it instead of printing a line nobody reads. Qt itself is not instrumented.
option(CVN_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(CVN_FUZZ "Build with libFuzzer coverage and the fuzz targets (clang++ only)" OFF)

if(CVN_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "CVN_FUZZ=ON needs clang++ (configure with -DCMAKE_CXX_COMPILER=clang++)")
endif()

if(CVN_SANITIZE OR CVN_FUZZ)
    set(CVN_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_compile_options(${CVN_SANITIZER_FLAGS})
    add_link_options(-fsanitize=address,undefined)
    # A contract broken (CVN_ASSERT, platform/Assert.h) aborts with its message.
    add_compile_definitions(CVN_ASSERT_FATAL)
endif()

if(CVN_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
