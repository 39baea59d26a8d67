# Both shared libraries, and static archives of the same objects for tests
# that call hidden twins directly.
set(TROVEC_SOURCES "")
foreach(unit ${TROVEC_UNITS})
  file(GLOB unit_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${unit}/*.c)
  list(APPEND TROVEC_SOURCES ${unit_sources})
endforeach()

# The 128-bit SVE unit assumes no vector length (it addresses 16-byte images
# under 16-byte predicates), so it is compiled for none in every build: the
# code libtrovec512 runs as a stand-in and the code of trovec_vl128 are the
# same as libtrovec's. Source options come after the target's, so this wins.
file(GLOB TROVEC_VL_AGNOSTIC_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/sve128vl/*.c)
set_property(SOURCE ${TROVEC_VL_AGNOSTIC_SOURCES} APPEND PROPERTY COMPILE_OPTIONS -msve-vector-bits=scalable)

set(TROVEC_ARCH_BASE armv8.2-a+fp16+bf16+i8mm+aes+crc+sha2+sve)

# The 256-bit ternary-logic kernels are plain SVE logic in every build. With
# SVE2, GCC 12 folds NOT of AND/OR into NBSL after a MOVPRFX of one of its
# own inputs, a pairing the architecture leaves unpredictable (the
# assembler warns); without SVE2 it cannot.
set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/kernels/ternary_sve256.c
  APPEND PROPERTY COMPILE_OPTIONS -march=${TROVEC_ARCH_BASE})
set(TROVEC_COMMON_FLAGS
  -fvisibility=hidden
  # Results must not depend on the compiler fusing or folding arithmetic
  # across the FPCR changes that rounding operands make.
  -ffp-contract=off -frounding-math
  # The intrinsics never report through errno, so sqrt and kin compile to
  # their instructions; functions defined as one libm call per lane keep
  # their calls (no instruction replaces those).
  -fno-math-errno
  # Exports are interposable as far as the compiler knows, so it cannot
  # merge identical ones into aliases: it makes one a thunk that calls the
  # other, and for by-reference 256- and 512-bit arguments the thunk copies
  # the whole argument to a realigned stack slot. Every export keeps its
  # own body.
  -fno-ipa-icf
  -fno-strict-aliasing
  -Wall -Werror=implicit-function-declaration)

# trovec_build(<name> <vector bits> <march> <is 512 build>)
function(trovec_build name bits march is512)
  add_library(${name}_objs OBJECT ${TROVEC_SOURCES})
  target_compile_options(${name}_objs PRIVATE
    -march=${march} -msve-vector-bits=${bits} ${TROVEC_COMMON_FLAGS})
  target_compile_definitions(${name}_objs PRIVATE TV_BUILD_512=${is512})
  target_include_directories(${name}_objs
    PUBLIC ${CMAKE_SOURCE_DIR}/include/trovec
    PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/include)
  if(TARGET boundscheck)
    target_link_libraries(${name}_objs PUBLIC boundscheck)
  endif()

  add_library(${name} SHARED $<TARGET_OBJECTS:${name}_objs>)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/include/trovec)
  target_link_libraries(${name} PRIVATE m)
  if(TARGET boundscheck)
    target_link_libraries(${name} PRIVATE boundscheck)
  endif()
  # An export calling another export still calls the exported function,
  # but bound inside the library: a direct branch, no PLT stub and no
  # symbol lookup. Data is never exported, so only functions are concerned.
  target_link_options(${name} PRIVATE -Wl,--no-undefined -Wl,-Bsymbolic-functions)

  add_library(${name}_static STATIC $<TARGET_OBJECTS:${name}_objs>)
  target_include_directories(${name}_static PUBLIC
    ${CMAKE_SOURCE_DIR}/include/trovec ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${name}_static PUBLIC m)
  if(TARGET boundscheck)
    target_link_libraries(${name}_static PUBLIC boundscheck)
  endif()
endfunction()

trovec_build(trovec 256 ${TROVEC_ARCH_BASE} 0)
trovec_build(trovec512 512 ${TROVEC_ARCH_BASE}+sve2 1)

# Relocatable objects for static linking (trovec_avx512 from sve512,
# trovec_vl128 from sve128vl). A shared library exports no data, so each
# object carries its own hidden copies of the read-only tables and kernels
# it uses (base/lane_bits.c and the kernels unit); every other call goes to
# libtrovec's exports, so `cc app.c <object>.o -ltrovec` links.
#   trovec_relocatable(<name> <unit dir> <vector bits or "scalable">)
function(trovec_relocatable name unit bits)
  file(GLOB unit_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${unit}/*.c)
  file(GLOB kernel_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/kernels/*.c)
  add_library(${name}_parts OBJECT ${unit_sources} ${kernel_sources}
    ${CMAKE_CURRENT_SOURCE_DIR}/base/lane_bits.c)
  target_compile_options(${name}_parts PRIVATE
    -march=${TROVEC_ARCH_BASE} -msve-vector-bits=${bits} ${TROVEC_COMMON_FLAGS})
  # TV_OBJECT_NAME: the object's own table copies and start-up check.
  target_compile_definitions(${name}_parts PRIVATE TV_BUILD_512=0 TV_OBJECT_NAME="${name}")
  target_include_directories(${name}_parts PRIVATE
    ${CMAKE_SOURCE_DIR}/include/trovec ${CMAKE_CURRENT_SOURCE_DIR}/include)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}.o)
  # The hidden copies become local to the object, so that a program can
  # link several of these objects; the hidden _sve aliases stay global.
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_LINKER} -r -o ${output} $<TARGET_OBJECTS:${name}_parts>
    COMMAND ${CMAKE_OBJCOPY} --localize-hidden ${output}
    COMMAND ${CMAKE_OBJCOPY} --wildcard --globalize-symbol=*_sve ${output}
    DEPENDS ${name}_parts $<TARGET_OBJECTS:${name}_parts>
    COMMAND_EXPAND_LISTS VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${output})
  set_property(TARGET ${name} PROPERTY TROVEC_OBJECT ${output})
endfunction()

trovec_relocatable(trovec_avx512 sve512 256)
# Runs on any SVE vector length, so nothing in it may fix one.
trovec_relocatable(trovec_vl128 sve128vl scalable)
