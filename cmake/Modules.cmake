set(COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map>
    <unordered_set> <utility> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A target that only carries a precompiled header for other targets to reuse.
function(rummage_precompiled name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/generated/empty.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS} ${ARGN})
endfunction()
rummage_precompiled(common_headers)

# The sources under `folder`, less those of a feature whose folder lies inside it.
function(rummage_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
    foreach(list_file IN LISTS nested)
        cmake_path(GET list_file PARENT_PATH inner)
        string(LENGTH "${inner}/" length)
        foreach(source IN LISTS sources)
            string(SUBSTRING "${source}" 0 ${length} head)
            if(head STREQUAL "${inner}/")
                list(REMOVE_ITEM sources ${source})
            endif()
        endforeach()
    endforeach()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The library of every source under `folder`, on top of the libraries that follow.
function(rummage_library name folder)
    rummage_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/generated/empty.cpp)
    target_link_libraries(${name} PUBLIC ${ARGN})
    if(NOT name STREQUAL "engine")
        target_precompile_headers(${name} REUSE_FROM common_headers)
    endif()
endfunction()

# The feature in the current folder, named after it. The arguments are the other features that it uses.
function(rummage_feature)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME name)
    rummage_library(${name} ${CMAKE_CURRENT_SOURCE_DIR} home ${ARGN})
    set_property(GLOBAL APPEND PROPERTY RUMMAGE_FEATURES ${name})
endfunction()

function(rummage_program name source)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
