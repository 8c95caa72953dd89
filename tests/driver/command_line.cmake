# The command line as a user meets it: --version, bad --store paths, unknown scenes, no
# display, and what the log sends to the terminal and to its file.
# Called with -DFORJARIA=<exe> -DWORK=<folder of its own> -DWITH_SDL=ON|OFF.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(failures 0)

# run(<name> <exit code> ARGS...): runs forjaria; out and err hold stdout and stderr.
macro(run name want)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                  INPUT_FILE "${WORK}/empty.drv" TIMEOUT 60)
  if(NOT code STREQUAL "${want}")
    message(SEND_ERROR "${name}: exit ${code}, wanted ${want}\nstdout: ${out}\nstderr: ${err}")
  endif()
endmacro()
macro(expect name haystack needle)
  string(FIND "${haystack}" "${needle}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${name}: \"${needle}\" not in:\n${haystack}")
  endif()
endmacro()
macro(expect_not name haystack needle)
  string(FIND "${haystack}" "${needle}" at)
  if(NOT at EQUAL -1)
    message(SEND_ERROR "${name}: \"${needle}\" should not be in:\n${haystack}")
  endif()
endmacro()

file(WRITE "${WORK}/empty.drv" "")
file(WRITE "${WORK}/echo.drv" "echo hello\nsend Player Smithing NoSuchBar\n")

run(version 0 "${FORJARIA}" --version)
expect(version "${out}" "forjaria ")
run(version-extra 2 "${FORJARIA}" --version extra)
expect(version-extra "${err}" "forjaria: ")
expect(version-extra "${err}" "extra")

# A bad option says whose message it is; --help shows each option's values once.
run(bad-option 2 "${FORJARIA}" --no-such-option)
expect(bad-option "${err}" "forjaria: ")
expect(bad-option "${err}" "--no-such-option")
run(help 0 "${FORJARIA}" --help)
expect(help "${out}" "--sign-in ok|fail ")
expect_not(help "${out}" "{ok,fail}")
expect(help "${out}" "--lang CODE")

# A language code the game cannot read is a typing error: refused, with the list.
run(lang-unknown 2 "${FORJARIA}" --headless --store "${WORK}/lang.sqlite" --lang xx)
expect(lang-unknown "${err}" "forjaria: ")
expect(lang-unknown "${err}" "\"xx\"")
expect(lang-unknown "${err}" "en, pt_BR")
if(EXISTS "${WORK}/lang.sqlite")
  message(SEND_ERROR "lang-unknown: a store was made before the options were checked")
endif()
run(lang-portuguese 0 "${FORJARIA}" --headless --store "${WORK}/lang.sqlite" --lang pt_BR --script "${WORK}/empty.drv")

# A folder, or a path under a file, is refused and nothing is moved.
file(MAKE_DIRECTORY "${WORK}/saves")
file(WRITE "${WORK}/saves/keep.txt" "mine")
run(store-folder 2 "${FORJARIA}" --headless --store "${WORK}/saves")
expect(store-folder "${err}" "is a folder")
if(NOT EXISTS "${WORK}/saves/keep.txt")
  message(SEND_ERROR "store-folder: the folder was moved")
endif()
file(GLOB aside "${WORK}/saves.*")
if(aside)
  message(SEND_ERROR "store-folder: something was moved aside: ${aside}")
endif()
file(WRITE "${WORK}/plain" "x")
run(store-under-file 2 "${FORJARIA}" --headless --store "${WORK}/plain/prefs.sqlite")
expect(store-under-file "${err}" "is not a folder")

run(unknown-scene 2 "${FORJARIA}" --headless --store "${WORK}/s.sqlite" --scene Nowhere)
expect(unknown-scene "${err}" "MainScene")
expect(unknown-scene "${err}" "Demo")

# The terminal shows warnings (and where the log is); debug lines go to the file only.
run(log 0 "${FORJARIA}" --headless --store "${WORK}/s.sqlite" --log "${WORK}/game.log" --script "${WORK}/echo.drv")
expect(log "${out}" "hello")
expect_not(log "${err}" "[debug]")
expect(log "${err}" "${WORK}/game.log")
file(READ "${WORK}/game.log" logged)
expect(log-file "${logged}" "[debug] Chamando construtor")
run(verbose 0 "${FORJARIA}" --headless --store "${WORK}/s.sqlite" --log "${WORK}/game.log" --verbose
    --script "${WORK}/echo.drv")
expect(verbose "${err}" "[debug] Chamando construtor")

if(WITH_SDL)
  run(no-display 2 "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
      "${FORJARIA}" --store "${WORK}/s.sqlite")
  expect(no-display "${err}" "--headless")
endif()
