# tumo_flavour(<name> <optimisation> [more headers]): a level of optimisation with its precompiled header.
function(tumo_flavour name optimisation)
    file(CONFIGURE OUTPUT batches/empty.cpp CONTENT "")
    add_library(${name}_flavour OBJECT ${PROJECT_BINARY_DIR}/batches/empty.cpp)
    target_compile_options(${name}_flavour PRIVATE ${optimisation})
    target_precompile_headers(${name}_flavour PRIVATE
        <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory> <optional> <set> <span>
        <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
        <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
    set(${name}_optimisation ${optimisation} PARENT_SCOPE)
endfunction()

# tumo_sources(<target> <folder> <flavour>): every .cpp below the folder, compiled in batches of one folder's neighbours.
# A file listed in TUMO_COMPILED_ALONE stays out of the batches.
function(tumo_sources target folder flavour)
    set(batch_size 6)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(batches "")
    foreach(source IN LISTS sources)
        if(source IN_LIST TUMO_COMPILED_ALONE)
            target_sources(${target} PRIVATE ${source})
            continue()
        endif()
        cmake_path(GET source PARENT_PATH parent)
        string(MAKE_C_IDENTIFIER ${parent} group)
        list(APPEND members_${group} ${source})
        list(LENGTH members_${group} count)
        math(EXPR index "(${count} - 1) / ${batch_size}")
        # Relative paths let checkouts in different places share one compiler cache.
        file(RELATIVE_PATH included ${PROJECT_BINARY_DIR}/batches ${PROJECT_SOURCE_DIR}/${source})
        string(APPEND text_${group}_${index} "#include \"${included}\"\n")
        list(APPEND batches ${group}_${index})
    endforeach()
    list(REMOVE_DUPLICATES batches)
    foreach(batch IN LISTS batches)
        file(CONFIGURE OUTPUT batches/${batch}.cpp CONTENT "${text_${batch}}")
        target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/batches/${batch}.cpp)
    endforeach()
    target_compile_options(${target} PRIVATE ${${flavour}_optimisation})
    target_precompile_headers(${target} REUSE_FROM ${flavour}_flavour)
endfunction()

# tumo_layer(<folder under src/> [BELOW <layer>]): an object library that sees only its own headers and those of the
# layers below it, through a folder of links. Linking the target <layer> brings the objects of all of them.
function(tumo_layer folder)
    cmake_parse_arguments(ARG "" "BELOW;FLAVOUR" "" FLAVOUR glue ${ARGN})
    string(MAKE_C_IDENTIFIER ${folder} layer)
    set(headers ${PROJECT_BINARY_DIR}/layers/${layer})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${headers}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${headers}/${folder} SYMBOLIC)

    add_library(${layer}_headers INTERFACE)
    target_include_directories(${layer}_headers INTERFACE ${headers})
    add_library(${layer} INTERFACE)
    target_link_libraries(${layer} INTERFACE ${layer}_headers ${ARG_BELOW})
    if(ARG_BELOW)
        target_link_libraries(${layer}_headers INTERFACE ${ARG_BELOW}_headers)
    endif()

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    if(sources)
        add_library(${layer}_objects OBJECT)
        tumo_sources(${layer}_objects src/${folder} ${ARG_FLAVOUR})
        target_link_libraries(${layer}_objects PRIVATE ${layer}_headers)
        target_sources(${layer} INTERFACE $<TARGET_OBJECTS:${layer}_objects>)
    endif()
endfunction()
