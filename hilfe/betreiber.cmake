# The texts that name whoever makes the program available to a course: the
# institution, its address and its English description. They appear in the
# pages "Info über das Labor" (Qor_inf.hlp), "About" (About.hlp) and in the
# page about how the program came about (Qor_aut.hlp). Whoever deploys the
# program replaces the placeholders here; the pages take them from here.
set(BETREIBER_INSTITUTION "[Name der Einrichtung – vom Betreiber einzutragen]")
set(BETREIBER_LABOR "Kommunikationstechnik-Labor")
set(BETREIBER_ANSCHRIFT "[Anschrift und Ansprechpartner – vom Betreiber einzutragen]")
set(BETREIBER_BESCHREIBUNG "[Kurze Beschreibung der Einrichtung, ihrer Lehrveranstaltungen und Labore – vom Betreiber einzutragen]")
set(BETREIBER_INSTITUTION_EN "[Name of the institution – to be filled in by the deployer]")
set(BETREIBER_BESCHREIBUNG_EN "[A short description of the institution, its courses and laboratories – to be filled in by the deployer]")
