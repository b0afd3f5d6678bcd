# The version, set once by project() in the root CMakeLists.txt. Packages, the metadata and the manual page spell it
# as CMake does (2.0.0), so that Debian can order it; the program shows it in its own form, "2.00r1": the minor
# number in two digits, then "r" and the release counted from 1 (the patch number plus one). The hand-written Debian
# changelog must name the same version: configuring stops when it does not.

math(EXPR pkw_release "${PROJECT_VERSION_PATCH} + 1")
if(PROJECT_VERSION_MINOR LESS 10)
    set(pkw_minor "0${PROJECT_VERSION_MINOR}")
else()
    set(pkw_minor "${PROJECT_VERSION_MINOR}")
endif()
set(PKW_SHOWN_VERSION "${PROJECT_VERSION_MAJOR}.${pkw_minor}r${pkw_release}")

configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${CMAKE_BINARY_DIR}/generated/PackwiseVersion.h @ONLY)
target_include_directories(pkw_options INTERFACE ${CMAKE_BINARY_DIR}/generated)

file(STRINGS ${PROJECT_SOURCE_DIR}/dist/changelog pkw_changelog_top LIMIT_COUNT 1)
if(NOT pkw_changelog_top MATCHES "^packwise \\(${PROJECT_VERSION}-[0-9]+\\) ")
    message(FATAL_ERROR "dist/changelog begins \"${pkw_changelog_top}\", not version ${PROJECT_VERSION}")
endif()
