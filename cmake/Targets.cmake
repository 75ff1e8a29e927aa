set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# The programs find their data at ../share/duskmirror, in the build folder as in an installation.
set(DUSKMIRROR_DATA_DIR "${PROJECT_BINARY_DIR}/share/duskmirror")

add_compile_options(-pthread -Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)
add_link_options(-pthread LINKER:--as-needed)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp" -Wno-gnu-zero-variadic-macro-arguments)
    # The standard library of GCC 12 trips over its own deprecations, in std::stable_sort for one.
    add_compile_options(-Wno-deprecated-declarations)
    add_link_options(-fuse-ld=lld)
endif()
if(DUSKMIRROR_SANITIZE)
    add_compile_options(-fsanitize=${DUSKMIRROR_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${DUSKMIRROR_SANITIZE})
endif()

# The header-only libraries that every folder may use, compiled once.
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/Precompiled.cpp" CONTENT "")
add_library(dusk-base STATIC "${PROJECT_BINARY_DIR}/Precompiled.cpp")
target_include_directories(dusk-base PUBLIC "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(dusk-base PUBLIC Boost::headers fmt::fmt glm::glm nlohmann_json::nlohmann_json)
set(DUSKMIRROR_PRECOMPILED
    <algorithm> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional> <ranges> <set> <span>
    <string> <thread> <unordered_map> <vector> <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp>
    <nlohmann/json.hpp>)
target_precompile_headers(dusk-base PRIVATE ${DUSKMIRROR_PRECOMPILED})

# dusk_library(NAME FOLDER link-arguments...): every source below FOLDER but Main.cpp, as the library dusk-NAME.
function(dusk_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(dusk-${name} STATIC ${sources})
    target_link_libraries(dusk-${name} PUBLIC dusk-base ${ARGN})
    target_precompile_headers(dusk-${name} REUSE_FROM dusk-base)
endfunction()

# dusk_executable(NAME FOLDER libraries...): FOLDER/Main.cpp as the program NAME.
function(dusk_executable name folder)
    add_executable(${name} "${folder}/Main.cpp")
    target_link_libraries(${name} PRIVATE CLI11::CLI11 ${ARGN})
    target_precompile_headers(${name} REUSE_FROM dusk-base)
endfunction()

# dusk_program(NAME FOLDER libraries...): the same for a program that reads the packed assets.
function(dusk_program name folder)
    dusk_executable(${name} ${folder} ${ARGN})
    add_dependencies(${name} assets)
endfunction()
