# Helpers shared by the subdirectories.

# lumbra_layer(target): a static library of one layer. The layers below ui/ must stay free of wx;
# linking wx into one of them is refused here rather than discovered later.
function(lumbra_layer target)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    get_target_property(libs ${target} LINK_LIBRARIES)
    if(libs)
        foreach(lib IN LISTS libs)
            if(lib MATCHES "wx")
                message(FATAL_ERROR "${target} must not link wxWidgets (${lib})")
            endif()
        endforeach()
    endif()
endfunction()

# lumbra_room_library(target ROOMS room... [EXCLUDE regex] [DEPENDS lib...]): one static library
# made of the .cpp files of the rooms named (folders below the current one). A room that other rooms
# need but that needs none of them gets a library of its own, so the link lines show the layering.
function(lumbra_room_library target)
    cmake_parse_arguments(R "" "EXCLUDE" "ROOMS;DEPENDS" ${ARGN})
    set(sources)
    foreach(room IN LISTS R_ROOMS)
        file(GLOB room_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${room}/*.cpp)
        list(APPEND sources ${room_sources})
    endforeach()
    if(R_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${R_EXCLUDE}")
    endif()
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${R_DEPENDS})
    lumbra_layer(${target})
endfunction()

# lumbra_refuse_wx(folder...): fails the configure step when a source below one of the folders
# includes a wx header. Only ui/ and sign/ui/ may; everything else must build and test headless.
function(lumbra_refuse_wx)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE files ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
             ${PROJECT_SOURCE_DIR}/${folder}/*.c)
        list(FILTER files EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/sign/ui/")
        foreach(file IN LISTS files)
            file(STRINGS ${file} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]wx/")
            if(hits)
                message(FATAL_ERROR "${file} includes wxWidgets; only ui/ and sign/ui/ may")
            endif()
        endforeach()
    endforeach()
endfunction()

# lumbra_add_fuzzer(name SOURCES ... LIBS ...): a libFuzzer target, built only with LUMBRA_FUZZ.
# .ci/run runs every fuzzer found in <build>/fuzz for a bounded time with tests/fuzz/corpus/<name>.
function(lumbra_add_fuzzer name)
    if(NOT LUMBRA_FUZZ)
        return()
    endif()
    cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${F_SOURCES})
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    add_dependencies(fuzzers ${name})
endfunction()

# Adds every folder below the current source folder that has a CMakeLists.txt, in name order.
function(lumbra_add_subfolders)
    file(GLOB areas LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT areas)
    foreach(area IN LISTS areas)
        if(IS_DIRECTORY ${area} AND EXISTS ${area}/CMakeLists.txt)
            add_subdirectory(${area})
        endif()
    endforeach()
endfunction()
