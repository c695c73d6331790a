# What gets installed besides the program (its icon, launcher and metainfo), and the Debian
# package made from it with `cpack -G DEB`.
include(GNUInstallDirs)

add_subdirectory(${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/data)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wordlooms)
set(CPACK_PACKAGE_VENDOR Velmora)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word puzzle: solve clues to uncover a hidden saying")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Velmora's Wordlooms is a word puzzle with 25 built-in wordlooms.\n"
    "A hidden saying sits in a grid of numbered squares; solving the clues\n"
    "beside it fills the saying in, letter by letter.")
set(CPACK_PACKAGE_CONTACT "Velmora <wordlooms@velmora.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/velmora/wordlooms)
# The libraries come from dpkg-shlibdeps; the fonts are looked up at run time: the forms are
# designed in Times New Roman (Liberation Serif stands in), their buttons in an 8-point sans
# (Liberation Sans), and the message boxes take the desktop's default sans.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
include(CPack)
