# Installing and packaging: the manual pages, the Debian package and the Windows zip.

set(PREZERAC_SPRAVCA "The prezerac authors <prezerac@example.org>"
  CACHE STRING "Maintainer named in the packages")

if(WIN32)
  # A zip for the program's home: the .exe, a guide for its user in Slovak and English and the
  # licence side by side at its top, with CR LF line ends, nothing of a Unix tree nor the
  # developers' README. The guides are UTF-16 with its byte order mark: cmd's `type` draws such
  # a file in any code page (it reads no other mark, so UTF-8 would be drawn in 852 or 437 as
  # "s├║boru"), and Notepad opens it. The licence is ASCII and stays so.
  find_program(PREZERAC_ICONV iconv REQUIRED)
  string(ASCII 239 187 191 prezerac_bom)
  install(TARGETS prezerac RUNTIME DESTINATION .)
  foreach(text NAVOD.txt GUIDE.txt LICENSE)
    if(text STREQUAL "LICENSE")
      file(READ LICENSE obsah)
      set(ciel ${CMAKE_BINARY_DIR}/zip/LICENSE.txt)
    else()
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/windows/${text})
      file(READ packaging/windows/${text} obsah)
      string(CONFIGURE "${obsah}" obsah @ONLY)
      set(ciel ${CMAKE_BINARY_DIR}/zip/${text})
    endif()
    string(REPLACE "\n" "\r\n" obsah "${obsah}")
    if(text STREQUAL "LICENSE")
      file(WRITE ${ciel} "${obsah}")
    else()
      file(WRITE ${ciel}.utf8 "${prezerac_bom}${obsah}")
      execute_process(COMMAND ${PREZERAC_ICONV} -f UTF-8 -t UTF-16LE ${ciel}.utf8
        OUTPUT_FILE ${ciel} RESULT_VARIABLE prevod)
      if(NOT prevod EQUAL 0)
        message(FATAL_ERROR "packaging/windows/${text} is not valid UTF-8")
      endif()
    endif()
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
  # The installer: the same files as the zip, put in Program Files and on PATH by NSIS
  # (Debian: nsis; zlib/libpng licence, and the installers it makes carry no licence of it).
  find_program(PREZERAC_MAKENSIS makensis)
  if(PREZERAC_MAKENSIS)
    set(prezerac_instalator ${CMAKE_BINARY_DIR}/prezerac-${PROJECT_VERSION}-win64-setup.exe)
    set(prezerac_instalator_subory ${CMAKE_BINARY_DIR}/instalator)
    configure_file(packaging/windows/prezerac.nsi.in ${CMAKE_BINARY_DIR}/prezerac.nsi @ONLY)
    set(prezerac_texty ${CMAKE_BINARY_DIR}/zip/NAVOD.txt ${CMAKE_BINARY_DIR}/zip/GUIDE.txt
      ${CMAKE_BINARY_DIR}/zip/LICENSE.txt)
    add_custom_command(OUTPUT ${prezerac_instalator}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${prezerac_instalator_subory}
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:prezerac> ${prezerac_texty}
        ${prezerac_instalator_subory}
      # Stripped, as the zip's copy is.
      COMMAND ${CMAKE_STRIP} ${prezerac_instalator_subory}/prezerac.exe
      COMMAND ${PREZERAC_MAKENSIS} -V2 ${CMAKE_BINARY_DIR}/prezerac.nsi
      DEPENDS prezerac ${CMAKE_BINARY_DIR}/prezerac.nsi ${prezerac_texty}
      COMMENT "Making prezerac-${PROJECT_VERSION}-win64-setup.exe"
      VERBATIM)
    add_custom_target(prezerac_instalator ALL DEPENDS ${prezerac_instalator})
  else()
    message(STATUS "Installer: not made (makensis not found; Debian: nsis)")
  endif()

  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME prezerac-${PROJECT_VERSION}-win64)
else()
  set(CPACK_GENERATOR DEB)
endif()
include(CPack)
