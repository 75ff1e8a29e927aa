# Included before project(): prefers clang 19 unless a compiler was asked for.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(DUSKMIRROR_CLANG clang++-19)
    if(DUSKMIRROR_CLANG)
        set(CMAKE_CXX_COMPILER "${DUSKMIRROR_CLANG}")
    endif()
endif()

function(dusk_check_compiler)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        message(FATAL_ERROR "GCC ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines: it destroys the temporaries "
                            "of a co_await expression twice. Install clang-19, or use GCC 13 or later.")
    endif()
endfunction()
