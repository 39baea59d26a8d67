# The release package: what `cmake --install` puts under the prefix, the
# pkg-config files and CMake package another build finds it by, and the
# archives `cpack` makes of the same tree (.tar.gz and .deb).
#
# Included after every component, so it sees each configuration's targets:
# the native build has no libtrovec, and trovec_vl128 appears only once its
# object is built.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KIT_CMAKE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/${PROJECT_NAME})
set(KIT_PKGCONFIG_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
set(KIT_OBJECT_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/trovec)

# Shared libraries: pkg-config/CMake name and what users read it for.
set(KIT_LIBRARIES
  "codara|ASN.1 runtime: BER/DER, PER and XER codecs for codaracli's tables"
  "trovec|x86 intrinsics on AArch64 NEON and 256-bit SVE"
  "trovec512|x86 intrinsics on AArch64 NEON and 512-bit SVE"
  "rhomallocmt|drop-in malloc family with per-thread caches")

# The components name their public headers by source path; an installed
# user gets the same directories under the prefix instead.
function(kit_installed_includes target)
  get_target_property(dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
  set(mapped "")
  foreach(dir ${dirs})
    list(APPEND mapped "$<BUILD_INTERFACE:${dir}>")
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/include ${dir})
    if(rel STREQUAL "")
      list(APPEND mapped "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>")
    elseif(NOT rel MATCHES "^\\.\\.")
      list(APPEND mapped "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/${rel}>")
    endif()
  endforeach()
  set_property(TARGET ${target} PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${mapped}")
endfunction()

# pkg-config files find the prefix from their own place, so an unpacked
# archive works wherever it lands.
file(RELATIVE_PATH KIT_PC_PREFIX_FROM_PC_DIR
  /prefix/${KIT_PKGCONFIG_INSTALL_DIR} /prefix)
string(REGEX REPLACE "/$" "" KIT_PC_PREFIX_FROM_PC_DIR "${KIT_PC_PREFIX_FROM_PC_DIR}")

set(KIT_INSTALLED_LIBRARIES "")
foreach(entry ${KIT_LIBRARIES})
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 lib)
  list(GET entry 1 KIT_PC_DESCRIPTION)
  if(NOT TARGET ${lib})
    continue()
  endif()
  list(APPEND KIT_INSTALLED_LIBRARIES ${lib})
  set_target_properties(${lib} PROPERTIES
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  kit_installed_includes(${lib})

  # Cflags: the same include directories the CMake target gives.
  set(KIT_PC_CFLAGS "")
  get_target_property(dirs ${lib} INTERFACE_INCLUDE_DIRECTORIES)
  foreach(dir ${dirs})
    if(dir MATCHES "^\\$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}(.*)>$")
      list(APPEND KIT_PC_CFLAGS "-I\${includedir}${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(JOIN KIT_PC_CFLAGS " " KIT_PC_CFLAGS)
  set(KIT_PC_NAME ${lib})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/package/library.pc.in
    ${CMAKE_BINARY_DIR}/package/${lib}.pc @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/package/${lib}.pc DESTINATION ${KIT_PKGCONFIG_INSTALL_DIR})
endforeach()

install(TARGETS ${KIT_INSTALLED_LIBRARIES} codaracli EXPORT ${PROJECT_NAME}Targets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

# Relocatable objects: `trovec_avx512.o -ltrovec`, and trovec_vl128.o with
# -ltrovec or -ltrovec512 (rhokitConfig.cmake gives their link interfaces).
set(KIT_INSTALLED_OBJECTS "")
foreach(obj trovec_avx512 trovec_vl128)
  if(TARGET ${obj})
    list(APPEND KIT_INSTALLED_OBJECTS ${obj})
    # The path names the configuration in a multi-configuration tree.
    get_property(object TARGET ${obj} PROPERTY TROVEC_OBJECT)
    install(FILES ${object} DESTINATION ${KIT_OBJECT_INSTALL_DIR})
    # `cmake --install --strip` (and cpack) strips the libraries and
    # codaracli; of an object only the debug sections may go, its symbols
    # are what a program links against.
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KIT_OBJECT_INSTALL_DIR}/${obj}.o\"
    COMMAND_ERROR_IS_FATAL ANY)
endif()")
  endif()
endforeach()

# Headers as the README uses them: -I<prefix>/include/codara,
# -I<prefix>/include/trovec, #include "rhomalloc/rhomalloc.h", boundscheck.h.
set(KIT_HEADER_DIRS codara rhomalloc)
if(TARGET trovec)
  list(APPEND KIT_HEADER_DIRS trovec)
endif()
foreach(dir ${KIT_HEADER_DIRS})
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/include/${dir} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    FILES_MATCHING PATTERN "*.h")
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/include/boundscheck.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# Debian's changelog, gzipped at the highest level and without a name or
# time stamp in the header, the way lintian expects it; the same file in
# every archive, so that the trees stay alike.
configure_file(${CMAKE_CURRENT_LIST_DIR}/package/changelog ${CMAKE_BINARY_DIR}/package/changelog COPYONLY)
set(KIT_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/package/changelog.gz)
if(NOT EXISTS ${KIT_CHANGELOG_GZ} OR ${CMAKE_BINARY_DIR}/package/changelog IS_NEWER_THAN ${KIT_CHANGELOG_GZ})
  execute_process(COMMAND gzip -9 -n -c ${CMAKE_BINARY_DIR}/package/changelog
    OUTPUT_FILE ${KIT_CHANGELOG_GZ} COMMAND_ERROR_IS_FATAL ANY)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_CURRENT_LIST_DIR}/package/copyright ${KIT_CHANGELOG_GZ}
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# CMake package: find_package(rhokit) gives rhokit::<library>,
# rhokit::codaracli and rhokit::<object>.
install(EXPORT ${PROJECT_NAME}Targets NAMESPACE ${PROJECT_NAME}::
  DESTINATION ${KIT_CMAKE_INSTALL_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/package/Config.cmake.in
  ${CMAKE_BINARY_DIR}/package/${PROJECT_NAME}Config.cmake
  INSTALL_DESTINATION ${KIT_CMAKE_INSTALL_DIR}
  PATH_VARS KIT_OBJECT_INSTALL_DIR)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/${PROJECT_NAME}ConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${CMAKE_BINARY_DIR}/package/${PROJECT_NAME}Config.cmake
  ${CMAKE_BINARY_DIR}/package/${PROJECT_NAME}ConfigVersion.cmake
  DESTINATION ${KIT_CMAKE_INSTALL_DIR})
