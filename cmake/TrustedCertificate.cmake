# The certificate a build trusts besides the system's.
#
# cvn_read_trusted_certificate(<out-var> <path> <test-certificate> <url>...)
#   Sets <out-var> to the PEM text of <path> (empty when <path> is empty).
#   A path that names no file stops the configuration: a broker build that
#   silently trusted nothing but the system's certificates would fail only at
#   its first login. A build that trusts the test certificate of the local
#   trading service while one of its URLs leaves loopback gets a warning:
#   whoever holds that certificate's key (it is in the repository) could then
#   stand in for the service.
#
# Also runs as a script (cmake -DCERT=... -DTEST_CERT=... -DURLS=a;b -P <this
# file>), which is how its tests call it.

function(cvn_is_loopback_url out url)
    set(loopback FALSE)
    if(url MATCHES "^[A-Za-z][A-Za-z0-9+.-]*://(\\[[^]]*\\]|[^/:?#]*)")
        string(TOLOWER "${CMAKE_MATCH_1}" host)
        if(host STREQUAL "localhost" OR host STREQUAL "[::1]" OR host MATCHES "^127\\.[0-9]+\\.[0-9]+\\.[0-9]+$")
            set(loopback TRUE)
        endif()
    endif()
    set(${out} ${loopback} PARENT_SCOPE)
endfunction()

function(cvn_read_trusted_certificate out path test_certificate)
    set(pem "")
    if(NOT path STREQUAL "")
        if(NOT EXISTS "${path}" OR IS_DIRECTORY "${path}")
            message(FATAL_ERROR "CVN_TRUSTED_CERT names no file: ${path}\n"
                                "Give the PEM certificate to trust besides the system's, or an empty value for none.")
        endif()
        file(READ "${path}" pem)
        set(test_pem "")
        if(EXISTS "${test_certificate}")
            file(READ "${test_certificate}" test_pem)
        endif()
        if(NOT test_pem STREQUAL "" AND pem STREQUAL test_pem)
            foreach(url IN LISTS ARGN)
                cvn_is_loopback_url(loopback "${url}")
                if(NOT loopback)
                    message(WARNING "This build trusts the test certificate of the local trading service "
                                    "(${test_certificate}) but reaches ${url}, which is not on loopback. "
                                    "Set CVN_TRUSTED_CERT to the broker's certificate, or to an empty value.")
                    break()
                endif()
            endforeach()
        endif()
    endif()
    set(${out} "${pem}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    cvn_read_trusted_certificate(pem "${CERT}" "${TEST_CERT}" ${URLS})
    string(LENGTH "${pem}" length)
    message(STATUS "trusted certificate: ${length} characters")
endif()
