# `cpack -G DEB` in a build tree packs what `cmake --install` lays out under /usr, with the
# dependencies that dpkg-shlibdeps computes from the libraries the programs link.
# scripts/package builds a Release tree without tests and makes the package.
set(CPACK_PACKAGE_NAME brastel)
set(CPACK_PACKAGE_VENDOR "The Brastel developers")
# Debian's policy wants a name and an address here; docs/package/changelog names the same.
set(CPACK_PACKAGE_CONTACT "The Brastel developers <brastel-editor@users.noreply.github.com>"
  CACHE STRING
  "The maintainer named in the packages")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor of the move tables of Pokémon GBA game images")
set(CPACK_PACKAGE_DESCRIPTION
  "Brastel edits the move tables inside Game Boy Advance images of the
generation III Pokémon games: Ruby, Sapphire, Emerald, FireRed and
LeafGreen, in their English and French releases: battle data, move
flags, names, descriptions and contest data. Save writes the selected
move in place, touching no byte it does not own.
.
brastel-tables dumps the tables of an image as JSON, exports them to CSV
or JSON for a spreadsheet, imports an edited table back (with a dry run
first) and shows the differences between two images.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