# A project cross-building against an AArch64 kit takes the kit's
# toolchain file from the install, not from a checkout of the sources.
if(KIT_AARCH64)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/aarch64-toolchain.cmake DESTINATION ${KIT_CMAKE_INSTALL_DIR})
endif()

# Archives: `cpack` in the build directory (scripts/package.sh).
if(KIT_AARCH64)
  set(KIT_DEB_ARCH arm64)
else()
  set(KIT_DEB_ARCH amd64)
endif()
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Porting and performance components for AArch64 Linux servers with SVE")
# The .deb's extended description: what a user of `apt show` or `dpkg -s`
# reads to know what the package holds.
set(CPACK_PACKAGE_DESCRIPTION "\
Libraries and tools for server software on AArch64 Linux with SVE:
 - codaracli, an ASN.1 compiler writing C descriptor tables, and
   libcodara, their runtime: BER/DER, aligned and unaligned PER, XER;
 - libtrovec and libtrovec512, x86 intrinsics up to AVX-512 on NEON and
   SVE with 256-bit and 512-bit vectors, and relocatable objects;
 - librhomallocmt, a drop-in malloc family with per-thread caches;
 - bounds-checked memcpy_s, strcpy_s and snprintf_s families.
Headers, pkg-config files and a CMake package are included.")
if(NOT KIT_AARCH64)
  string(APPEND CPACK_PACKAGE_DESCRIPTION "\n\
This build for the host holds codaracli, libcodara and librhomallocmt;
libtrovec is in the AArch64 package.")
endif()
set(CPACK_PACKAGE_CONTACT "rhokit maintainers <rhokit@localhost>")
set(CPACK_SYSTEM_NAME Linux-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${KIT_DEB_ARCH})
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# codaracli is C++; the libraries need only the C library.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= 2.36), libstdc++6 (>= 12), libgcc-s1")
# Released binaries carry no debug information (the build tree keeps it):
# the archives are made from `cmake --install --strip`.
set(CPACK_STRIP_FILES ON)
# The shared libraries in /usr/lib: dpkg runs ldconfig once after the
# installation or removal (the trigger), and the shlibs file tells a package
# built against them what to depend on.
set(KIT_DEB_SHLIBS "")
foreach(lib ${KIT_INSTALLED_LIBRARIES})
  string(APPEND KIT_DEB_SHLIBS "lib${lib} ${PROJECT_VERSION_MAJOR} ${PROJECT_NAME} (>= ${PROJECT_VERSION})\n")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/package/debian/shlibs "${KIT_DEB_SHLIBS}")
file(WRITE ${CMAKE_BINARY_DIR}/package/debian/triggers "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${CMAKE_BINARY_DIR}/package/debian/shlibs ${CMAKE_BINARY_DIR}/package/debian/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# One install-and-use test per configuration (the sanitizer build's
# libraries are not what is released).
if(NOT KIT_SANITIZE)
  set(run256 "")
  set(run512 "")
  set(sysroot "")
  if(CMAKE_CROSSCOMPILING)
    list(JOIN KIT_QEMU_SVE256 " " run256)
    list(JOIN KIT_QEMU_SVE512 " " run512)
    set(sysroot ${KIT_QEMU_SYSROOT})
  endif()
  add_test(NAME kit_install
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tests/install_test.sh
      ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${CMAKE_C_COMPILER} "${sysroot}" "${run256}" "${run512}"
      "$<CONFIG>")
  set_tests_properties(kit_install PROPERTIES TIMEOUT 600 LABELS package)
endif()
