# Both shared libraries, and static archives of the same objects for tests
# that call hidden twins directly.
set(TROVEC_SOURCES "")
foreach(unit ${TROVEC_UNITS})
  file(GLOB unit_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${unit}/*.c)
  list(APPEND TROVEC_SOURCES ${unit_sources})
endforeach()

set(TROVEC_ARCH_BASE armv8.2-a+fp16+bf16+i8mm+aes+crc+sha2+sve)
set(TROVEC_COMMON_FLAGS
  -fvisibility=hidden
  # Results must not depend on the compiler fusing or folding arithmetic
  # across the FPCR changes that rounding operands make.
  -ffp-contract=off -frounding-math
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
  target_link_options(${name} PRIVATE -Wl,--no-undefined)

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
