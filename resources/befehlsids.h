// The program's resource numbers by name: the commands of menus, toolbars and
// keys, the texts of the string table that are no commands, and the
// toolbars themselves. The numbers are those of the string table
// (zeichenketten.txt), which keeps them as data.
#pragma once

namespace signalwerk {

enum Befehlsid : int {
    // --- Datei ---------------------------------------------------------------
    LADEN = 57601,
    SPEICHERN = 57603,
    DRUCKEREINRICHTUNG = 57606,
    DRUCKEN = 57607,
    SEITENANSICHT = 57609,
    BEENDEN = 57665,

    // --- Datei: a window's picture and numbers for a lab report -------------
    BILD_EXPORTIEREN = 32950,
    DATEN_EXPORTIEREN = 32951,
    BILD_KOPIEREN = 32952,

    // --- Parameterwahl, parameter set 1 --------------------------------------
    SATZ1_KOEFFIZIENTEN = 100,
    SATZ1_MUSTERSIGNAL_1 = 101,
    SATZ1_MUSTERSIGNAL_2 = 102,
    SATZ1_DREIECK = 103,
    SATZ1_RAMPE = 104,
    SATZ1_TRAPEZ = 105,
    SATZ1_KEINE_MODULATION = 106,
    SATZ1_AM = 107,
    SATZ1_FM = 108,
    SATZ1_PM = 109,
    SATZ1_IDEALER_KANAL = 110,
    SATZ1_BANDBEGRENZUNG = 111,
    SATZ1_DAEMPFUNGSVERZERRUNG = 112,
    SATZ1_PHASENVERZERRUNG = 113,
    SATZ1_KEINE_DEMODULATION = 114,
    SATZ1_AM_DEMODULATION = 115,
    SATZ1_FM_DEMODULATION = 116,
    SATZ1_PM_DEMODULATION = 117,
    SATZ1_WIE_SATZ2 = 118,
    SATZ1_AKTIV = 32831,

    // --- Parameterwahl, parameter set 2 --------------------------------------
    SATZ2_KOEFFIZIENTEN = 119,
    SATZ2_MUSTERSIGNAL_1 = 120,
    SATZ2_MUSTERSIGNAL_2 = 121,
    SATZ2_DREIECK = 122,
    SATZ2_RAMPE = 123,
    SATZ2_TRAPEZ = 124,
    SATZ2_KEINE_MODULATION = 125,
    SATZ2_AM = 126,
    SATZ2_FM = 127,
    SATZ2_PM = 128,
    SATZ2_IDEALER_KANAL = 129,
    SATZ2_BANDBEGRENZUNG = 130,
    SATZ2_DAEMPFUNGSVERZERRUNG = 131,
    SATZ2_PHASENVERZERRUNG = 132,
    SATZ2_KEINE_DEMODULATION = 133,
    SATZ2_AM_DEMODULATION = 134,
    SATZ2_FM_DEMODULATION = 135,
    SATZ2_PM_DEMODULATION = 136,
    SATZ2_WIE_SATZ1 = 137,
    SATZ2_AKTIV = 138,

    // --- The group labels of the toolbars: buttons without a command ---------
    SATZ1_GRUPPE_Q = 32835,
    SATZ1_GRUPPE_M = 32836,
    SATZ1_GRUPPE_K = 32837,
    SATZ1_GRUPPE_D = 32838,
    SATZ2_GRUPPE_Q = 32839,
    SATZ2_GRUPPE_M = 32840,
    SATZ2_GRUPPE_D = 32841,
    SATZ2_GRUPPE_K = 32842,

    // --- Optionen --------------------------------------------------------------
    OPTIONEN_FENSTER_1 = 139,
    OPTIONEN_FENSTER_2 = 140,
    OPTIONEN_FENSTER_3 = 141,
    OPTIONEN_FENSTER_4 = 142,
    OPTIONEN_FENSTER_5 = 143,
    OPTIONEN_FENSTER_6 = 144,

