# The names the help projects give at build time to the titles and index
# keywords of the laboratory's pages. The texts on the pages themselves are
# read at run time from the site texts file (/etc/xdg/Signalwerk/Betreiber.ini,
# see datei/betreiberdatei.h); the values here are the placeholders the
# program shows without that file.
set(BETREIBER_INSTITUTION "[Name der Einrichtung – vom Betreiber einzutragen]")
set(BETREIBER_LABOR "Kommunikationstechnik-Labor")
set(BETREIBER_ANSCHRIFT "[Anschrift und Ansprechpartner – vom Betreiber einzutragen]")
set(BETREIBER_BESCHREIBUNG "[Kurze Beschreibung der Einrichtung, ihrer Lehrveranstaltungen und Labore – vom Betreiber einzutragen]")
set(BETREIBER_INSTITUTION_EN "[Name of the institution – to be filled in by the deployer]")
set(BETREIBER_BESCHREIBUNG_EN "[A short description of the institution, its courses and laboratories – to be filled in by the deployer]")
