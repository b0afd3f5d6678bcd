# One static library per room of the program, linked only to the rooms below it, so that a call upward does not
# link. Every room is also written to ${CMAKE_BINARY_DIR}/rooms.txt ("folder: folders it may include"), which the
# include check of the test command reads: header-only code escapes the link line, but not that check.
#
#   pkw_room(NAME FOLDER folder [QT] [DEPENDS room...] [EXCLUDE file...])

set(PKW_ROOMS_FILE "${CMAKE_BINARY_DIR}/rooms.txt")
file(WRITE "${PKW_ROOMS_FILE}" "")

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
    set_property(GLOBAL PROPERTY PKW_ROOM_FOLDER_${name} ${ROOM_FOLDER})
    list(JOIN below " " below)
    file(APPEND "${PKW_ROOMS_FILE}" "${ROOM_FOLDER}${qt}: ${below}\n")
endfunction()
