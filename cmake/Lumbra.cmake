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
