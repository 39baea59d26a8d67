# Cross build for AArch64 Linux with Debian's GCC 12 cross compilers: the
# kit's own, and installed beside its CMake package (lib/cmake/rhokit) for
# the projects that use an AArch64 kit, so it names nothing of the source
# tree. Programs run under qemu-user with 256-bit vectors; a target may
# choose another length with its CROSSCOMPILING_EMULATOR property.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_ASM_COMPILER aarch64-linux-gnu-gcc)

set(KIT_QEMU_SYSROOT /usr/aarch64-linux-gnu)
# Added to what the user gives, so that another project using this file
# finds an installed kit with -DCMAKE_FIND_ROOT_PATH=<prefix>.
if(NOT KIT_QEMU_SYSROOT IN_LIST CMAKE_FIND_ROOT_PATH)
  list(APPEND CMAKE_FIND_ROOT_PATH ${KIT_QEMU_SYSROOT})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64;-cpu;max,sve256=on;-L;${KIT_QEMU_SYSROOT})
