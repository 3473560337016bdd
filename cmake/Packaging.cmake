# Installing Quillmark as a desktop program: manual pages, the package documents, the data folder
# the program looks in, and the Debian package made from the install rules (cpack -G DEB).
# The program, tool, help pages, sounds, icons, desktop entry, metainfo and shell completion are
# installed by their own directories' rules; this file adds what belongs to the whole package.

include(GNUInstallDirs)

# --- Where the desktop program finds its data once installed -----------------------------------
# The data folder relative to the folder of the installed executables, so that an installed tree
# finds its own data wherever its prefix is (a package unpacked into a scratch folder too).
file(RELATIVE_PATH QUILLMARK_DATA_FROM_BIN
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/quillmark)
if(TARGET quillmark_ui AND NOT QUILLMARK_DATA_FROM_BIN STREQUAL "../share/quillmark")
    set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/ui/startup/data_dir.cpp
        TARGET_DIRECTORY quillmark_ui APPEND PROPERTY
        COMPILE_DEFINITIONS QUILLMARK_DATA_FROM_BIN="${QUILLMARK_DATA_FROM_BIN}")
endif()

# --- Manual pages: scdoc sources turned into roff, compressed as Debian installs them -----------
find_program(SCDOC scdoc)
find_program(GZIP gzip REQUIRED)
set(QUILLMARK_MAN_SOURCES
    ${PROJECT_SOURCE_DIR}/docs/man/quillmark.1.scd
    ${PROJECT_SOURCE_DIR}/docs/man/quillmark-calc.1.scd)
if(SCDOC)
    set(QUILLMARK_MAN_PAGES)
    foreach(source ${QUILLMARK_MAN_SOURCES})
        get_filename_component(page ${source} NAME_WLE)
        set(roff ${CMAKE_BINARY_DIR}/man/${page})
        add_custom_command(
            OUTPUT ${roff} ${roff}.gz
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
            COMMAND sh -c "\"$0\" < \"$1\" > \"$2\" && \"$3\" -9nc \"$2\" > \"$2.gz\""
                ${SCDOC} ${source} ${roff} ${GZIP}
            DEPENDS ${source}
            COMMENT "Writing the manual page ${page}"
            VERBATIM)
        list(APPEND QUILLMARK_MAN_PAGES ${roff})
        install(FILES ${roff}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endforeach()
    add_custom_target(quillmark_man ALL DEPENDS ${QUILLMARK_MAN_PAGES})
else()
    message(WARNING "scdoc not found: the manual pages are not built (apt-get install scdoc)")
endif()

# --- Package documents ---------------------------------------------------------------------------
set(QUILLMARK_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quillmark)
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND sh -c "\"$0\" -9nc \"$1\" > \"$2\""
        ${GZIP} ${PROJECT_SOURCE_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
    VERBATIM)
add_custom_target(quillmark_package_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${QUILLMARK_DOC_DIR})
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${QUILLMARK_DOC_DIR})

# --- The Debian package ----------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmark)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quillmark developers")
set(CPACK_PACKAGE_CONTACT "The Quillmark developers <developers@quillmark.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "take-home pay calculator for the 1998 US tax year")
set(CPACK_PACKAGE_DESCRIPTION
    "Quillmark works out the take-home pay of a United States employee for the
1998 tax year: federal income tax withholding by the percentage method, FICA
with its social security and Medicare parts, the withholding of any of 41
state jurisdictions, local tax and the net check, exact to the cent, shown as
a pay stub to print, save and encipher. It comes with the Form W-4 worksheets
and certificate, a multiple-check worksheet, a wage analysis and a pay raise
dialog.

The package holds the desktop program, quillmark, and the command-line
calculator, quillmark-calc, which runs the same calculation for scripts and
CSV batches.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quillmark.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Only what the install rules put in place; a build folder in the source tree is never packed.
set(CPACK_SOURCE_IGNORE_FILES "/build.*/;/\\\\.git/")
include(CPack)
