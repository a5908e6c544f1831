# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build of the whole program for 64-bit Arm Linux against the root that
# make-sysroot.sh makes (PLAVLENNIA_ARM64_SYSROOT in the environment). Qt's build tools
# (moc, rcc, uic) come from the host's Qt; programs run at build time go through qemu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_SYSROOT $ENV{PLAVLENNIA_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH $ENV{PLAVLENNIA_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
# Files (fonts read while drawing the pictures) may come from the host.
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR
    env QT_PLUGIN_PATH=$ENV{PLAVLENNIA_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/qt6/plugins
    qemu-aarch64 -L $ENV{PLAVLENNIA_ARM64_SYSROOT})
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
