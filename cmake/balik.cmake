# Installing and packaging: the manual pages, the Debian package and the Windows zip.

set(PREZERAC_SPRAVCA "The prezerac authors <prezerac@example.org>"
  CACHE STRING "Maintainer named in the packages")

if(WIN32)
  # A zip for the program's home: the .exe, a guide for its user in Slovak and English and the
  # licence side by side at its top, as text Notepad shows (CR LF, UTF-8),
  # nothing of a Unix tree nor the developers' README.
  install(TARGETS prezerac RUNTIME DESTINATION .)
  foreach(text NAVOD.txt GUIDE.txt LICENSE)
    if(text STREQUAL "LICENSE")
      file(READ LICENSE obsah)
      set(ciel ${CMAKE_BINARY_DIR}/zip/LICENSE.txt)
    else()
      file(READ packaging/windows/${text} obsah)
      string(CONFIGURE "${obsah}" obsah @ONLY)
      set(ciel ${CMAKE_BINARY_DIR}/zip/${text})
    endif()
    string(REPLACE "\n" "\r\n" obsah "${obsah}")
    file(WRITE ${ciel} "${obsah}")
    install(FILES ${ciel} DESTINATION .)
  endforeach()
else()
  include(GNUInstallDirs)
  install(TARGETS prezerac RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  # The manual pages carry the version; they go out gzipped, with no time stamp inside, so
  # that the same source gives the same package.
  find_program(PREZERAC_GZIP gzip REQUIRED)
  set(prezerac_strany "")
  foreach(strana prezerac.1 sk/prezerac.1)
    set(vystup ${CMAKE_BINARY_DIR}/man/${strana})
    configure_file(man/${strana} ${vystup} @ONLY)
    add_custom_command(OUTPUT ${vystup}.gz
      COMMAND ${PREZERAC_GZIP} -9nkf ${vystup}
      DEPENDS ${vystup} VERBATIM)
    list(APPEND prezerac_strany ${vystup}.gz)
  endforeach()
  add_custom_target(prezerac_man ALL DEPENDS ${prezerac_strany})
  install(FILES ${CMAKE_BINARY_DIR}/man/prezerac.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${CMAKE_BINARY_DIR}/man/sk/prezerac.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/sk/man1)

  # What Debian asks of every package: the copyright and the changelog.
  configure_file(packaging/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.gz
    COMMAND ${PREZERAC_GZIP} -9nkf ${CMAKE_BINARY_DIR}/debian/changelog
    DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog VERBATIM)
  add_custom_target(prezerac_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz)
  install(FILES packaging/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_PACKAGE_NAME prezerac)
set(CPACK_PACKAGE_VENDOR "The prezerac authors")
set(CPACK_PACKAGE_CONTACT "${PREZERAC_SPRAVCA}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "show text files one screenful at a time, in Slovak")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# Directories as Debian has them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# CPack puts the summary first and indents these lines itself.
set(CPACK_PACKAGE_DESCRIPTION "prezerac asks for the name of a text file, lists it 23 lines a page, waiting
for a key and clearing the screen at every page break, and asks for the next
name until told to end. It talks to its user in Slovak, written without
diacritics.

At a terminal the name prompt has line editing, recall of earlier names and
Tab completion of file names. Without a terminal it never waits, so it can
also list files through pipes. It writes no files of its own.")

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME prezerac-${PROJECT_VERSION}-win64)
else()
  set(CPACK_GENERATOR DEB)
endif()
include(CPack)
