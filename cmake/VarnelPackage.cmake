# The Debian package varnel-utility_<version>_amd64.deb, made by
# `cpack -G DEB` (scripts/package) from what `cmake --install` puts under
# /usr. The libraries it needs come from dpkg-shlibdeps; the Qt plugin that
# draws the SVG icons is loaded at run time, so it is named here.
set(CPACK_PACKAGE_NAME varnel-utility)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Varnel Utility developers")
set(CPACK_PACKAGE_CONTACT "Varnel Utility developers <varnel@example.jp>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "program and run the VARNEK schedule timer")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Varnel Utility edits the yearly schedule of a VARNEK schedule timer with the
public holidays of Japan, its time tables and patterns, keeps them in data
files and transfers them over the device's USB serial port. The package holds
the window program (Japanese), the varnel command line and varnek-sim, a
simulated device on a pseudo-terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://varnel.example.jp/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, hicolor-icon-theme")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic | fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
