# Build configuration of the client: endpoints, keys, the extra trusted
# certificate and the firm. The defaults are TEST VALUES that point at the
# local trading service in sim/; a broker build sets every one of them.
set(CVN_SERVICE_BASE_URL "https://127.0.0.1:18443/fx/" CACHE STRING "Trading service base URL (test value)")
set(CVN_SERVICE_FREE_URL "https://127.0.0.1:18443/free/" CACHE STRING "Public pages base URL (test value)")
set(CVN_BANNER_URL "https://127.0.0.1:18443/free/banner" CACHE STRING "Page shown in the login window's banner (test value)")
set(CVN_PUSH_BASE_URL "https://127.0.0.1:18443/push/" CACHE STRING "Push service base URL (test value)")
set(CVN_API_KEY "TESTAPI1" CACHE STRING "8-character API key sent at login and push connect (test value)")
set(CVN_SETTINGS_KEY "TestOnlySettingsKey0123456789abc" CACHE STRING "32-character settings-store key (test value)")
set(CVN_TRUSTED_CERT "${CMAKE_SOURCE_DIR}/sim/certs/test-server.crt" CACHE FILEPATH
    "PEM certificate trusted besides the system's (test value: the local trading service's)")
set(CVN_FIRM "FERROW" CACHE STRING "Broker firm of this build: FERROW, ZRM or PELLORY")
set(CVN_PRODUCT_TITLE "Corvane FX" CACHE STRING "Product title")
set(CVN_NEW_ACCOUNT_URL "https://127.0.0.1:18443/free/newaccount" CACHE STRING "The broker's new-account web page (test value)")
# The broker's fixed web pages that menu commands open in the browser (test
# values on the local trading service's public pages), and the external chart
# tool's tutorial page of the web window's header link.
set(CVN_PAGE_VELLMAR_MARKET_NAVIGATION_URL "https://127.0.0.1:18443/free/market-navigation" CACHE STRING "Analyst's market-navigation page (test value)")
set(CVN_PAGE_GLOBAL_MARKET_NAVIGATION_URL "https://127.0.0.1:18443/free/global-market-navigation" CACHE STRING "Global market-navigation page (test value)")
set(CVN_PAGE_SERVICE_INFO_URL "https://127.0.0.1:18443/free/service-info" CACHE STRING "Service information page (test value)")
set(CVN_PAGE_LOSS_CUT_TOOL_URL "https://127.0.0.1:18443/free/loss-cut-tool" CACHE STRING "Loss-cut calculation tool page (test value)")
set(CVN_PAGE_HOMEPAGE_URL "https://127.0.0.1:18443/free/home" CACHE STRING "The firm's home page (test value)")
set(CVN_PAGE_INQUIRY_URL "https://127.0.0.1:18443/free/inquiry" CACHE STRING "Inquiries and help page (test value)")
set(CVN_PAGE_OPERATION_MANUAL_URL "https://127.0.0.1:18443/free/manual" CACHE STRING "Operation manual page (test value)")
set(CVN_PAGE_QNA_URL "https://127.0.0.1:18443/free/qna" CACHE STRING "Questions and answers page (test value)")
set(CVN_PAGE_PRIVACY_POLICY_FERROW_URL "https://127.0.0.1:18443/free/privacy-ferrow" CACHE STRING "Privacy policy of the main firm (test value)")
set(CVN_PAGE_PRIVACY_POLICY_ZRM_URL "https://127.0.0.1:18443/free/privacy-zrm" CACHE STRING "Privacy policy of the second firm (test value)")
set(CVN_PAGE_PRIVACY_POLICY_PELLORY_URL "https://127.0.0.1:18443/free/privacy-pellory" CACHE STRING "Privacy policy of the third firm (test value)")
set(CVN_PAGE_CHART_TUTORIAL_URL "https://127.0.0.1:18443/free/chart-tutorial" CACHE STRING "External chart tool's tutorial page (test value)")
set(CVN_SAVE_SETTING_FILE_NAME "com.corvane.fx.settings" CACHE STRING "Base name of the settings file")
set_property(CACHE CVN_FIRM PROPERTY STRINGS FERROW ZRM PELLORY)
# The Debian package's maintainer, "Name <address>": by default whoever
# builds, as git knows them in this checkout, else a placeholder on a
# reserved domain; a broker build names its own. (A build folder made
# before this default still holds the old one, on localhost: it is replaced.)
if(NOT DEFINED CACHE{CVN_PACKAGE_MAINTAINER}
   OR "$CACHE{CVN_PACKAGE_MAINTAINER}" STREQUAL "Corvane FX developers <corvane@localhost>")
    set(_cvn_maintainer "Corvane FX maintainers <maintainers@corvane.example>")
    find_program(CVN_GIT git)
    if(CVN_GIT)
        execute_process(COMMAND "${CVN_GIT}" config user.name WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
                        OUTPUT_VARIABLE _cvn_name OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        execute_process(COMMAND "${CVN_GIT}" config user.email WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
                        OUTPUT_VARIABLE _cvn_email OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(_cvn_name AND _cvn_email MATCHES "^[^@ <>]+@[^@ <>]+\\.[^@ <>]+$")
            set(_cvn_maintainer "${_cvn_name} <${_cvn_email}>")
        endif()
    endif()
    set(CVN_PACKAGE_MAINTAINER "${_cvn_maintainer}" CACHE STRING
        "Maintainer of the Debian package, \"Name <address>\" (default: the builder's git identity)" FORCE)
endif()

string(LENGTH "${CVN_SETTINGS_KEY}" _keylen)
if(NOT _keylen EQUAL 32)
    message(FATAL_ERROR "CVN_SETTINGS_KEY must be 32 characters, got ${_keylen}")
endif()
string(LENGTH "${CVN_API_KEY}" _apilen)
if(NOT _apilen EQUAL 8)
    message(FATAL_ERROR "CVN_API_KEY must be 8 characters, got ${_apilen}")
endif()
if(NOT CVN_FIRM MATCHES "^(FERROW|ZRM|PELLORY)$")
    message(FATAL_ERROR "CVN_FIRM must be FERROW, ZRM or PELLORY")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/TrustedCertificate.cmake")
cvn_read_trusted_certificate(CVN_TRUSTED_CERT_PEM "${CVN_TRUSTED_CERT}" "${CMAKE_SOURCE_DIR}/sim/certs/test-server.crt"
    "${CVN_SERVICE_BASE_URL}" "${CVN_SERVICE_FREE_URL}" "${CVN_BANNER_URL}" "${CVN_PUSH_BASE_URL}")
set(CVN_IS_FERROW 0)
set(CVN_IS_ZRM 0)
set(CVN_IS_PELLORY 0)
set(CVN_IS_${CVN_FIRM} 1)

set(CVN_CLASSES_DIR "${CMAKE_SOURCE_DIR}/classes")
set(CVN_TESTS_DIR "${CMAKE_SOURCE_DIR}/tests")
set(CVN_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_SOURCE_DIR}/cmake/BuildConfig.h.in" "${CVN_GENERATED_DIR}/BuildConfig.h" @ONLY)
set(CVN_EMPTY_SOURCE "${CVN_GENERATED_DIR}/empty.cpp")
# Written only when its text changes, so a new configure run leaves every
# library that lists it built.
file(CONFIGURE OUTPUT "${CVN_EMPTY_SOURCE}" CONTENT "// keeps a library without sources buildable\n")
