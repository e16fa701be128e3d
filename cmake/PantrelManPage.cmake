# Script mode: writes a man page from a program's own help text.
#   cmake -DPROGRAM=path -DNAME=pantrel-cli -DSUMMARY="..." -DVERSION=x.y.z -DOUTPUT=file.1
#         -P PantrelManPage.cmake
# The help text (standard output and standard error of `PROGRAM --help`) becomes the
# DESCRIPTION section as preformatted text, so the page never drifts from the program.
foreach(var PROGRAM NAME SUMMARY VERSION OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "PantrelManPage: ${var} is not set")
  endif()
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${PROGRAM}" --help
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NAME} --help failed (${status}): ${err}")
endif()
set(help "${out}${err}")
string(STRIP "${help}" help)
if(help STREQUAL "")
  message(FATAL_ERROR "${NAME} --help printed nothing")
endif()

# roff: backslashes become \e, hyphens \-, and a line may not start with a control character.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
string(TOUPPER "${NAME}" title)
string(REPLACE "-" "\\-" name_roff "${NAME}")

file(WRITE "${OUTPUT}"
".TH ${title} 1 \"\" \"Pantrel ${VERSION}\" \"User Commands\"
.SH NAME
${name_roff} \\- ${SUMMARY}
.SH DESCRIPTION
.nf
${help}
.fi
.SH SEE ALSO
.BR pantrel (1),
.BR pantrel\\-cli (1),
.BR pantrel\\-relay (1)
")
