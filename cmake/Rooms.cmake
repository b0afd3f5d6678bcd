# One static library per room of the program, linked only to the rooms below it. A program links only the objects
# it uses, so a call upward in an object that no program needs would still go unseen: each room's archive is also
# linked whole into an empty program with only the rooms below it (pkw_link_<room>, built by the target
# pkw_link_checks, which the test command's "links" test builds), where any call upward fails to link. Every room
# is also written to ${CMAKE_BINARY_DIR}/rooms.txt ("folder: folders it may include"), which the include check of the
# test command reads: header-only code escapes the link line, but not that check.
#
#   pkw_room(NAME FOLDER folder [QT] [DEPENDS room...] [EXCLUDE file...])

set(PKW_ROOMS_FILE "${CMAKE_BINARY_DIR}/rooms.txt")
file(WRITE "${PKW_ROOMS_FILE}" "")
set(PKW_EMPTY_MAIN "${CMAKE_BINARY_DIR}/LinkCheckMain.cpp")
file(WRITE "${PKW_EMPTY_MAIN}" "int main() { return 0; }\n")
add_custom_target(pkw_link_checks)

function(pkw_room name)
    cmake_parse_arguments(ROOM "QT" "FOLDER" "DEPENDS;EXCLUDE" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${ROOM_FOLDER}/*.cpp" "${ROOM_FOLDER}/*.h")
    foreach(excluded ${ROOM_EXCLUDE})
        list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${ROOM_FOLDER}/${excluded}")
    endforeach()
    add_library(pkw_${name} STATIC ${sources})
    target_link_libraries(pkw_${name} PUBLIC pkw_options)
    set(below "")
    foreach(dependency ${ROOM_DEPENDS})
        target_link_libraries(pkw_${name} PUBLIC pkw_${dependency})
        get_property(folder GLOBAL PROPERTY PKW_ROOM_FOLDER_${dependency})
        list(APPEND below ${folder})
    endforeach()
    if(ROOM_QT)
        target_link_libraries(pkw_${name} PUBLIC Qt6::Widgets)
        set_target_properties(pkw_${name} PROPERTIES AUTOMOC ON)
        set(qt " qt")
    else()
        set(qt "")
    endif()
    add_executable(pkw_link_${name} EXCLUDE_FROM_ALL "${PKW_EMPTY_MAIN}")
    target_link_libraries(pkw_link_${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,pkw_${name}>")
    add_dependencies(pkw_link_checks pkw_link_${name})
    set_property(GLOBAL PROPERTY PKW_ROOM_FOLDER_${name} ${ROOM_FOLDER})
    list(JOIN below " " below)
    file(APPEND "${PKW_ROOMS_FILE}" "${ROOM_FOLDER}${qt}: ${below}\n")
endfunction()
