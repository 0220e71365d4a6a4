# cmake -DMETAINFO=file.metainfo.xml -DVERSION=x.y -P CheckMetainfoRelease.cmake
# The newest release of the metainfo file, the first one listed, must be the version that
# project() names: software centres show it, so a version bump needs its release entry.
file(READ ${METAINFO} metainfo)
if(NOT metainfo MATCHES "<release[ \t\r\n]+version=\"([^\"]*)\"")
  message(FATAL_ERROR "${METAINFO} lists no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR
    "${METAINFO}: the newest release is ${CMAKE_MATCH_1}, but the project's version is ${VERSION}")
endif()
