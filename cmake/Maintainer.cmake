# SPDX-License-Identifier: GPL-3.0-or-later
# Who maintains the Debian package: the person who makes it, as Debian's
# own tools (dch, dh_make) take them from the environment, DEBFULLNAME and
# DEBEMAIL (or NAME and EMAIL; DEBEMAIL may be "Name <address>"). The
# project has no mailing address of its own, and the package names no
# made-up one: without a name and an address there is no maintainer.
# Included at configure, install and packing time.

# Sets `out` to "Name <address>", or to "" when the environment names no one.
function(qv_maintainer_from_environment out)
  set(name "$ENV{DEBFULLNAME}")
  if(NOT name)
    set(name "$ENV{NAME}")
  endif()
  set(mail "$ENV{DEBEMAIL}")
  if(NOT mail)
    set(mail "$ENV{EMAIL}")
  endif()
  if(mail MATCHES "^(.*[^ ]) *<([^>]+)>$")
    if(NOT name)
      set(name "${CMAKE_MATCH_1}")
    endif()
    set(mail "${CMAKE_MATCH_2}")
  endif()
  if(name AND mail)
    set(${out} "${name} <${mail}>" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()
