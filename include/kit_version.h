/* The package version: the one place it is set. Every library's version
 * function reports it, and the build reads it from here for the CMake
 * project, the pkg-config files, the CMake package and the archives. */
#ifndef KIT_VERSION_H
#define KIT_VERSION_H

#define KIT_PACKAGE_VERSION "2.5.0"

#endif
