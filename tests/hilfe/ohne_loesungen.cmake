# The student version of every page: no solution left, every question still
# there, the page ends as before – and no number of a solution turns up
# elsewhere, in the theory, say, or in the description of a window.
# Run with -DQUELLEN=<hilfe sources> -DAUSGABE=<scratch folder>; with
# -DGEBAUT=<the pages a student build feeds to qhelpgenerator> the built
# pages are checked instead of fresh ones.
cmake_minimum_required(VERSION 3.25)
include(${QUELLEN}/loesungen.cmake)

# The decimal numbers of an HTML text, tags left out ("0,846", "94,4").
function(dezimalzahlen html ergebnis)
  string(REGEX REPLACE "<[^>]*>" " " text "${html}")
  string(REGEX MATCHALL "[0-9]+,[0-9]+" zahlen "${text}")
  set(${ergebnis} ${zahlen} PARENT_SCOPE)
endfunction()

# The numbers that give an answer away: those of the solutions of the
# exercise books with at least three significant digits ("0,846", "94,4";
# not "0,25" or "1,8", which the start-up values show everywhere), unless
# the exercise books state them outside a solution, as the given of a
# question.
set(alle_loesungen)
set(gestellt)
foreach(buch vorbereitung durchfuehrung)
  file(GLOB seiten ${QUELLEN}/${buch}/*.html)
  foreach(seite IN LISTS seiten)
    file(READ ${seite} text)
    loesungen_trennen("${text}" ohne loesungen)
    dezimalzahlen("${loesungen}" zahlen)
    list(APPEND alle_loesungen ${zahlen})
    dezimalzahlen("${ohne}" zahlen)
    list(APPEND gestellt ${zahlen})
  endforeach()
endforeach()
set(geheim)
foreach(zahl IN LISTS alle_loesungen)
  string(REGEX REPLACE "^[0,]+|0+$|," "" ziffern "${zahl}")
  string(LENGTH "${ziffern}" stellen)
  if(stellen GREATER_EQUAL 3 AND NOT zahl IN_LIST gestellt)
    list(APPEND geheim ${zahl})
  endif()
endforeach()
list(REMOVE_DUPLICATES geheim)
if(NOT geheim)
  message(SEND_ERROR "keine Zahl einer Lösung gefunden")
endif()

foreach(buch IN LISTS HILFE_BUECHER)
  file(GLOB seiten ${QUELLEN}/${buch}/*.html)
  foreach(seite IN LISTS seiten)
    get_filename_component(name ${seite} NAME)
    if(DEFINED GEBAUT)
      set(ohne ${GEBAUT}/${buch}/${name})
    else()
      set(ohne ${AUSGABE}/${buch}/${name})
      file(REMOVE ${ohne})
      loesungen_entfernen(${seite} ${ohne})
    endif()
    file(READ ${seite} vorher)
    file(READ ${ohne} nachher)
    foreach(rest "class=\"loesung\"" "Lösung:" "mit Lösungen")
      string(FIND "${nachher}" "${rest}" stelle)
      if(NOT stelle EQUAL -1)
        message(SEND_ERROR "${buch}/${name}: ${rest} steht noch da")
      endif()
    endforeach()
    foreach(muster "<h2>[^<]*</h2>" "</body></html>")
      string(REGEX MATCHALL "${muster}" alt "${vorher}")
      string(REGEX MATCHALL "${muster}" neu "${nachher}")
      if(NOT alt STREQUAL neu)
        message(SEND_ERROR "${buch}/${name}: ${muster} fehlt ohne Lösungen")
      endif()
    endforeach()
    # The readouts print the same number with a point, a table may give it
    # with more digits ("0,4231"). A value of the Bessel function is no
    # answer but the table the question sends the student to.
    string(REGEX REPLACE "<span data-einstellung=\"[^\"]*\" data-groesse=\"J[0-9]\\([^\"]*\\)\">[^<]*</span>" ""
           text "${nachher}")
    string(REGEX REPLACE "<[^>]*>" " " text "${text}")
    foreach(zahl IN LISTS geheim)
      string(REPLACE "," "." mitPunkt "${zahl}")
      foreach(form "${zahl}" "${mitPunkt}")
        string(REPLACE "." "\\." form "${form}")
        if(text MATCHES "(^|[^0-9,.])${form}")
          message(SEND_ERROR "${buch}/${name}: ${zahl} aus einer Lösung")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
