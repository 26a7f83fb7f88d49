# The student version of the help: every page without its solutions, every
# <div class="loesung"> and <span class="loesung"> with what it holds. The
# exercise books hold most of them;
# the theory and the program's own book wrap the few sentences that would
# give an answer away.
set(HILFE_BUECHER qor theorie vorbereitung durchfuehrung entstehung lehrsoftware about)

# The length of the element that starts `text`, up to and with its end tag;
# elements of its own kind inside it (a marked number in a solution) are
# skipped. -1 when the end is missing.
function(elementlaenge text element ergebnis)
  string(LENGTH "</${element}>" endlaenge)
  set(tiefe 0)
  set(stelle 1)
  set(${ergebnis} -1 PARENT_SCOPE)
  while(stelle GREATER 0)
    string(SUBSTRING "${text}" ${stelle} -1 rest)
    string(FIND "${rest}" "<${element}" auf)
    string(FIND "${rest}" "</${element}>" zu)
    if(zu EQUAL -1)
      return()
    endif()
    if(auf GREATER -1 AND auf LESS zu)
      math(EXPR tiefe "${tiefe} + 1")
      math(EXPR stelle "${stelle} + ${auf} + 1")
    elseif(tiefe GREATER 0)
      math(EXPR tiefe "${tiefe} - 1")
      math(EXPR stelle "${stelle} + ${zu} + 1")
    else()
      math(EXPR laenge "${stelle} + ${zu} + ${endlaenge}")
      set(${ergebnis} ${laenge} PARENT_SCOPE)
      return()
    endif()
  endwhile()
endfunction()

# `text` split into what the student sees (`ohne`) and the solutions, one
# after the other (`loesungen`).
function(loesungen_trennen text ohne loesungen)
  set(geloest "")
  foreach(element div span)
    set(anfang "<${element} class=\"loesung\">")
    string(FIND "${text}" "${anfang}" von)
    while(von GREATER -1)
      string(SUBSTRING "${text}" ${von} -1 rest)
      elementlaenge("${rest}" ${element} laenge)
      if(laenge EQUAL -1)
        message(FATAL_ERROR "${anfang} ohne </${element}>")
      endif()
      string(SUBSTRING "${text}" 0 ${von} vorher)
      string(SUBSTRING "${rest}" 0 ${laenge} loesung)
      string(SUBSTRING "${rest}" ${laenge} -1 nachher)
      string(APPEND geloest "${loesung}\n")
      set(text "${vorher}${nachher}")
      string(FIND "${text}" "${anfang}" von)
    endwhile()
  endforeach()
  set(${ohne} "${text}" PARENT_SCOPE)
  set(${loesungen} "${geloest}" PARENT_SCOPE)
endfunction()

# Page `roh` written to `seite` without its solutions. The page is written
# only when it changes, so that the books are not rebuilt at every
# configure run.
function(loesungen_entfernen roh seite)
  file(READ ${roh} text)
  loesungen_trennen("${text}" text loesungen)
  set(bisher "")
  if(EXISTS ${seite})
    file(READ ${seite} bisher)
  endif()
  if(NOT text STREQUAL bisher)
    file(WRITE ${seite} "${text}")
  endif()
endfunction()