    // --- Ansicht ---------------------------------------------------------------
    SYMBOLLEISTE_1 = 32794,
    SYMBOLLEISTE_2 = 32827,
    STATUSLEISTE = 59393,
    REGLER = 32972,

    // --- Bearbeiten --------------------------------------------------------------
    RUECKGAENGIG = 32970,
    WIEDERHOLEN = 32971,

    // --- Theorie, Versuch ------------------------------------------------------
    THEORIE = 32828,
    VORBEREITUNG = 32829,
    DURCHFUEHRUNG = 32830,

    // --- Experiment presets on F1 to F11 ---------------------------------------
    VERSUCH_1 = 32806,
    VERSUCH_2 = 32807,
    VERSUCH_3 = 32810,
    VERSUCH_4 = 32811,
    VERSUCH_5 = 32812,
    VERSUCH_6 = 32813,
    VERSUCH_7 = 32814,
    VERSUCH_8 = 32815,
    VERSUCH_9 = 32816,
    VERSUCH_10 = 32809,
    VERSUCH_11 = 32808,

    // --- Videos ------------------------------------------------------------------
    VIDEO_AM_0 = 32867,
    VIDEO_AM_1 = 32852,
    VIDEO_AM_2 = 32853,
    VIDEO_AM_3 = 32854,
    VIDEO_AM_4 = 32855,
    VIDEO_AM_5 = 32856,
    VIDEO_AM_6 = 32857,
    VIDEO_AM_7 = 32858,
    VIDEO_AM_8 = 32859,
    VIDEO_AM_9 = 32860,
    VIDEO_WM_0 = 32861,
    VIDEO_WM_1 = 32862,
    VIDEO_WM_2 = 32863,
    VIDEO_WM_3 = 32864,
    VIDEO_WM_4 = 32865,
    VIDEO_WM_5 = 32868,
    VIDEO_WM_6 = 32866,
    VIDEO_EINSTELLUNGEN = 32851,

    // --- Fenster; the windows in the order 1..6, Bessel ------------------------
    ALLE_OEFFNEN = 145,
    FENSTER_1_OEFFNEN = 146,
    FENSTER_2_OEFFNEN = 147,
    FENSTER_3_OEFFNEN = 148,
    FENSTER_4_OEFFNEN = 149,
    FENSTER_5_OEFFNEN = 150,
    FENSTER_6_OEFFNEN = 151,
    PARAMETER = 152,
    BESSEL_OEFFNEN = 153,
    ALLE_SCHLIESSEN = 154,
    FENSTER_1_SCHLIESSEN = 155,
    FENSTER_2_SCHLIESSEN = 156,
    FENSTER_3_SCHLIESSEN = 157,
    FENSTER_4_SCHLIESSEN = 158,
    FENSTER_5_SCHLIESSEN = 159,
    FENSTER_6_SCHLIESSEN = 160,
    BESSEL_SCHLIESSEN = 161,
    UEBERLAPPEND = 57650,
    UNTEREINANDER = 57651,
    NEBENEINANDER = 57652,
    VERKLEINERN = 32848,
    WIEDERHERSTELLEN = 32849,

    // --- ? -------------------------------------------------------------------------
    HILFETHEMEN = 57667,
    INFO_PROGRAMM = 32843,
    INFO_LEHRSOFTWARE = 32844,
    INFO_LABOR = 32845,
    INFO_LABOR_ENGLISCH = 32846,
    INFO = 57664,
};

// Texts of the string table that belong to no command.
enum Textid : int {
    // The application name, the caption of every message box without one of its own.
    APPLIKATIONSNAME = 57344,
    // Status pane with the experiment number; its text gives the pane's width.
    VERSUCHSANZEIGE = 181,
};

// The two toolbars; their numbers name them as Qt objects.
enum Leistenid : int {
    LEISTE_SATZ1 = 146,
    LEISTE_SATZ2 = 153,
};

} // namespace signalwerk
