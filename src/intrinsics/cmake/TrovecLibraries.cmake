# Both shared libraries, and static archives of the same objects for tests
# that call hidden twins directly.
#
# Sources are compiled in groups, one or two per unit, in the units' order
# (the static archives keep it too, so a strong twin is found before a weak
# stand-in):
#   <unit>      - the unit's sources that are the same code in both
#                 libraries, compiled once (trovec_common_<unit>_objs) for
#                 no fixed vector length and shared by both;
#   <unit>_own  - its sources that differ per library, compiled for each
#                 (trovec_<unit>_own_objs, trovec512_<unit>_own_objs).
# A source differs per library when it names TV_BUILD_512, a twin macro
# (TV_NEON256 and TV_NEON512 included), an SVE frame header or the SVE feature macros, or belongs to a unit that
# fixes the vector length (sve256, sve512) or exports twins (sve128vl).
# The shared groups are compiled with TV_BUILD_512 defined as a call of an
# undeclared function, so a shared source that comes to depend on it
# through a header fails to compile instead of building one library's
# code into both.
# base/lane_bits.c is a group of its own (the relocatable objects carry
# copies of its tables), and the 512-bit unit's sources naming
# TV_OBJECT_NAME (trovec_avx512's own table copies and start-up check) are
# group sve512_object_own, which the object compiles for itself.
set(TROVEC_PER_BUILD_UNITS sve128vl sve256 sve512)
set(TROVEC_PER_BUILD_PATTERN
  "TV_BUILD_512|_TWIN|TV_SVE_FORM|TV_NEON(256|512)([^_A-Za-z0-9]|$)|tv_sve256\\.h|tv_sve512\\.h|__ARM_FEATURE_SVE")
