# Cross build for 64-bit Windows with Debian's mingw-w64 (package g++-mingw-w64-x86-64).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(prezerac_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${prezerac_mingw}-gcc)
set(CMAKE_CXX_COMPILER ${prezerac_mingw}-g++)
set(CMAKE_RC_COMPILER ${prezerac_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${prezerac_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# One self-contained prezerac.exe: the C++ runtime is linked in, no DLL travels with it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
