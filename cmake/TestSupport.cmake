# tests/support, which tests, fuzz targets and benchmarks share: no test framework, no Qt.
if(NOT TARGET pkw_test_support)
    file(GLOB pkw_test_support_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/*.cpp
         ${PROJECT_SOURCE_DIR}/tests/support/*.h)
    add_library(pkw_test_support STATIC ${pkw_test_support_sources})
    target_link_libraries(pkw_test_support PUBLIC pkw_editor)
    target_compile_definitions(pkw_test_support PRIVATE PKW_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
endif()
