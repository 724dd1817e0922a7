# cmake -DPAGE=... -DSHIPPED=... -DSYSTEM_FILES=... -DOUT=... -DSOURCE=... -P LaySite.cmake: copies
# the page, the shipped data and the machine's files the app reads into the site, lists the shipped files for the page's loader, and names the
# service worker's cache after what the site holds (a new build is a new cache).
file(COPY ${PAGE}/ DESTINATION ${OUT})
file(COPY ${SHIPPED}/ DESTINATION ${OUT}/shipped)
file(COPY_FILE ${SHIPPED}/resources/art/app/icon.png ${OUT}/icon.png)
file(GLOB_RECURSE files RELATIVE ${SHIPPED} ${SHIPPED}/*)
list(SORT files)
list(JOIN files "\",\n  \"" joined)
file(WRITE ${OUT}/shipped/files.json "{\"files\": [\n  \"${joined}\"\n]}\n")
# The machine's files the app reads (fonts), under system/ at their own paths.
set(system_listed "")
foreach(path ${SYSTEM_FILES})
  get_filename_component(folder ${path} DIRECTORY)
  file(COPY ${path} DESTINATION ${OUT}/system${folder})
  string(SUBSTRING ${path} 1 -1 relative)
  list(APPEND system_listed ${relative})
endforeach()
list(JOIN system_listed "\",\n  \"" joined)
file(WRITE ${OUT}/system/files.json "{\"files\": [\n  \"${joined}\"\n]}\n")

set(fingerprints "")
foreach(part kanji-drill.wasm kanji-drill.js start.js page.css index.html shipped/files.json system/files.json)
  file(SHA1 ${OUT}/${part} sum)
  string(APPEND fingerprints ${sum})
endforeach()
string(SHA1 KD_SITE_VERSION "${fingerprints}")
string(SUBSTRING ${KD_SITE_VERSION} 0 16 KD_SITE_VERSION)
configure_file(${SOURCE}/sw.js.in ${OUT}/sw.js @ONLY)