set(TROVEC_GROUPS "")
foreach(unit ${TROVEC_UNITS})
  list(APPEND TROVEC_GROUPS ${unit} ${unit}_own)
  set(TROVEC_GROUP_${unit} "")
  set(TROVEC_GROUP_${unit}_own "")
  if(unit STREQUAL "base")
    list(APPEND TROVEC_GROUPS lane_bits)
    set(TROVEC_GROUP_lane_bits "")
  elseif(unit STREQUAL "sve512")
    list(APPEND TROVEC_GROUPS sve512_object_own)
    set(TROVEC_GROUP_sve512_object_own "")
  endif()
  file(GLOB unit_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${unit}/*.c)
  foreach(src ${unit_sources})
    # Which group a source belongs to is read from its text.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
    if(src MATCHES "/base/lane_bits\\.c$")
      list(APPEND TROVEC_GROUP_lane_bits ${src})
      continue()
    endif()
    set(group ${unit})
    if(unit STREQUAL "sve512")
      set(group sve512_own)
      file(STRINGS ${src} names_object REGEX "TV_OBJECT_NAME" LIMIT_COUNT 1)
      if(names_object)
        set(group sve512_object_own)
      endif()
    elseif(unit IN_LIST TROVEC_PER_BUILD_UNITS)
      set(group ${unit}_own)
    else()
      file(STRINGS ${src} per_build REGEX "${TROVEC_PER_BUILD_PATTERN}" LIMIT_COUNT 1)
      if(per_build)
        set(group ${unit}_own)
      endif()
    endif()
    list(APPEND TROVEC_GROUP_${group} ${src})
  endforeach()
endforeach()
# The 128-bit SVE unit assumes no vector length (it addresses 16-byte images
# under 16-byte predicates), so it is compiled for none in every build: the
# code libtrovec512 runs as a stand-in and the code of trovec_vl128 are the
# same as libtrovec's. Source options come after the target's, so this wins.
set_property(SOURCE ${TROVEC_GROUP_sve128vl_own} APPEND PROPERTY COMPILE_OPTIONS -msve-vector-bits=scalable)

# GCC 12 stops with an internal compiler error (in tree_to_uhwi) at -Os on
# this file's zero-masked 16-bit broadcast, svdup_n_u16_z of a lane read
# from the operand's image. -O2 compiles it, so a MinSizeRel build takes
# -O2 for this one file; every other build type is left as it is.
set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/sve128vl/masked_int.c APPEND PROPERTY
  COMPILE_OPTIONS $<$<AND:$<CONFIG:MinSizeRel>,$<C_COMPILER_ID:GNU>>:-O2>)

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
  # GCC 12 turns a switch that returns SVE predicate constants (tv_pg256
  # and kin, once -Os leaves a helper taking the lane width uninlined)
  # into a lookup table holding one byte per lane instead of the
  # predicate's bits, so the predicates come out wrong. The optimised
  # build types inline those helpers with a constant width; -Os needs the
  # conversion off.
  $<$<CONFIG:MinSizeRel>:-fno-tree-switch-conversion>
  -Wall -Werror=implicit-function-declaration)

# trovec_objects(<target> <vector bits> <march> <TV_BUILD_512> <sources...>)
# One object library compiled with a library's options.
function(trovec_objects target bits march build512)
  add_library(${target} OBJECT ${ARGN})
  target_compile_options(${target} PRIVATE
    -march=${march} -msve-vector-bits=${bits} ${TROVEC_COMMON_FLAGS})
  target_compile_definitions(${target} PRIVATE "TV_BUILD_512=${build512}")
  target_include_directories(${target} PRIVATE
    ${CMAKE_SOURCE_DIR}/include/trovec ${CMAKE_CURRENT_SOURCE_DIR}/include)
  if(TARGET boundscheck)
    target_include_directories(${target} PRIVATE
      $<TARGET_PROPERTY:boundscheck,INTERFACE_INCLUDE_DIRECTORIES>)
  endif()
endfunction()

# The groups both libraries share.
foreach(group ${TROVEC_GROUPS})
  if(NOT group MATCHES "_own$" AND TROVEC_GROUP_${group})
    trovec_objects(trovec_common_${group}_objs scalable ${TROVEC_ARCH_BASE}
      "tv_build_512_differs_per_library_so_this_source_is_not_shared()"
      ${TROVEC_GROUP_${group}})
  endif()
endforeach()

# trovec_build(<name> <vector bits> <march> <is 512 build>)
function(trovec_build name bits march is512)
  set(objects "")
  foreach(group ${TROVEC_GROUPS})
    if(NOT TROVEC_GROUP_${group})
      continue()
    elseif(group MATCHES "_own$")
      set(target ${name}_${group}_objs)
      trovec_objects(${target} ${bits} ${march} ${is512} ${TROVEC_GROUP_${group}})
    else()
      set(target trovec_common_${group}_objs)
    endif()
    list(APPEND objects $<TARGET_OBJECTS:${target}>)
  endforeach()

  add_library(${name} SHARED ${objects})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/include/trovec)
  target_link_libraries(${name} PRIVATE m)
  if(TARGET boundscheck)
    target_link_libraries(${name} PRIVATE boundscheck)
  endif()
  # An export calling another export still calls the exported function,
  # but bound inside the library: a direct branch, no PLT stub and no
  # symbol lookup. Data is never exported, so only functions are concerned.
  target_link_options(${name} PRIVATE -Wl,--no-undefined -Wl,-Bsymbolic-functions)

  add_library(${name}_static STATIC ${objects})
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
#   trovec_relocatable(<name> <object libraries> <own sources> <vector bits>)
# The object libraries compiled as the object needs them are taken as they
# are; only the object's own sources are compiled for it.
function(trovec_relocatable name libraries own bits)
  set(objects "")
  foreach(lib ${libraries})
    list(APPEND objects $<TARGET_OBJECTS:${lib}>)
  endforeach()
  if(own)
    add_library(${name}_parts OBJECT ${own})
    target_compile_options(${name}_parts PRIVATE
      -march=${TROVEC_ARCH_BASE} -msve-vector-bits=${bits} ${TROVEC_COMMON_FLAGS})
    # TV_OBJECT_NAME: the object's own table copies and start-up check.
    target_compile_definitions(${name}_parts PRIVATE TV_BUILD_512=0 TV_OBJECT_NAME="${name}")
    target_include_directories(${name}_parts PRIVATE
      ${CMAKE_SOURCE_DIR}/include/trovec ${CMAKE_CURRENT_SOURCE_DIR}/include)
    list(APPEND objects $<TARGET_OBJECTS:${name}_parts>)
  endif()
  # Beside the libraries: a multi-configuration tree has one per
  # configuration, in the configuration's folder.
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}.o)
  if(KIT_MULTI_CONFIG)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/$<CONFIG>/${name}.o)
  endif()
  # The hidden copies become local to the object, so that a program can
  # link several of these objects; the hidden _sve aliases stay global.
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_LINKER} -r -o ${output} ${objects}
    COMMAND ${CMAKE_OBJCOPY} --localize-hidden ${output}
    COMMAND ${CMAKE_OBJCOPY} --wildcard --globalize-symbol=*_sve ${output}
    DEPENDS ${objects}
    COMMAND_EXPAND_LISTS VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${output})
  # The command reads other targets' object files: only Ninja sees their
  # rules from here, so name the targets too, or a Makefiles build of this
  # target alone finds no rule for them.
  add_dependencies(${name} ${libraries})
  if(own)
    add_dependencies(${name} ${name}_parts)
  endif()
  set_property(TARGET ${name} PROPERTY TROVEC_OBJECT ${output})
endfunction()

# The kernels and lane-bit tables are compiled for no fixed length, so
# both objects take libtrovec's (shared) compiles of them.
set(TROVEC_OBJECT_KERNELS trovec_common_kernels_objs trovec_common_lane_bits_objs)
if(TROVEC_GROUP_kernels_own)
  message(FATAL_ERROR "kernels/ must be the same code in every build: ${TROVEC_GROUP_kernels_own}")
endif()
# For 256-bit vectors, like libtrovec: libtrovec's 512-bit unit, but for
# the sources naming TV_OBJECT_NAME, which it compiles for itself.
trovec_relocatable(trovec_avx512 "trovec_sve512_own_objs;${TROVEC_OBJECT_KERNELS}"
  "${TROVEC_GROUP_sve512_object_own}" 256)
# Runs on any SVE vector length, so nothing in it may fix one.
trovec_relocatable(trovec_vl128 "trovec_sve128vl_own_objs;${TROVEC_OBJECT_KERNELS}" "" scalable)
