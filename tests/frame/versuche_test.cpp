// The experiments on F1 to F11, pressed in the frame: what they write into
// set 1, the dialogs' stored values and the display options, and which
// windows they open where. The tables are those of the lab course, field by
// field across the eleven experiments.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "frame/MainFrm.h"
#include "frame/regler.h"
#include "frame/versuche.h"
#include "plots/Kindfenster.h"
#include "tests/frame/rahmenprobe.h"

using namespace signalwerk;

namespace {

// Command ids of the experiments: F[v] belongs to F(v+1) in the tables and the failure messages.
// The values are not ascending, so each must stay at the position of its experiment column.
constexpr int F[11] = {32806, 32807, 32810, 32811, 32812, 32813, 32814, 32815, 32816, 32809, 32808};
// Id of the action whose check state shows set 2 as active. QuelleUndSatz2 expects it unchecked
// after any experiment.
constexpr int SATZ2_AKTIV_ID = 138;
// Id of the action that toggles the set-2 toolbar. It is expected unchecked once an experiment has
// hidden that toolbar.
constexpr int SYMBOLLEISTE_2_ID = 32827;

// "-" in the tables: the experiment leaves the field as it was.
const double B = NAN;

struct Rahmen {
    Rahmen() {
        Rahmenprobe::dialogeMerken(rahmen, dialoge);
        rahmen.resize(1200, 900);
        rahmen.show();
        // Sizes and grabs read in the tests depend on a window that has been laid out and exposed.
        // A failed wait is reported, but the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&rahmen));
    }
    CMainFrame rahmen;
    std::vector<QString> dialoge;
};

template <class T>
void markieren(T& record) {
    // Writes the byte 0x7F over every byte of the record, treating it as raw bytes. The cast to
    // void* lets memset take records of class type, so this suits plain records of numbers like
    // those marked below.
    std::memset(static_cast<void*>(&record), 0x7F, sizeof record);
}

// Every record an experiment may write gets a bit pattern no experiment
// writes, so that a field left alone shows.
void allesMarkieren(CMainFrame& r) {
    // Only set 1 is marked. The tables read set 1 alone, and set 2 is checked separately by
    // QuelleUndSatz2.
    Parametersatz& s = r.saetze()[0];
    markieren(s.koeffizienten);
    markieren(s.modulator);
    markieren(s.amModulator);
    markieren(s.fmModulator);
    markieren(s.pmModulator);
    markieren(s.demodulator);
    markieren(s.amDemodulator);
    markieren(s.fmDemodulator);
    markieren(s.pmDemodulator);
    markieren(s.quellenart);
    markieren(s.kanalart);
    markieren(s.kanalIdealGeaendert);
    // The option records are marked whole, every window's entry at once, so a window an experiment
    // leaves alone keeps the marked bytes.
    markieren(r.ausgabeoptionen());
    markieren(r.komplexoptionen());
    markieren(r.ortsverlaufsachsen());
}

struct Zeile {
    // Printed in failure messages. The macros below make it the stringized field path.
    const char* name;
    // Reads the field from a frame as a double, so one table can hold integer, float and flag
    // fields alike.
    std::function<double(CMainFrame&)> feld;
    // One expected value per experiment, indexed by v. NaN (B) means the field must keep the value
    // it had before the key press.
    std::array<double, 11> werte; // F1 .. F11
};

// For example, S1(modulator.esb) yields the name "modulator.esb" and a reader of
// r.saetze()[0].modulator.esb, so each row names exactly the expression it checks.
#define S1(ausdruck) #ausdruck, [](CMainFrame& r) { return static_cast<double>(r.saetze()[0].ausdruck); }
// Window numbers count from 1 while ausgabeoptionen is indexed from 0, so window 3 reads entry 2.
#define AUS(n, feld) "Fenster " #n " " #feld, [](CMainFrame& r) { return static_cast<double>(r.ausgabeoptionen()[n - 1].feld); }
// The complex options start at window 5, so windows 5 and 6 read entries 0 and 1.
#define KOMPLEX(n, feld) "Fenster " #n " " #feld, [](CMainFrame& r) { return static_cast<double>(r.komplexoptionen()[n - 5].feld); }
// A single record, not one per window, so it takes no window number.
#define ACHSEN(feld) "Ortsverlaufsachsen " #feld, [](CMainFrame& r) { return static_cast<double>(r.ortsverlaufsachsen().feld); }

// clang-format off
const Zeile PARAMETER[] = {
    //                                                  F1     F2    F3    F4    F5    F6    F7    F8     F9    F10   F11
    {S1(koeffizienten.amplitude[0]),                   {0,     2.0,  1.0,  0.8F, 0.8F, 1.0,  0.8F, 0.8F,  1.0,  1.0,  0.8F}},
    {S1(koeffizienten.phase[0]),                       {0,     0,    0,    0,    0,    0,    0,    -60,   0,    0,    0}},
    {S1(modulator.modulationsart),                     {1,     1,    1,    1,    1,    1,    3,    2,     3,    3,    1}},
    {S1(modulator.realerModulator),                    {-1,    -1,   -1,   -1,   -1,   -1,   0,    0,     0,    0,    B}},
    {S1(modulator.konstante),                          {1.0,   0,    0,    1.0,  1.0,  1.0,  1.0,  90.0,  1.0,  3.0,  1.0}},
    {S1(modulator.traegerphase),                       {0,     0,    60,   0,    0,    0,    0,    0,     0,    0,    0}},
    {S1(modulator.esb),                                {0,     0,    0,    0,    0,    1,    B,    B,     B,    0,    0}},
    {S1(demodulator.demodulationsart),                 {1,     1,    1,    1,    1,    1,    3,    2,     3,    3,    1}},
    {S1(demodulator.synchron),                         {1,     1,    1,    0,    0,    0,    0,    0,     0,    0,    0}},
    {S1(demodulator.demodulatorwahl),                  {2,     B,    B,    B,    B,    B,    B,    B,     B,    B,    B}},
    {S1(demodulator.realerHuellkurvendemodulator),     {-1,    -1,   -1,   0,    0,    0,    0,    0,     0,    0,    0}},
    {S1(demodulator.zeitkonstante),                    {0.15F, 0.15F, 0.15F, 0.05F, 0.15F, 0.15F, 0.15F, 0.15F, 0.15F, 0.15F, 0.15F}},
    {S1(demodulator.konstante),                        {1.0,   0,    0,    1.0,  1.0,  1.0,  1.0,  90.0,  1.0,  3.0,  1.0}},
    {S1(demodulator.traegerphase),                     {0,     0,    60,   0,    0,    0,    0,    0,     0,    0,    0}},
    {S1(demodulator.untereBandgrenze),                 {0.5,   0.5,  0.5,  0.5,  0,    0,    0.5,  0.5,   0.5,  0.5,  0.5}},
    {S1(demodulator.obereBandgrenze),                  {30.0,  50.0, 50.0, 50.0, 120.0, 120.0, 50.0, 100.0, 50.0, 50.0, 50.0}},
    // Written by every experiment alike.
    {S1(koeffizienten.frequenz[0]),                    {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
    {S1(koeffizienten.geaendert),                      {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {S1(quellenart),                                   {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {S1(modulator.geaendert),                          {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {S1(modulator.traegerfrequenz),                    {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}},
    {S1(modulator.bandpassBis),                        {70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70}},
    {S1(modulator.bandpassVon),                        {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}},
    {S1(modulator.traegeramplitude),                   {B, B, B, B, B, B, B, B, B, B, B}},
    {S1(kanalart),                                     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {S1(kanalIdealGeaendert),                          {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {S1(demodulator.geaendert),                        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {S1(demodulator.traegerfrequenz),                  {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}},
    {S1(demodulator.verstaerkungsfaktor),              {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {S1(demodulator.frequenzabweichung),               {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {S1(demodulator.phasenabweichung),                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {S1(demodulator.reserve),                          {B, B, B, B, B, B, B, B, B, B, B}},
};

// The values the dialogs show next: AM experiments F1 to F6 and F11, FM F8,
// PM F7, F9, F10.
const Zeile GESPEICHERT[] = {
    //                                                  F1     F2    F3    F4    F5    F6    F7    F8     F9    F10   F11
    {S1(amModulator.traegerfrequenz),                  {50,    50,   50,   50,   50,   50,   B,    B,     B,    B,    50}},
    {S1(amModulator.bandpassBis),                      {70,    70,   70,   70,   70,   70,   B,    B,     B,    B,    70}},
    {S1(amModulator.bandpassVon),                      {50,    50,   50,   50,   50,   50,   B,    B,     B,    B,    50}},
    {S1(amModulator.konstante),                        {1,     0,    0,    1,    1,    1,    B,    B,     B,    B,    1}},
    {S1(amModulator.traegerphase),                     {0,     0,    60,   0,    0,    0,    B,    B,     B,    B,    0}},
    {S1(amModulator.esb),                              {0,     0,    0,    0,    0,    1,    B,    B,     B,    B,    0}},
    {S1(amModulator.realerModulator),                  {B,     B,    B,    B,    B,    B,    B,    B,     B,    B,    B}},
    {S1(amDemodulator.traegerfrequenz),                {50,    50,   50,   50,   50,   50,   B,    B,     B,    B,    50}},
    {S1(amDemodulator.verstaerkungsfaktor),            {1,     1,    1,    1,    1,    1,    B,    B,     B,    B,    1}},
    {S1(amDemodulator.frequenzabweichung),             {0,     0,    0,    0,    0,    0,    B,    B,     B,    B,    0}},
    {S1(amDemodulator.phasenabweichung),               {0,     0,    0,    0,    0,    0,    B,    B,     B,    B,    0}},
    {S1(amDemodulator.demodulatorwahl),                {2,     2,    2,    0,    0,    0,    B,    B,     B,    B,    0}},
    {S1(amDemodulator.zeitkonstante),                  {0.15F, 0.15F, 0.15F, 0.05F, 0.15F, 0.15F, B, B,   B,    B,    0.15F}},
    {S1(amDemodulator.traegerphase),                   {0,     0,    60,   0,    0,    0,    B,    B,     B,    B,    0}},
    {S1(amDemodulator.untereBandgrenze),               {0.5,   0.5,  0.5,  0.5,  0,    0,    B,    B,     B,    B,    0.5}},
    {S1(amDemodulator.obereBandgrenze),                {30,    50,   50,   50,   120,  120,  B,    B,     B,    B,    50}},
    {S1(amDemodulator.konstante),                      {B,     B,    B,    B,    B,    B,    B,    B,     B,    B,    B}},
    {S1(amDemodulator.synchron),                       {B,     B,    B,    B,    B,    B,    B,    B,     B,    B,    B}},
    {S1(fmModulator.realerModulator),                  {B,     B,    B,    B,    B,    B,    B,    0,     B,    B,    B}},
    {S1(fmModulator.traegerfrequenz),                  {B,     B,    B,    B,    B,    B,    B,    50,    B,    B,    B}},
    {S1(fmModulator.konstante),                        {B,     B,    B,    B,    B,    B,    B,    90,    B,    B,    B}},
    {S1(fmModulator.traegerphase),                     {B,     B,    B,    B,    B,    B,    B,    0,     B,    B,    B}},
    {S1(fmModulator.bandpassBis),                      {B,     B,    B,    B,    B,    B,    B,    B,     B,    B,    B}},
    {S1(fmDemodulator.demodulatorwahl),                {B,     B,    B,    B,    B,    B,    B,    0,     B,    B,    B}},
    {S1(fmDemodulator.traegerfrequenz),                {B,     B,    B,    B,    B,    B,    B,    50,    B,    B,    B}},
    {S1(fmDemodulator.traegerphase),                   {B,     B,    B,    B,    B,    B,    B,    0,     B,    B,    B}},
    {S1(fmDemodulator.untereBandgrenze),               {B,     B,    B,    B,    B,    B,    B,    0.5,   B,    B,    B}},
    {S1(fmDemodulator.obereBandgrenze),                {B,     B,    B,    B,    B,    B,    B,    100,   B,    B,    B}},
    {S1(fmDemodulator.verstaerkungsfaktor),            {B,     B,    B,    B,    B,    B,    B,    1,     B,    B,    B}},
    {S1(fmDemodulator.frequenzabweichung),             {B,     B,    B,    B,    B,    B,    B,    0,     B,    B,    B}},
    {S1(fmDemodulator.phasenabweichung),               {B,     B,    B,    B,    B,    B,    B,    0,     B,    B,    B}},
    {S1(fmDemodulator.zeitkonstante),                  {B,     B,    B,    B,    B,    B,    B,    B,     B,    B,    B}},
    {S1(pmModulator.realerModulator),                  {B,     B,    B,    B,    B,    B,    0,    B,     0,    0,    B}},
    {S1(pmModulator.traegerfrequenz),                  {B,     B,    B,    B,    B,    B,    50,   B,     50,   50,   B}},
    {S1(pmModulator.konstante),                        {B,     B,    B,    B,    B,    B,    1,    B,     1,    3,    B}},
    {S1(pmModulator.traegerphase),                     {B,     B,    B,    B,    B,    B,    0,    B,     0,    0,    B}},
    {S1(pmModulator.bandpassBis),                      {B,     B,    B,    B,    B,    B,    B,    B,     B,    70,   B}},
    {S1(pmModulator.bandpassVon),                      {B,     B,    B,    B,    B,    B,    B,    B,     B,    50,   B}},
    {S1(pmModulator.esb),                              {B,     B,    B,    B,    B,    B,    B,    B,     B,    B,    B}},
    {S1(pmDemodulator.demodulatorwahl),                {B,     B,    B,    B,    B,    B,    0,    B,     0,    0,    B}},
    {S1(pmDemodulator.traegerfrequenz),                {B,     B,    B,    B,    B,    B,    50,   B,     50,   50,   B}},
    {S1(pmDemodulator.traegerphase),                   {B,     B,    B,    B,    B,    B,    0,    B,     0,    0,    B}},
    {S1(pmDemodulator.untereBandgrenze),               {B,     B,    B,    B,    B,    B,    0.5,  B,     0.5,  0.5,  B}},
    {S1(pmDemodulator.obereBandgrenze),                {B,     B,    B,    B,    B,    B,    50,   B,     50,   50,   B}},
    {S1(pmDemodulator.verstaerkungsfaktor),            {B,     B,    B,    B,    B,    B,    1,    B,     1,    1,    B}},
    {S1(pmDemodulator.frequenzabweichung),             {B,     B,    B,    B,    B,    B,    0,    B,     0,    0,    B}},
    {S1(pmDemodulator.phasenabweichung),               {B,     B,    B,    B,    B,    B,    0,    B,     0,    0,    B}},
};

// Signals q, s, r, v as 0 to 3; time windows in ms, spectra from -X to X kHz.
const Zeile ANZEIGE[] = {
    //                                                  F1     F2    F3    F4    F5    F6    F7    F8     F9    F10   F11
    {AUS(1, signalwahl),                               {B,     0,    2,    1,    0,    1,    0,    0,     0,    0,    1}},
    {AUS(1, abszisseMax),                              {B,     1,    1,    1,    0.5,  0.2F, 0.2F, 0.5,   0.5,  0.5,  0.5}},
    {AUS(1, abszisseMin),                              {B,     B,    B,    B,    B,    B,    B,    B,     B,    B,    B}},
    {AUS(1, ordinateMax),                              {B,     2,    2,    2,    2,    2,    2,    2,     2,    2,    2}},
    {AUS(1, ordinateMin),                              {B,     -2,   -2,   -2,   -2,   -2,   -2,   -2,    -2,   -2,   -2}},
    {AUS(1, cursorSetzen),                             {B,     1,    1,    1,    1,    1,    1,    1,     1,    1,    1}},
    {AUS(1, darstellungII),                            {B,     B,    B,    B,    B,    B,    B,    B,     B,    B,    B}},
    {AUS(2, signalwahl),                               {B,     1,    3,    B,    3,    B,    1,    1,     1,    3,    2}},
    {AUS(2, abszisseMax),                              {B,     1,    1,    B,    0.5,  B,    0.2F, 0.5,   0.5,  0.5,  0.5}},
    {AUS(2, ordinateMax),                              {B,     2,    2,    B,    2,    B,    2,    2,     2,    2,    2}},
    {AUS(2, ordinateMin),                              {B,     -2,   -2,   B,    -2,   B,    -2,   -2,    -2,   -2,   -2}},
    {AUS(2, cursorSetzen),                             {B,     1,    1,    B,    1,    B,    1,    1,     1,    1,    1}},
    {AUS(3, signalwahl),                               {B,     0,    2,    1,    3,    1,    0,    1,     0,    1,    2}},
    {AUS(3, abszisseMax),                              {B,     80,   120,  120,  120,  120,  20,   80,    20,   120,  120}},
    {AUS(3, abszisseMin),                              {B,     -80,  -120, -120, -120, -120, -20,  -80,   -20,  -120, -120}},
    {AUS(3, ordinateMax),                              {B,     1,    0.5,  0.5,  0.5,  0.5,  0.5,  0.5,   0.5,  0.5,  0.5}},
    {AUS(3, ordinateMin),                              {B,     -1,   -0.5, -0.5, -0.5, -0.5, -0.5, -0.5,  -0.5, -0.5, -0.5}},
    {AUS(3, darstellungII),                            {B,     0,    0,    0,    0,    0,    0,    0,     0,    0,    B}},
    {AUS(3, cursorSetzen),                             {B,     1,    1,    1,    1,    1,    1,    1,     1,    1,    1}},
    {AUS(3, darstellungI),                             {B,     B,    B,    B,    B,    B,    B,    B,     B,    B,    B}},
    {AUS(4, signalwahl),                               {B,     1,    3,    B,    B,    B,    1,    2,     1,    2,    B}},
    {AUS(4, abszisseMax),                              {B,     80,   120,  B,    B,    B,    120,  80,    120,  120,  B}},
    {AUS(4, abszisseMin),                              {B,     -80,  -120, B,    B,    B,    -120, -80,   -120, -120, B}},
    {AUS(4, ordinateMax),                              {B,     1,    0.5,  B,    B,    B,    0.5,  0.5,   0.5,  0.5,  B}},
    {AUS(4, ordinateMin),                              {B,     -1,   -0.5, B,    B,    B,    -0.5, -0.5,  -0.5, -0.5, B}},
    {AUS(4, darstellungII),                            {B,     0,    0,    B,    B,    B,    0,    0,     0,    0,    B}},
    {AUS(4, cursorSetzen),                             {B,     1,    1,    B,    B,    B,    1,    1,     1,    1,    B}},
    {KOMPLEX(5, zeitverlauf),                          {0,     B,    B,    1,    B,    1,    1,    1,     B,    B,    B}},
    {KOMPLEX(5, maxBetrag),                            {2,     B,    B,    2,    B,    2,    2,    2,     B,    B,    B}},
    {KOMPLEX(5, geschwindigkeit),                      {20,    B,    B,    20,   B,    20,   20,   20,    B,    B,    B}},
    {KOMPLEX(5, spur),                                 {0,     B,    B,    0,    B,    0,    0,    0,     B,    B,    B}},
    {KOMPLEX(5, betragPhase),                          {B,     B,    B,    B,    B,    B,    B,    B,     B,    B,    B}},
    {KOMPLEX(5, phasenkorrektur),                      {B,     B,    B,    B,    B,    B,    B,    B,     B,    B,    B}},
    {KOMPLEX(6, zeitverlauf),                          {B,     B,    B,    1,    1,    1,    1,    1,     B,    B,    1}},
    {KOMPLEX(6, spur),                                 {B,     B,    B,    1,    0,    1,    1,    1,     B,    B,    1}},
    {KOMPLEX(6, betragPhase),                          {B,     B,    B,    0,    0,    0,    0,    1,     B,    B,    0}},
    {KOMPLEX(6, maxBetrag),                            {B,     B,    B,    2,    2,    2,    2,    2,     B,    B,    2}},
    {KOMPLEX(6, geschwindigkeit),                      {B,     B,    B,    20,   20,   20,   20,   20,    B,    B,    20}},
    {KOMPLEX(6, phasenkorrektur),                      {B,     B,    B,    B,    B,    B,    B,    B,     B,    B,    B}},
    {ACHSEN(abszisseMax),                              {B,     B,    B,    2,    2,    2,    2,    2,     B,    B,    B}},
    {ACHSEN(abszisseMin),                              {B,     B,    B,    -1,   -1,   -1,   -1,   -1,    B,    B,    B}},
    {ACHSEN(ordinateMax),                              {B,     B,    B,    2,    2,    2,    2,    2,     B,    B,    B}},
    {ACHSEN(ordinateMin),                              {B,     B,    B,    -2,   -2,   -2,   -2,   -2,    B,    B,    B}},
};
// clang-format on

// Each row's value after each experiment, in float where the field is one.
void pruefeTabelle(const Zeile* anfang, const Zeile* ende) {
    // Each experiment gets a fresh frame, so no experiment sees values written by the one before.
    // Each column therefore tests one key press acting on marked records alone.
    for (int v = 0; v < 11; ++v) {
        Rahmen r;
        allesMarkieren(r.rahmen);
        // The values are read after marking and before the press, in table order, so that vorher[z
        // - anfang] belongs to row z.
        std::vector<double> vorher;
        for (const Zeile* z = anfang; z != ende; ++z) {
            vorher.push_back(z->feld(r.rahmen));
        }
        // befehl runs the experiment's command in the same way the key does.
        r.rahmen.befehl(F[v]);
        for (const Zeile* z = anfang; z != ende; ++z) {
            const double soll = z->werte[v];
            const double ist = z->feld(r.rahmen);
            // A NaN expectation cannot be tested by equality, since NaN equals nothing. Instead it
            // selects the check that the field still holds its value from before the press.
            if (std::isnan(soll)) {
                EXPECT_EQ(ist, vorher[z - anfang]) << "F" << v + 1 << ": " << z->name << " bleibt";
            } else {
                // The expectation is rounded through float first. A float field holding 0.15F
                // reads back as a double that differs from 0.15 in its low bits, and rounding 0.15
                // to float gives that same value. Whole numbers and halves such as 0.5 come
                // through unchanged.
                EXPECT_EQ(ist, static_cast<double>(static_cast<float>(soll))) << "F" << v + 1 << ": " << z->name;
            }
        }
    }
}

// The window numbers 1..7 of the open windows in `reihenfolge`.
std::vector<int> fensternummern(CMainFrame& r, QMdiArea::WindowOrder reihenfolge) {
    std::vector<int> nummern;
    // Each subwindow is taken as a CKindfenster, and its art is mapped by fensternummer to the
    // window number that the tests use.
    for (QMdiSubWindow* f : r.arbeitsflaeche()->subWindowList(reihenfolge)) {
        nummern.push_back(fensternummer(static_cast<CKindfenster*>(f)->art()));
    }
    return nummern;
}

// zeiger holds the windows by number, starting at index 0. geometry is the place within the MDI
// area, the same frame of reference as the tiles and free areas compared below.
QRect fensterplatz(CMainFrame& r, int fenster) { return r.fenster().zeiger[fenster - 1]->geometry(); }

} // namespace

// Each table runs all eleven experiments, one fresh frame per column.
TEST(Versuche, ParameterDesSatzes1) { pruefeTabelle(std::begin(PARAMETER), std::end(PARAMETER)); }

TEST(Versuche, GespeicherteDialogwerte) { pruefeTabelle(std::begin(GESPEICHERT), std::end(GESPEICHERT)); }

TEST(Versuche, Anzeigeoptionen) { pruefeTabelle(std::begin(ANZEIGE), std::end(ANZEIGE)); }

// q(t) is one cosine of 5 kHz (none in F1); the other nine coefficients are
// cleared. Set 1 alone is active; set 2 keeps everything else.
TEST(Versuche, QuelleUndSatz2) {
    for (int v = 0; v < 11; ++v) {
        SCOPED_TRACE(v + 1);
        Rahmen r;
        // s refers to the frame's own sets, so the checks after the press read what the experiment
        // wrote.
        Parametersaetze& s = r.rahmen.saetze();
        // Every coefficient of set 1 gets a nonzero value so that clearing shows. Index 0 is
        // checked by the PARAMETER table instead.
        s[0].koeffizienten.amplitude.fill(3.0F);
        s[0].koeffizienten.frequenz.fill(7.0F);
        s[0].koeffizienten.phase.fill(45.0F);
        // Set 1 starts inactive and set 2 active, the reverse of what every experiment must leave.
        s[0].aktiv = 0;
        s[1].aktiv = 1;
        // Two set-2 fields are changed from their defaults, so the comparison below would catch an
        // experiment that resets set 2.
        s[1].modulator.traegerfrequenz = 33.0F;
        s[1].kanalart = BANDBEGRENZUNG;
        // A copy of set 2 as it was before the press.
        auto satz2 = std::make_unique<Parametersatz>(s[1]);
        r.rahmen.befehl(F[v]);
        // The loop starts at 1 because entry 0 carries the experiment's own cosine and is checked
        // elsewhere.
        for (int n = 1; n < KOEFFIZIENTEN; ++n) {
            EXPECT_EQ(s[0].koeffizienten.amplitude[n], 0.0F);
            EXPECT_EQ(s[0].koeffizienten.frequenz[n], 0.0F);
            EXPECT_EQ(s[0].koeffizienten.phase[n], 0.0F);
        }
        EXPECT_EQ(s[0].aktiv, 1);
        EXPECT_EQ(s[1].aktiv, 0);
        EXPECT_FALSE(r.rahmen.aktion(SATZ2_AKTIV_ID)->isChecked());
        // aktiv is the one set-2 field an experiment must change. Setting it in the copy too
        // leaves every other compared byte to match.
        satz2->aktiv = 0;
        // Compares the raw bytes of set 2 up to the start of its signale member. Members from
        // signale onward are not compared.
        EXPECT_EQ(std::memcmp(&s[1], satz2.get(), offsetof(Parametersatz, signale)), 0);
    }
}

// Pane 181, the set-2 toolbar and the overview after the windows.
TEST(Versuche, StatusleisteSymbolleisteUndUebersicht) {
    Rahmen r;
    // One frame serves all eleven presses, so each press must reach its state from whatever the
    // one before left.
    for (int v = 0; v < 11; ++v) {
        // The set-2 toolbar is shown again before each press, so its hidden state afterwards comes
        // from this press alone.
        r.rahmen.symbolleiste(2)->show();
        // Cleared so the check below sees only this press's dialogs: exactly one, the parameter
        // dialog.
        r.dialoge.clear();
        r.rahmen.befehl(F[v]);
        EXPECT_EQ(r.rahmen.versuchNummer(), v + 1);
        // The status pane reads two spaces, "Versuch", two spaces and the number, for example "
        // Versuch  11" after F11.
        EXPECT_EQ(r.rahmen.versuchsanzeige()->text(), QStringLiteral("  Versuch  %1").arg(v + 1));
        EXPECT_TRUE(r.rahmen.symbolleiste(2)->isHidden());
        EXPECT_FALSE(r.rahmen.aktion(SYMBOLLEISTE_2_ID)->isChecked());
        EXPECT_EQ(r.dialoge, std::vector<QString>{QStringLiteral("signalwerk::CParameterDlg")});
    }
}

// The frame's client area below the menu bar, less the set-1 toolbar and 10
// pixels and less the status bar, each while shown.
TEST(Versuche, LayoutflaecheMitUndOhneSymbolleiste) {
    Rahmen r;
    CMainFrame& f = r.rahmen;
    // Height below the menu bar. For example, with a frame 900 high, a 22-high menu bar, a 30-high
    // toolbar and a 20-high status bar, the area is 900 - 22 - 30 - 10 - 20 = 818 pixels high.
    const int hoehe = f.height() - f.menuBar()->height();
    const int leiste = f.symbolleiste(1)->height();
    const int status = f.statusBar()->height();
    // A zero height would make the expected sizes equal with and without that bar, and the test
    // would prove nothing.
    ASSERT_GT(leiste, 0);
    ASSERT_GT(status, 0);
    EXPECT_EQ(versuchsflaeche(f), QSize(f.width(), hoehe - leiste - 10 - status));
    // Hiding the toolbar removes its 10-pixel margin along with its height.
    f.symbolleiste(1)->hide();
    EXPECT_EQ(versuchsflaeche(f), QSize(f.width(), hoehe - status));
    f.statusBar()->hide();
    EXPECT_EQ(versuchsflaeche(f), QSize(f.width(), hoehe));
    f.symbolleiste(1)->show();
    EXPECT_EQ(versuchsflaeche(f), QSize(f.width(), hoehe - leiste - 10));

    // The windows use the taller area at once.
    f.statusBar()->show();
    // With the status bar back and the toolbar hidden, F1's window must take exactly the area
    // without toolbar and margin.
    f.symbolleiste(1)->hide();
    f.befehl(F[0]);
    // Window 5 is F1's only window and fills the area from its top-left corner.
    EXPECT_EQ(fensterplatz(f, 5), QRect(0, 0, f.width(), hoehe - status));
}

// With the "Regler" dock shown on either side, every experiment lays its
// windows out in the area the dock leaves free: none reaches under it, and
// the windows on the dock's side end at the area's edge.
TEST(Versuche, FensterNebenDemRegler) {
    Rahmen r;
    CMainFrame& f = r.rahmen;
    QDockWidget& regler = f.regler();
    for (const Qt::DockWidgetArea seite : {Qt::RightDockWidgetArea, Qt::LeftDockWidgetArea}) {
        // The second pass moves the dock to the other side, so the same frame tests both
        // placements.
        f.addDockWidget(seite, &regler);
        regler.show();
        // Lets the dock and the MDI area lay out before their widths are read.
        QApplication::processEvents();
        // Makes sure the dock takes width away from the MDI area; otherwise the checks below would
        // pass without testing anything.
        ASSERT_LT(f.arbeitsflaeche()->viewport()->width(), f.width() - regler.width());
        for (int v = 0; v < 11; ++v) {
            SCOPED_TRACE(testing::Message() << "F" << v + 1 << (seite == Qt::LeftDockWidgetArea ? " links" : " rechts"));
            f.befehl(F[v]);
            QApplication::processEvents();
            // The free area in viewport coordinates, the same coordinates as the windows'
            // geometry.
            const QRect frei = f.arbeitsflaeche()->viewport()->rect();
            int rechts = 0;
            for (int n = 1; n <= FENSTERANZAHL; ++n) {
                // Only open windows are checked, those whose offen entry is nonzero.
                if (f.fenster().offen[n - 1] != 0) {
                    const QRect platz = fensterplatz(f, n);
                    EXPECT_TRUE(frei.contains(platz)) << "Fenster " << n << ": " << platz.x() << "," << platz.y()
                                                      << " " << platz.width() << "x" << platz.height();
                    rechts = std::max(rechts, platz.right());
                }
            }
            // The rightmost open window must end exactly at the right edge of the free area,
            // whichever side the dock is on. If no window were open, rechts would stay 0 and fail
            // here.
            EXPECT_EQ(rechts, frei.right());
        }
    }
}

TEST(Versuche, FensterUndPlaetze) {
    // The first five values index platz below in the same order: whole area, top left, bottom
    // left, top right, bottom right. STANDARD has no tile and stands for wherever a new window
    // lands.
    enum P { V, OL, UL, OR, UR, STANDARD };
    struct Fall {
        std::vector<int> geoeffnet;       // in the order they are created
        // Every window that must be open after the press, with the place it must take. Windows not
        // listed must be closed.
        std::map<int, P> plaetze;
    };
    const Fall faelle[] = {
        /* F1  */ {{5}, {{5, V}}},
        /* F2  */ {{1, 2, 3, 4}, {{1, OL}, {2, UL}, {3, OR}, {4, UR}}},
        /* F3  */ {{1, 2, 3, 4}, {{1, OL}, {2, UL}, {3, OR}, {4, UR}}},
        /* F4  */ {{1, 3, 5, 6}, {{1, OL}, {3, UL}, {5, OR}, {6, UR}}},
        /* F5  */ {{1, 2, 3, 6}, {{1, OL}, {2, UL}, {6, OR}, {3, UR}}},
        /* F6  */ {{1, 3, 6, 5}, {{1, OL}, {3, UL}, {5, OR}, {6, UR}}},
        /* F7  */ {{1, 2, 3, 4, 5, 6}, {{1, OL}, {2, UL}, {3, OR}, {4, UR}, {5, STANDARD}, {6, STANDARD}}},
        /* F8  */ {{1, 2, 6, 5}, {{1, OL}, {2, UL}, {5, OR}, {6, UR}}},
        /* F9  */ {{1, 2, 3, 4}, {{1, OL}, {2, UL}, {3, OR}, {4, UR}}},
        /* F10 */ {{1, 2, 3, 4}, {{1, OL}, {2, UL}, {3, UR}, {4, OR}}},
        /* F11 */ {{1, 2, 3, 6}, {{1, OL}, {2, UL}, {3, UR}, {6, OR}}},
    };
    Rahmen r;
    CMainFrame& f = r.rahmen;
    const int w = f.width();
    // The same area versuchsflaeche gives with toolbar and status bar shown, as
    // LayoutflaecheMitUndOhneSymbolleiste checks.
    const int h = f.height() - f.menuBar()->height() - f.symbolleiste(1)->height() - 10 - f.statusBar()->height();
    // The top and left tiles take the halves rounded down, and the bottom and right tiles take the
    // rest. For h = 801, the top tiles are 400 high and the bottom tiles start at y = 400 and are
    // 401 high, so the tiles meet without gap or overlap.
    const QRect platz[] = {QRect(0, 0, w, h), QRect(0, 0, w / 2, h / 2), QRect(0, h / 2, w / 2, h - h / 2),
                           QRect(w / 2, 0, w - w / 2, h / 2), QRect(w / 2, h / 2, w - w / 2, h - h / 2)};
    // Windows open before, the Bessel window among them, all go.
    f.befehl(145);
    f.befehl(153);
    // The presses follow one another in one frame, so each experiment must close the windows of
    // the one before. The offen check over every window number proves this.
    for (int v = 0; v < 11; ++v) {
        SCOPED_TRACE(v + 1);
        f.befehl(F[v]);
        // The windows of this press must appear in the listed order of creation.
        EXPECT_EQ(fensternummern(f, QMdiArea::CreationOrder), faelle[v].geoeffnet);
        for (int n = 1; n <= FENSTERANZAHL; ++n) {
            const bool offen = faelle[v].plaetze.count(n) != 0;
            EXPECT_EQ(f.fenster().offen[n - 1], offen ? 1 : 0) << "Fenster " << n;
        }
        for (const auto& [fenster, p] : faelle[v].plaetze) {
            if (p != STANDARD) {
                EXPECT_EQ(fensterplatz(f, fenster), platz[p]) << "Fenster " << fenster;
            } else {
                // Where a new window goes, over the windows placed before.
                for (const QRect& q : platz) {
                    // A STANDARD window must lie off all five tiles, away from where the tiled
                    // windows were placed.
                    EXPECT_NE(fensterplatz(f, fenster), q) << "Fenster " << fenster;
                }
            }
        }
    }
    // F7 left 5 and 6 on top.
    f.befehl(F[6]);
    // StackingOrder lists the topmost window last, so the last two entries are the windows on top.
    const std::vector<int> stapel = fensternummern(f, QMdiArea::StackingOrder);
    // F7 opens six windows, so the list must hold exactly six.
    ASSERT_EQ(stapel.size(), 6U);
    EXPECT_EQ(std::vector<int>(stapel.end() - 2, stapel.end()), (std::vector<int>{5, 6}));
}

// The same experiment twice in a row: closed and reopened at the same places,
// with the same pictures, whatever was changed in between.
TEST(Versuche, ZweimalGedruecktGleichesBild) {
    Rahmen r;
    CMainFrame& f = r.rahmen;
    // F[2] is F3, which opens windows 1 to 4; their places are recorded below.
    f.befehl(F[2]);
    // Processes pending events so the windows are painted before the area is grabbed.
    QApplication::processEvents();
    const QImage erstes = f.arbeitsflaeche()->grab().toImage();
    std::vector<QRect> plaetze;
    for (int n = 1; n <= 4; ++n) {
        plaetze.push_back(fensterplatz(f, n));
    }

    // Window 1 is moved and resized, window 3 closed, window 2's time axis widened, and set 1's
    // carrier frequency changed with its changed flag set.
    f.fenster().zeiger[0]->setGeometry(40, 40, 300, 200);
    f.schliesseFenster(3);
    f.ausgabeoptionen()[1].abszisseMax = 2.0F;
    f.saetze()[0].modulator.traegerfrequenz = 30.0F;
    f.saetze()[0].modulator.geaendert = 1;
    f.befehl(F[2]);
    QApplication::processEvents();
    for (int n = 1; n <= 4; ++n) {
        // The second press must put every window back at its first place, including the moved one.
        EXPECT_EQ(fensterplatz(f, n), plaetze[n - 1]) << n;
    }
    const QImage zweites = f.arbeitsflaeche()->grab().toImage();
    // Pixel equality over the whole area: the pictures must depend only on what F3 writes, not on
    // the changes made in between.
    EXPECT_EQ(zweites, erstes);
}
