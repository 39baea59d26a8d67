# The 256-bit SVE unit is complete:
#  - libtrovec exports every name of sve256-names.txt;
#  - libtrovec512 exports every name marked sve-only there, and some harness
#    family or unit test run against libtrovec512 calls each of them;
#  - libtrovec512 exports every other one too.
# Names still being built are listed in `not_yet` below; such a name may be
# missing from both libraries, and a listed name that is exported fails
# (delete its line: the table ends empty).
# Run as: cmake -DNM=... -DLIB256=... -DLIB512=... -DNAMES=...
#   -DRUNNERS=<file listing the libtrovec512 harness executables> -P this
set(not_yet
)

function(defined_functions lib out)
  execute_process(COMMAND ${NM} -D --defined-only ${lib}
    OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${lib}")
  endif()
  string(REGEX MATCHALL "[0-9a-f]+ [TWi] _mm256_[A-Za-z0-9_]+" lines "${text}")
  list(TRANSFORM lines REPLACE "^[0-9a-f]+ [TWi] " "")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

defined_functions(${LIB256} f256)
defined_functions(${LIB512} f512)

# Every _mm256_ name a libtrovec512 harness runner calls: its undefined
# symbols, or, for a runner linked with the static archive, the functions
# it took from there.
file(STRINGS ${RUNNERS} runners)
set(called "")
foreach(exe ${runners})
  execute_process(COMMAND ${NM} ${exe} OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${exe}")
  endif()
  string(REGEX MATCHALL "_mm256_[A-Za-z0-9_]+" names "${text}")
  list(APPEND called ${names})
endforeach()
list(REMOVE_DUPLICATES called)

file(STRINGS ${NAMES} lines REGEX "^_mm256_")
set(errors "")
set(total 0)
set(sve_only 0)
set(missing "")
foreach(line ${lines})
  string(REGEX MATCH "^[A-Za-z0-9_]+" name "${line}")
  math(EXPR total "${total} + 1")
  list(FIND not_yet ${name} later)
  list(FIND f256 ${name} in256)
  list(FIND f512 ${name} in512)
  if(NOT later LESS 0)
    if(NOT in256 LESS 0)
      list(APPEND errors "${name} is exported now: delete it from not_yet")
    endif()
    list(APPEND missing ${name})
    continue()
  endif()
  if(in256 LESS 0)
    list(APPEND errors "libtrovec does not export ${name}")
    continue()
  endif()
  if(line MATCHES " sve-only$")
    math(EXPR sve_only "${sve_only} + 1")
    if(in512 LESS 0)
      list(APPEND errors "libtrovec512 does not export the SVE-only ${name}")
    endif()
    list(FIND called ${name} tested)
    if(tested LESS 0)
      list(APPEND errors "no harness family runs the SVE-only ${name} on libtrovec512")
    endif()
  elseif(in512 LESS 0)
    list(APPEND errors "libtrovec512 does not export ${name}")
  endif()
endforeach()

if(errors)
  string(REPLACE ";" "\n" text "${errors}")
  message(FATAL_ERROR "${text}")
endif()
list(LENGTH missing nmissing)
math(EXPR exported "${total} - ${nmissing}")
message(STATUS "${exported} of the ${total} names of the 256-bit SVE unit exported by libtrovec, "
  "${sve_only} SVE-only ones by libtrovec512 and run there; not yet built: ${nmissing} ${missing}")
