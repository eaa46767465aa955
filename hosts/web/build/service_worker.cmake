# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the site's service worker from its template: the cache named by the
# version and by a digest of the files to keep and of the start page (kept
# under the site's address), which changes at any rebuild.
# -DTEMPLATE=sw.js -DSITE=folder -DVERSION=x.y -DSTART=index.html -DFILES=a|b|c
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" files "${FILES}")

# Every icon that the start page and its manifest name is kept from the first
# visit on, so that a tab opened offline has its icon and loads nothing in vain.
file(READ ${SITE}/${START} start)
string(REGEX MATCHALL "<link rel=\"icon\" href=\"[^\"]+\"" named "${start}")
string(REGEX MATCH "<link rel=\"manifest\" href=\"([^\"]+)\"" manifest_link "${start}")
if(manifest_link)
    file(READ ${SITE}/${CMAKE_MATCH_1} manifest)
    string(REGEX MATCHALL "\"src\": *\"[^\"]+\"" sources "${manifest}")
    list(APPEND named ${sources})
endif()
foreach(name IN LISTS named)
    string(REGEX REPLACE ".*\"([^\"]+)\"$" "\\1" icon "${name}")
    if(NOT icon IN_LIST files)
        list(APPEND files ${icon})
    endif()
endforeach()

file(SHA256 ${SITE}/${START} digest)
set(contents "${START} ${digest}\n")
set(quoted "")
foreach(file IN LISTS files)
    file(SHA256 ${SITE}/${file} digest)
    string(APPEND contents "${file} ${digest}\n")
    list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 DIGEST "${contents}")
string(SUBSTRING ${DIGEST} 0 16 DIGEST)
list(JOIN quoted ", " FILES)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
