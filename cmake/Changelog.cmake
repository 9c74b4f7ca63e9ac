# SPDX-License-Identifier: GPL-3.0-or-later
# The package's changelog, in Debian's format, installed as
# share/doc/quilvane/changelog.gz, and its maintainer (cmake/Maintainer.cmake):
# QV_DEB_MAINTAINER ("Name <address>") when given at configure time, else
# whoever installs or packs the tree, named by the environment then. Both
# the changelog's sign-off and the package's Maintainer field name them.

set(QV_DEB_MAINTAINER "" CACHE STRING
    "Maintainer of the Debian package, \"Name <address>\" (default: DEBFULLNAME and DEBEMAIL when packing)")
# An earlier build folder may still hold the made-up address of old.
unset(QV_PACKAGE_MAINTAINER CACHE)

# The changelog's date: the release's, in RFC 5322 form; the same moment as
# seconds since 1970 in build/debian/source-date-epoch, the file time
# tools/package.sh packs with (SOURCE_DATE_EPOCH).
execute_process(COMMAND date -u -R -d "${QV_RELEASE_DATE} 12:00:00"
                OUTPUT_VARIABLE QV_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND date -u +%s -d "${QV_RELEASE_DATE} 12:00:00"
                OUTPUT_VARIABLE QV_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/debian/source-date-epoch CONTENT "${QV_SOURCE_DATE_EPOCH}\n")

install(CODE "
  include(\"${CMAKE_SOURCE_DIR}/cmake/Maintainer.cmake\")
  set(QV_PACKAGE_MAINTAINER \"${QV_DEB_MAINTAINER}\")
  if(NOT QV_PACKAGE_MAINTAINER)
    qv_maintainer_from_environment(QV_PACKAGE_MAINTAINER)
  endif()
  if(NOT QV_PACKAGE_MAINTAINER)
    # A plain install names the account that made it.
    execute_process(COMMAND id -un OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
    cmake_host_system_information(RESULT host QUERY FQDN)
    set(QV_PACKAGE_MAINTAINER \"\${user} <\${user}@\${host}>\")
  endif()
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  set(QV_CHANGELOG_DATE \"${QV_CHANGELOG_DATE}\")
  # A folder of this install's own: installs and packings may run at once.
  string(RANDOM LENGTH 12 tag)
  set(signed \"${CMAKE_BINARY_DIR}/debian/signed-\${tag}\")
  configure_file(\"${CMAKE_SOURCE_DIR}/cmake/debian/changelog.in\" \"\${signed}/changelog\" @ONLY)
  execute_process(COMMAND \"${QV_GZIP}\" -9 -n -f \"\${signed}/changelog\" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR \"gzip of the changelog failed\")
  endif()
  file(INSTALL \"\${signed}/changelog.gz\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${QV_INSTALL_DOC_DIR}\")
  file(REMOVE_RECURSE \"\${signed}\")
")
