# cmake -DCHANGELOG=changelog -DVERSION=x.y -P CheckChangelogVersion.cmake
# The newest entry of the package's changelog, the first one, must be the version that
# project() names: dpkg and lintian read it from /usr/share/doc/brastel/changelog.gz, so a
# version bump needs its entry.
file(STRINGS ${CHANGELOG} first LIMIT_COUNT 1)
if(NOT first MATCHES "^brastel \\(([^)]*)\\) ")
  message(FATAL_ERROR "${CHANGELOG} does not start with a 'brastel (VERSION) ...' entry")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR
    "${CHANGELOG}: the newest entry is ${CMAKE_MATCH_1}, but the project's version is ${VERSION}")
endif()
