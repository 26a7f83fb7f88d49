// The site texts file: what a file's bytes give, field by field, and that
// nothing in it can make reading fail or let a bad value through.
#include <gtest/gtest.h>

#include <string>

#include "datei/betreiberdatei.h"

using namespace signalwerk;

namespace {

// The default text of field f, found by using the enum's value as an index into
// BETREIBERSCHLUESSEL, so the table's entries must stand in the enum's order for the expected
// values below to be right.
std::string vorgabe(Betreiberfeld f) { return BETREIBERSCHLUESSEL[static_cast<std::size_t>(f)].vorgabe; }

} // namespace

// For every key, its default must itself pass gueltigerBetreibertext, and a file naming only that
// key must set exactly one field to the given value.
TEST(Betreiberdatei, JederSchluesselEinmalMitPlatzhalterImText) {
    for (const Betreibereintrag& e : BETREIBERSCHLUESSEL) {
        SCOPED_TRACE(e.schluessel);
        EXPECT_TRUE(gueltigerBetreibertext(e.vorgabe));
        const std::string datei = std::string(e.schluessel) + " = x\n";
        int gesetzt = 0;
        // Counting "x" over every field, not only the key's own, makes a key that sets no field,
        // or several, fail with a count other than 1.
        for (const std::string& t : liesBetreibertexte(datei).texte) {
            gesetzt += t == "x" ? 1 : 0;
        }
        EXPECT_EQ(gesetzt, 1);
    }
}

// Each case gives the bytes of a whole file and the one field to look at. Lines starting with # or
// ;, a section line, CRLF and surrounding blanks are passed over. The value runs from the first
// '=' to the line's end, and a later line for the same key wins. A key in capitals counts for
// nothing. An empty, non-UTF-8, control-character or over-long value leaves the default, without
// spoiling the lines after it.
TEST(Betreiberdatei, WasDieDateiGibt) {
    const std::string umlaut = "Hochschule Öhringen – Labor für Nachrichtentechnik";
    const struct {
        const char* fall;
        std::string bytes;
        Betreiberfeld feld;
        std::string erwartet;
    } faelle[] = {
        {"leer", "", Betreiberfeld::Institution, vorgabe(Betreiberfeld::Institution)},
        {"Wert mit Umlauten", "institution = " + umlaut + "\n", Betreiberfeld::Institution, umlaut},
        {"Abschnitt, Kommentare, CRLF, Leerraum",
         "# Kommentar\r\n; auch\r\n[Betreiber]\r\n\t labor\t=  Labor Süd \r\n", Betreiberfeld::Labor, "Labor Süd"},
        {"teilweise: andere Felder bleiben", "labor = L\n", Betreiberfeld::Anschrift, vorgabe(Betreiberfeld::Anschrift)},
        {"letzte Zeile ohne Zeilenende", "anschrift = A-Straße 1", Betreiberfeld::Anschrift, "A-Straße 1"},
        {"Gleichheitszeichen im Wert", "hersteller1 = a = b\n", Betreiberfeld::Hersteller1, "a = b"},
        {"später gewinnt", "labor = A\nlabor = B\n", Betreiberfeld::Labor, "B"},
        {"leerer Wert", "labor =\n", Betreiberfeld::Labor, vorgabe(Betreiberfeld::Labor)},
        {"Gross geschriebener Schluessel zaehlt nicht", "LABOR = X\n", Betreiberfeld::Labor,
         vorgabe(Betreiberfeld::Labor)},
        {"Zeile ohne =", "labor X\n", Betreiberfeld::Labor, vorgabe(Betreiberfeld::Labor)},
        {"Latin-1 statt UTF-8", "labor = Labor S\xfc" "d\n", Betreiberfeld::Labor, vorgabe(Betreiberfeld::Labor)},
        {"abgeschnittene Folge", "labor = L\xc3\n", Betreiberfeld::Labor, vorgabe(Betreiberfeld::Labor)},
        {"ueberlange Kodierung", "labor = \xc0\xaf\n", Betreiberfeld::Labor, vorgabe(Betreiberfeld::Labor)},
        {"Surrogat", "labor = \xed\xa0\x80\n", Betreiberfeld::Labor, vorgabe(Betreiberfeld::Labor)},
        {"Steuerzeichen", std::string("labor = a\0b\n", 12), Betreiberfeld::Labor, vorgabe(Betreiberfeld::Labor)},
        {"Escape", "labor = a\x1b[31m\n", Betreiberfeld::Labor, vorgabe(Betreiberfeld::Labor)},
        {"schlechte Zeile stoert die naechste nicht", "labor = \xff\nanschrift = gut\n", Betreiberfeld::Anschrift,
         "gut"},
        {"zu lang", "labor = " + std::string(BETREIBERTEXT_MAX + 1, 'x') + "\n", Betreiberfeld::Labor,
         vorgabe(Betreiberfeld::Labor)},
        {"genau so lang wie erlaubt", "labor = " + std::string(BETREIBERTEXT_MAX, 'x') + "\n", Betreiberfeld::Labor,
         std::string(BETREIBERTEXT_MAX, 'x')},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Indexing the result by a field gives that field's text, read or default.
        EXPECT_EQ(liesBetreibertexte(f.bytes)[f.feld], f.erwartet);
    }
}
