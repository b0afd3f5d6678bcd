# tests/support, which tests, fuzz targets and benchmarks share: no test framework, no Qt. One library for each level
# of the rooms, linking only the rooms it needs, so that a core test links its own room and those below it and a call
# upward does not link there either. pkw_test_support is the top one, for the windows, fuzz targets and benchmarks.
#
#   pkw_test_support(LEVEL SOURCES file... LINK library...)
function(pkw_test_support level)
    cmake_parse_arguments(SUPPORT "" "" "SOURCES;LINK" ${ARGN})
    list(TRANSFORM SUPPORT_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/tests/support/)
    add_library(pkw_test_support_${level} STATIC ${SUPPORT_SOURCES})
    target_link_libraries(pkw_test_support_${level} PUBLIC ${SUPPORT_LINK})
    target_compile_definitions(pkw_test_support_${level} PRIVATE PKW_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
endfunction()

if(NOT TARGET pkw_test_support)
    pkw_test_support(platform SOURCES Files.cpp Files.h Lines.cpp Lines.h ClientReference.cpp ClientReference.h
                     PermissionBits.cpp PermissionBits.h
                     LINK pkw_platform)
    pkw_test_support(model SOURCES Samples.cpp Samples.h LINK pkw_test_support_platform pkw_model)
    pkw_test_support(clientscript SOURCES Scripts.cpp Scripts.h LINK pkw_test_support_model pkw_clientscript)
    pkw_test_support(editor SOURCES Seams.cpp Seams.h LINK pkw_test_support_clientscript pkw_editor)
    add_library(pkw_test_support ALIAS pkw_test_support_editor)
    # Each shared header with its level, for the include check: a core test may include only the levels it links.
    set(PKW_TEST_SUPPORT_FILE "${CMAKE_BINARY_DIR}/test-support.txt")
    file(WRITE "${PKW_TEST_SUPPORT_FILE}" "")
    foreach(level platform model clientscript editor)
        get_target_property(level_sources pkw_test_support_${level} SOURCES)
        foreach(source ${level_sources})
            get_filename_component(source ${source} NAME)
            file(APPEND "${PKW_TEST_SUPPORT_FILE}" "${source}: ${level}\n")
        endforeach()
    endforeach()
    # A file of tests/support in none of the levels would not be built.
    file(GLOB shared CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests/support ${PROJECT_SOURCE_DIR}/tests/support/*)
    foreach(level platform model clientscript editor)
        get_target_property(level_sources pkw_test_support_${level} SOURCES)
        foreach(source ${level_sources})
            get_filename_component(source ${source} NAME)
            list(REMOVE_ITEM shared ${source})
        endforeach()
    endforeach()
    if(shared)
        message(FATAL_ERROR "tests/support: ${shared} in no level of cmake/TestSupport.cmake")
    endif()
endif()
