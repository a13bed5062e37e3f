# The language, the warnings and the instrumented builds.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# ./run and ./check optimise with -O2, and so does any other release build: at -O3, GCC 12 warns of
# overlaps inside the standard library's strings that cannot happen, and -Werror stops on them.
string(REPLACE "-O3" "-O2" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")

option(TALO_WERROR "Treat warnings as errors" OFF)
option(TALO_SANITIZE "Build with ASan and UBSan" OFF)
option(TALO_FUZZ "Build the libFuzzer targets (needs Clang)" OFF)

add_compile_options(
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wimplicit-fallthrough
  -Wno-missing-field-initializers # designated initialisers leave members at their defaults
  -funsigned-char                 # characters and keys are codes 0..255 of code page 437
  -ffp-contract=off)              # results must not depend on whether the processor can fuse

if(TALO_WERROR)
  add_compile_options(-Werror)
endif()

if(TALO_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

if(TALO_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
