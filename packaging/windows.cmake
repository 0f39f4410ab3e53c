# SPDX-License-Identifier: MIT
# The game as Windows users get it: zapgrid.exe alone, which runs from
# wherever it lies, with its licence, in a 64-bit NSIS installer with a
# Start-menu entry and an uninstaller, and in a ZIP.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Zapgrid)
set(CPACK_PACKAGE_EXECUTABLES zapgrid Zapgrid)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_NSIS_PACKAGE_NAME Zapgrid)
set(CPACK_NSIS_DISPLAY_NAME Zapgrid)
# CPack's template makes a 32-bit installer; a 64-bit game wants a 64-bit one,
# which installs into the 64-bit Program Files and registry.
# The installer records no dates of its files, so it is the same however
# recently they were built; installed, they take the time of the install.
set(CPACK_NSIS_DEFINES "Target amd64-unicode\nSetDateSave off")
# One solid LZMA stream: the installer is the smallest NSIS makes.
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME zapgrid.exe)
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_SOURCE_DIR}/icons/zapgrid.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_SOURCE_DIR}/icons/zapgrid.ico)
