# What tests, fuzz targets and benchmarks share: no test framework, no Qt.
file(GLOB pkw_test_support_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
if(NOT TARGET pkw_test_support)
    add_library(pkw_test_support STATIC ${pkw_test_support_sources})
    target_link_libraries(pkw_test_support PUBLIC pkw_editor)
    target_compile_definitions(pkw_test_support PRIVATE PKW_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
endif()
