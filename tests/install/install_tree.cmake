# cmake -DBUILD=... -DFORJARIA=... -DCHECKOUT=... -DWORK=... -P install_tree.cmake
set(prefix ${WORK}/prefix)
set(app org.forjaria.Forjaria)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${prefix} ${WORK}/cwd ${WORK}/home)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} RESULT_VARIABLE code OUTPUT_QUIET
                ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()
foreach(f games/forjaria share/forjaria/data/ores.json share/forjaria/data/labels.json
          share/applications/${app}.desktop share/metainfo/${app}.metainfo.xml share/man/man6/forjaria.6.gz
          share/icons/hicolor/scalable/apps/${app}.svg share/icons/hicolor/16x16/apps/${app}.png
          share/icons/hicolor/512x512/apps/${app}.png share/doc/forjaria/copyright share/doc/forjaria/changelog.gz)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "cmake --install laid out no ${f}")
  endif()
endforeach()
file(GLOB_RECURSE svgs ${prefix}/share/forjaria/*.svg)
if(svgs)
  message(FATAL_ERROR "the pictures' SVG sources were installed: ${svgs}")
endif()

# A run with nothing of the checkout named: its own working folder, home and store.
file(WRITE ${WORK}/cwd/play.drv "lang en\nclick StartButton\nframes 2\nclick ResearchBox\nframes 2\n"
                                "expect-text DepositTitle Copper\nquit\n")
function(play program store)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=FORJARIA_ASSETS --unset=XDG_DATA_HOME HOME=${WORK}/home ${program}
            --headless --script play.drv --store ${WORK}/${store}.sqlite --log ${WORK}/${store}.log
    WORKING_DIRECTORY ${WORK}/cwd
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(code ${code} PARENT_SCOPE)
  set(err "${out}${err}" PARENT_SCOPE)
  set(log "")
  if(EXISTS ${WORK}/${store}.log)
    file(READ ${WORK}/${store}.log log)
  endif()
  set(log "${log}" PARENT_SCOPE)
endfunction()

# Cases: the program, where it must find its assets.
foreach(case "${prefix}/games/forjaria|${prefix}/share/forjaria" "${FORJARIA}|${BUILD}/share/forjaria")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 program)
  list(GET case 1 want)
  string(MD5 store "${program}")
  play(${program} ${store})
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${program}: exit code ${code}: ${err}")
  endif()
  string(FIND "${log}" "assets: ${want}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${program} did not take its assets from ${want}; its log:\n${log}")
  endif()
endforeach()

# The installed program holds no path of the checkout's assets, so without its own it finds none.
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" checkout_pattern "${CHECKOUT}/assets")
file(STRINGS ${prefix}/games/forjaria held REGEX "${checkout_pattern}")
if(held)
  message(FATAL_ERROR "the installed program holds the path ${CHECKOUT}/assets")
endif()
file(RENAME ${prefix}/share/forjaria ${WORK}/aside)
play(${prefix}/games/forjaria bare)
string(FIND "${err}" "${prefix}/share/forjaria" named)
if(NOT code EQUAL 2 OR named EQUAL -1)
  message(FATAL_ERROR "without its assets the installed program exited with ${code} (wanted 2, naming "
                      "${prefix}/share/forjaria): ${err}")
endif()
file(REMOVE_RECURSE ${WORK})
