# Installing the program as a desktop application (the program, its desktop
# entry, its icon in the hicolor theme, its AppStream metainfo) and packaging
# that as a .deb whose dependencies dpkg-shlibdeps computes from the binary.

include(GNUInstallDirs)

set(QINGHE_PACKAGE_MAINTAINER "青禾算盘 <qinghe@example.com>" CACHE STRING
    "Maintainer of the .deb package (name <address>)")

install(TARGETS qinghe RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The tools windows' plug-in, where the program looks for it.
install(TARGETS qinghe_extras LIBRARY DESTINATION "${QINGHE_EXTRAS_DESTINATION}")

# The command line and its manual page.
install(TARGETS qinghe-cli RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${QINGHE_CLI_MAN_PAGE}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${QINGHE_CLI_MAN_PAGE_ZH_CN}" DESTINATION "${CMAKE_INSTALL_MANDIR}/zh_CN/man1")
install(FILES "${QINGHE_CLI_COMPLETION}" DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions")

install(FILES "pkg/${QINGHE_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")

configure_file("pkg/${QINGHE_APP_ID}.metainfo.xml.in"
               "${PROJECT_BINARY_DIR}/pkg/${QINGHE_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/pkg/${QINGHE_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

set(icons "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
install(FILES "pkg/icons/${QINGHE_APP_ID}.svg" DESTINATION "${icons}/scalable/apps")
foreach(size IN LISTS QINGHE_ICON_SIZES)
    install(FILES "pkg/icons/${size}x${size}/${QINGHE_APP_ID}.png"
            DESTINATION "${icons}/${size}x${size}/apps")
endforeach()

# The licence and the history, where Debian keeps them: the copyright file in
# the machine-readable format (the program, GPL-3.0-or-later, and the
# interface font built into it, Apache-2.0) and the changelog, compressed
# as Debian compresses it (gzip -9n: no name or time inside, the same bytes
# every time).
find_program(QINGHE_GZIP gzip REQUIRED)
function(qinghe_gzip input output)
    execute_process(COMMAND "${QINGHE_GZIP}" -9nc "${input}" OUTPUT_FILE "${output}"
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gzip could not compress ${input}")
    endif()
endfunction()
set(doc "${CMAKE_INSTALL_DATADIR}/doc/qinghe")
configure_file("pkg/debian/changelog.in" "${PROJECT_BINARY_DIR}/pkg/changelog" @ONLY)
qinghe_gzip("${PROJECT_BINARY_DIR}/pkg/changelog" "${PROJECT_BINARY_DIR}/pkg/changelog.gz")
install(FILES "pkg/debian/copyright" "${PROJECT_BINARY_DIR}/pkg/changelog.gz" DESTINATION "${doc}")
# The manual page, compressed the same way.
qinghe_gzip("${PROJECT_SOURCE_DIR}/pkg/qinghe.1" "${PROJECT_BINARY_DIR}/pkg/qinghe.1.gz")
install(FILES "${PROJECT_BINARY_DIR}/pkg/qinghe.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
# What lintian reports of the package and is left as it is, each with its
# reason (pkg/debian/lintian-overrides).
install(FILES "pkg/debian/lintian-overrides" DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides"
        RENAME qinghe)

# The package is this project's own: a project that includes this one with
# add_subdirectory makes its own.
if(NOT PROJECT_IS_TOP_LEVEL)
    return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qinghe)
set(CPACK_PACKAGE_VENDOR "青禾算盘")
set(CPACK_PACKAGE_CONTACT "${QINGHE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chinese individual income tax calculator")
# The lines as the package's long description shows them.
set(CPACK_PACKAGE_DESCRIPTION "青禾算盘 calculates Chinese individual income tax on wages and
salaries, annual bonuses, labour and author's remuneration, property lease,
royalties, business income and the income taxed at a flat rate, and works
backwards from a tax or an after-tax amount.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QINGHE_HOME_PAGE_URL}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# Shared-library dependencies come from dpkg-shlibdeps (package dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Every text on screen is Chinese: without a CJK font it shows as boxes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk | fonts-wqy-microhei | fonts-wqy-zenhei")
include(CPack)
