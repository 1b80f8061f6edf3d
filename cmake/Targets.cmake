# One precompiled header serves every target, and the tests' another that adds their framework. It holds the library
# headers and the engine's vocabulary: the engine's headers that at least a quarter of the objects read, which seldom
# change. Editing one of those rebuilds every object, as it nearly would without it; editing the game's headers or the
# engine's others never rebuilds it.
set(TAMSEL_PRECOMPILED
    <algorithm> <array> <atomic> <bit> <chrono> <cmath> <concepts> <coroutine> <cstdint> <cstring> <deque>
    <filesystem> <functional> <limits> <list> <map> <memory> <mutex> <numeric> <optional> <set> <source_location>
    <span> <stdexcept> <string> <string_view> <thread> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <tsl/ordered_map.h>)
set(TAMSEL_ENGINE_PRECOMPILED)
foreach(header
        Engine.h reflect/Describe.h reflect/EnumApart.h reflect/TypeInfo.h core/OrderedMap.h scene/Template.h
        scene/Runtime.h scene/Scenes.h assets/AssetHandle.h format/DateTime.h format/DateTimeOffset.h format/TimeSpan.h
        animation/Curve.h animation/Ease.h ui/canvas/CanvasElement.h ui/graphics/Graphic.h)
    list(APPEND TAMSEL_ENGINE_PRECOMPILED "\"engine/${header}\"")
endforeach()

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")

# The precompiled header is made by cmake/Precompile.sh, never taken from the cache, and known to the cache by the
# checksum of what it read, which that script writes beside it.
function(tamsel_precompiled_header name)
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    string(SHA256 seed "${ARGN} ${CMAKE_CXX_COMPILER_VERSION} ${CMAKE_CXX_FLAGS} ${fmt_VERSION}")
    set_target_properties(${name} PROPERTIES
        CXX_COMPILER_LAUNCHER "${CMAKE_SOURCE_DIR}/cmake/Precompile.sh;${seed};${CMAKE_CXX_COMPILER_LAUNCHER}")
endfunction()

tamsel_precompiled_header(tamsel_pch ${TAMSEL_PRECOMPILED} ${TAMSEL_ENGINE_PRECOMPILED})

# The headers are found under `view`, all of src/ unless it is given.
function(tamsel_common_settings target pch)
    set(view ${CMAKE_SOURCE_DIR}/src)
    if(ARGC GREATER 2)
        set(view ${ARGV2})
    endif()
    # Programs are compiled like libraries, or they could not use the same precompiled header.
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "" POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${target} PRIVATE -fPIC)
    target_include_directories(${target} PRIVATE ${view})
    target_link_libraries(${target} PRIVATE fmt::fmt Threads::Threads)
    target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

# Sets `result` to every .cpp file under the folders, except the programs' Main.cpp.
function(tamsel_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    set(${result} ${sources} ${CMAKE_BINARY_DIR}/Empty.cpp PARENT_SCOPE)
endfunction()

function(tamsel_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" VIEW FOLDERS)
    tamsel_sources(sources ${arg_FOLDERS})
    add_library(${name} SHARED ${sources})
    tamsel_common_settings(${name} tamsel_pch ${arg_VIEW})
    # The sanitizers' symbols come from the program; otherwise a missing definition shows when its layer is linked.
    if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
        target_link_options(${name} PRIVATE LINKER:-z,defs)
    endif()
endfunction()

function(tamsel_program name main library)
    file(GLOB found CONFIGURE_DEPENDS ${main})
    if(found)
        add_executable(${name} ${found})
        tamsel_common_settings(${name} tamsel_pch)
        target_link_libraries(${name} PRIVATE ${library})
    endif()
endfunction()

# Makes the view build/layers/NAME of src/, which holds links to the ENTRIES of src/ alone, and sets `view` to it.
function(tamsel_view name)
    set(entries ${ARGN})
    set(folder ${CMAKE_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${folder})
    file(GLOB stale LIST_DIRECTORIES true RELATIVE ${folder} ${folder}/*)
    list(REMOVE_ITEM stale ${entries})
    foreach(entry ${stale})
        file(REMOVE ${folder}/${entry})
    endforeach()
    foreach(entry ${entries})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${entry} ${folder}/${entry} SYMBOLIC)
    endforeach()
    set(view ${folder} PARENT_SCOPE)
endfunction()

# A layer of the game, `src/NAME`, as the library tamsel_NAME, which links the layers named BELOW. Its sources see only
# a view of src/ that holds their own folder and those of the layers below, all the way down, so that an include of a
# higher layer is not found. The engine and the platform, which know no game code, are named here as `engine` and
# `platform`; their own views hold the engine, and the engine and the platform.
set_property(GLOBAL PROPERTY tamsel_engine_sees engine)
set_property(GLOBAL PROPERTY tamsel_platform_sees engine platform)

# Records that the layer tamsel_NAME holds the folders given and sees those of the layers BELOW, and sets `seen` to all.
macro(tamsel_layer_sees name)
    cmake_parse_arguments(sees "" "" BELOW ${ARGN})
    set(seen ${sees_UNPARSED_ARGUMENTS})
    foreach(lower ${sees_BELOW})
        get_property(lower_sees GLOBAL PROPERTY tamsel_${lower}_sees)
        list(APPEND seen ${lower_sees})
    endforeach()
    list(REMOVE_DUPLICATES seen)
    set_property(GLOBAL PROPERTY tamsel_${name}_sees ${seen})
endmacro()

function(tamsel_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" BELOW)
    tamsel_layer_sees(${name} ${name} BELOW ${arg_BELOW})

    tamsel_view(${name} ${seen} Prelude.h)
    tamsel_library(tamsel_${name} FOLDERS src/${name} VIEW ${view})
    list(TRANSFORM arg_BELOW PREPEND tamsel_)
    target_link_libraries(tamsel_${name} PUBLIC ${arg_BELOW})
endfunction()
