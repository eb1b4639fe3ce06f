# SPDX-License-Identifier: GPL-3.0-or-later
# Keeps translations/horavox_*.ts in line with the program's texts.
#   MODE=update: lupdate writes every text of src/ into each .ts file (new ones
#                unfinished, removed ones dropped).
#   MODE=check:  the same into copies under WORK_DIR; fails when a copy differs
#                from the tree's file or a text has no finished translation.
# cmake -DMODE=update|check -DLUPDATE=lupdate -DSOURCE_DIR=tree [-DWORK_DIR=dir] -P translations.cmake
file(GLOB ts_files ${SOURCE_DIR}/translations/horavox_*.ts)
if(NOT ts_files)
  message(FATAL_ERROR "no translations/horavox_*.ts in ${SOURCE_DIR}")
endif()
# Tr(context, text) is platform::Tr, the translation of texts outside a QObject.
# Without line numbers, a file changes only when a text does.
set(lupdate_options -silent -locations none -no-obsolete -tr-function-alias translate+=Tr
  -extensions cpp,h,ui ${SOURCE_DIR}/src)

if(MODE STREQUAL "update")
  execute_process(COMMAND ${LUPDATE} ${lupdate_options} -ts ${ts_files} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "lupdate failed")
  endif()
  return()
endif()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(copies)
foreach(ts ${ts_files})
  get_filename_component(name ${ts} NAME)
  file(COPY_FILE ${ts} ${WORK_DIR}/${name})
  list(APPEND copies ${WORK_DIR}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} ${lupdate_options} -ts ${copies} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lupdate failed")
endif()

set(problems "")
foreach(ts ${ts_files})
  get_filename_component(name ${ts} NAME)
  file(READ ${ts} tree)
  file(READ ${WORK_DIR}/${name} current)
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"unfinished\""
    unfinished "${current}")
  list(LENGTH unfinished count)
  if(count GREATER 0)
    set(texts "")
    foreach(entry IN LISTS unfinished)
      string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" text "${entry}")
      string(APPEND texts "\n    \"${text}\"")
    endforeach()
    string(APPEND problems "\ntranslations/${name}: ${count} text(s) without a finished translation:${texts}")
  elseif(NOT tree STREQUAL current)
    string(APPEND problems "\ntranslations/${name} is not up to date with the sources (a text was removed or changed)")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "${problems}\n"
    "Every user-visible text goes through tr() (platform::Tr outside a QObject) and has its "
    "German and French translation. To fix this:\n"
    "  1. cmake --build build/test --target update_translations   (adds new texts to "
    "translations/horavox_*.ts as unfinished, drops removed ones)\n"
    "  2. in each of translations/horavox_de.ts and horavox_fr.ts, write the translation of every "
    "<message> marked <translation type=\"unfinished\"> and delete that type=\"unfinished\" "
    "(keep %1 placeholders and & accelerators), or use Qt Linguist (/usr/lib/qt6/bin/linguist from qt6-tools-dev-tools)\n"
    "  3. commit the .ts files with the change")
endif()
message(STATUS "translations: every text translated in ${ts_files}")
