// Where the program's help files live in the compiled help: each help file
// as the program names it ("Qor.hlp", "Qor_theo.hlp", ...) is one book of
// the help collection, known by its namespace, its folder and its contents
// page. This table is the only place that knows the mapping.
#pragma once

#include <QString>
#include <QUrl>

#include <array>

namespace signalwerk {

struct Hilfedatei {
    const char* name;       // as the program asks for it, e.g. "Qor.hlp"
    const char* namensraum; // namespace of the compiled book
    const char* ordner;     // its virtual folder
    const char* inhalt;     // its contents page
};

inline constexpr std::array<Hilfedatei, 7> HILFEDATEIEN{{
    {"Qor.hlp", "de.signalwerk.qor", "qor", "index.html"},
    {"Qor_theo.hlp", "de.signalwerk.theorie", "theorie", "index.html"},
    {"Qor_vor.hlp", "de.signalwerk.vorbereitung", "vorbereitung", "index.html"},
    {"Qor_dur.hlp", "de.signalwerk.durchfuehrung", "durchfuehrung", "index.html"},
    {"Qor_aut.hlp", "de.signalwerk.entstehung", "entstehung", "index.html"},
    {"Qor_inf.hlp", "de.signalwerk.lehrsoftware", "lehrsoftware", "index.html"},
    {"About.hlp", "de.signalwerk.about", "about", "index.html"},
}};

// The keywords the information commands of the help menu look up in
// "Qor_inf.hlp": other teaching software, and the laboratory that offers
// the program (the deployer's name for it, also in hilfe/betreiber.cmake).
inline constexpr const char* LEHRSOFTWARE_STICHWORT = "Info über andere Lehr-Software";
inline constexpr const char* LABOR_STICHWORT = "Kommunikationstechnik-Labor";

// The entry of a file name, whatever its case ("Qor.HLP" is "Qor.hlp");
// nullptr for a name the help does not know.
const Hilfedatei* hilfedatei(const QString& name);

// The address of a page of a book ("seite" relative to its folder).
QUrl hilfeadresse(const Hilfedatei& datei, const QString& seite);

// The identifier under which a help context of the dialogs is registered.
QString kontextkennung(int kontext);

} // namespace signalwerk
