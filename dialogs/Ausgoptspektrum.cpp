/*
 * Builds the display-options dialog of the two spectrum windows: three button groups pick the
 * spectrum, its view and its part, and below them stand the cursor box and the abscissa and
 * ordinate ranges. laden copies the selected window's record into arbeit_ and sets the controls,
 * lesen takes them back, and pruefen checks the ranges. schreiben stores through the shared write,
 * adds the fields only this dialog has and redraws both spectrum windows. The low-pass and
 * analytic views are offered only while S(f) or R(f) is chosen.
 */
#include "dialogs/Ausgoptspektrum.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dialogs/basis/Anzeigebausteine.h"

namespace signalwerk {

namespace {
enum : int {
    OK = 1, ABBRUCH = 2, HILFE = 1006,
    AUSGABE = 570, DARSTELLUNG_I = 1047, DARSTELLUNG_II = 571, CURSOR = 560, SKALEN = 901,
    TIEFPASS = 1045, ANALYTISCH = 1046,
    // The first label of the abscissa has no id of its own, as static texts.
    ABSZISSE_TEXT = -1, VON_X = 566, BIS_X_TEXT = 1033, BIS_X = 567, X_EINHEIT = 1032,
    ORDINATE_TEXT = 1034, VON_Y_TEXT = 1035, VON_Y = 568, BIS_Y_TEXT = 1036, BIS_Y = 569,
};
// Positions in the groups' button lists, compared with checkedId: S(f) and R(f) are the second and
// third spectra, normal is the first view.
constexpr int SIGNAL_S = 1, SIGNAL_R = 2, NORMAL = 0;
} // namespace

CAusgoptspektrum::CAusgoptspektrum(std::array<Ausgabeoptionen, 4>& optionen,
                                   std::function<void(int)> fensterNeuZeichnen, QWidget* eltern)
    : Ausgabeoptionsdialog(eltern, "Optionen für Spektrum", optionen, std::move(fensterNeuZeichnen),
                            Fensterart::Spektrum1) {
    setWindowTitle(QStringLiteral("Ausgabeoptionen Spektrum"));
    auto* spalte = new QVBoxLayout(this);
    auto* gruppen = new QHBoxLayout;
    QGroupBox* ausgabe = gruppe(this, AUSGABE, "Ausgabe");
    signalwahl_ = knopfgruppe(ausgabe, new QVBoxLayout(ausgabe),
                              {{1011, "Q(f)"}, {1012, "S(f)"}, {1013, "R(f)"}, {1014, "V(f)"}, {1015, "V(f) - Q(f)"}});
    QGroupBox* d1 = gruppe(this, DARSTELLUNG_I, "Darstellung I");
    darstellungI_ = knopfgruppe(d1, new QVBoxLayout(d1),
                                {{1044, "normal"}, {TIEFPASS, "äquiv.TP"}, {ANALYTISCH, "analytisches Signal"}});
    QGroupBox* d2 = gruppe(this, DARSTELLUNG_II, "Darstellung II");
    darstellungII_ = knopfgruppe(d2, new QVBoxLayout(d2),
                                 {{572, "komplex"}, {573, "Betrag"}, {574, "Realteil"}, {575, "Imaginärteil"}});
    for (QGroupBox* g : {ausgabe, d1, d2}) {
        gruppen->addWidget(g);
    }
    spalte->addLayout(gruppen);
    spalte->addWidget(ankreuzfeld(this, CURSOR, "Cursor setzten"));

    QGroupBox* skalen = gruppe(this, SKALEN, "");
    auto* raster = new QGridLayout(skalen);
    raster->addWidget(beschriftung(skalen, ABSZISSE_TEXT, "Skalierung Abszisse von :"), 0, 0);
    raster->addWidget(zahlenfeld(skalen, VON_X), 0, 1);
    raster->addWidget(beschriftung(skalen, BIS_X_TEXT, "bis :"), 0, 2);
    raster->addWidget(zahlenfeld(skalen, BIS_X), 0, 3);
    raster->addWidget(beschriftung(skalen, X_EINHEIT, "kHz"), 0, 4);
    raster->addWidget(beschriftung(skalen, ORDINATE_TEXT, "Skalierung Ordinate"), 1, 0, 1, 5);
    raster->addWidget(beschriftung(skalen, VON_Y_TEXT, "linear von :"), 2, 0);
    raster->addWidget(zahlenfeld(skalen, VON_Y), 2, 1);
    raster->addWidget(beschriftung(skalen, BIS_Y_TEXT, "bis :"), 2, 2);
    raster->addWidget(zahlenfeld(skalen, BIS_Y), 2, 3);
    spalte->addWidget(skalen);
    spalte->addLayout(knopfzeile(this, OK, ABBRUCH, HILFE));

    connect(signalwahl_, &QButtonGroup::idClicked, this, &CAusgoptspektrum::darstellungIFreigeben);
    verbindeKnoepfe(OK, ABBRUCH, HILFE);
    hilfekontext({CURSOR}, 162);
    hilfekontext({ABSZISSE_TEXT, VON_X, BIS_X_TEXT, BIS_X, X_EINHEIT}, 164);
    hilfekontext({ORDINATE_TEXT, VON_Y_TEXT, VON_Y, BIS_Y_TEXT, BIS_Y}, 168);
    hilfekontext({DARSTELLUNG_I, 1044, TIEFPASS, ANALYTISCH}, 191);
    hilfekontext({DARSTELLUNG_II, 572, 573, 574, 575}, 169);
    hilfekontext({AUSGABE, 1011, 1012, 1013, 1014, 1015}, 170);
    hilfekontext({SKALEN, OK, ABBRUCH, HILFE}, -1);
}

void CAusgoptspektrum::darstellungIFreigeben() {
    const int signal = signalwahl_->checkedId();
    // Only S(f) and R(f) are band-pass signals. For Q(f), V(f) or the difference the view falls
    // back to normal before the other two views are disabled, so a stored low-pass choice never
    // stays selected behind a greyed button.
    const bool bandpass = signal == SIGNAL_S || signal == SIGNAL_R;
    if (!bandpass) {
        waehle(darstellungI_, NORMAL);
    }
    for (int id : {TIEFPASS, ANALYTISCH}) {
        element<QRadioButton>(id)->setEnabled(bandpass);
    }
}

void CAusgoptspektrum::laden() {
    // fensterwahl 1 names the first spectrum window, any other value the second.
    setWindowTitle(fensterwahl == 1 ? QStringLiteral("Ausgabeoptionen für Spektrum 1")
                                    : QStringLiteral("Ausgabeoptionen für Spektrum 2"));
    arbeit_ = optionen_[fenster()];
    waehle(signalwahl_, arbeit_.signalwahl);
    waehle(darstellungI_, arbeit_.darstellungI);
    waehle(darstellungII_, arbeit_.darstellungII);
    // Called after the three groups are set, so a record holding Q(f) with the low-pass view opens
    // showing normal, with low-pass and analytic disabled.
    darstellungIFreigeben();
    element<QCheckBox>(CURSOR)->setChecked(arbeit_.cursorSetzen != 0);
    zeige(VON_X, arbeit_.abszisseMin);
    zeige(BIS_X, arbeit_.abszisseMax);
    zeige(VON_Y, arbeit_.ordinateMin);
    zeige(BIS_Y, arbeit_.ordinateMax);
}

bool CAusgoptspektrum::lesen() {
    liesWahl(signalwahl_, arbeit_.signalwahl);
    liesWahl(darstellungI_, arbeit_.darstellungI);
    liesWahl(darstellungII_, arbeit_.darstellungII);
    arbeit_.cursorSetzen = element<QCheckBox>(CURSOR)->isChecked() ? 1 : 0;
    // The fields are read in order and reading stops at the first one that fails; the later fields
    // keep what arbeit_ held, and lesen gives false.
    return lies(VON_X, arbeit_.abszisseMin) && lies(BIS_X, arbeit_.abszisseMax) && lies(VON_Y, arbeit_.ordinateMin) &&
           lies(BIS_Y, arbeit_.ordinateMax);
}

QString CAusgoptspektrum::pruefen() const {
    const Ausgabeoptionen& a = arbeit_;
    // The abscissa must lie within -120 to 120 kHz and rise; the ordinate only needs to rise. For
    // example 0 to 150 kHz fails on the upper bound, and an ordinate of 5 to 5 fails.
    const bool gut = a.abszisseMin >= -120.0F && a.abszisseMax <= 120.0F && a.abszisseMin < a.abszisseMax &&
                     a.ordinateMin < a.ordinateMax;
    return gut ? QString()
               : QStringLiteral(" Abzissewerte: -120 kHz <= x <= 120 kHz und\nxmin < xmax\nOrdinatewerte: ymin < ymax");
}

// Both spectrum windows are redrawn, whichever of them was edited.
void CAusgoptspektrum::schreiben() {
    Ausgabeoptionen& o = gemeinsameSchreiben();
    // These three fields have controls only here: the time-signal dialog shows neither
    // representation nor a lower abscissa end.
    o.darstellungI = arbeit_.darstellungI;
    o.darstellungII = arbeit_.darstellungII;
    o.abszisseMin = arbeit_.abszisseMin;
    neuZeichnen(index(Fensterart::Spektrum1));
    neuZeichnen(index(Fensterart::Spektrum2));
}

} // namespace signalwerk
