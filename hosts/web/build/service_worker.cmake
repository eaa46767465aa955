# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the site's service worker from its template: the cache named by the
# version, the files to keep, and a digest of them and of the start page
# (kept under the site's address) that changes at any rebuild.
# -DTEMPLATE=sw.js -DSITE=folder -DVERSION=x.y -DSTART=index.html -DFILES=a|b|c
string(REPLACE "|" ";" files "${FILES}")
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
