#include "platform/zeichnen/zeichenflaeche.h"

#include "platform/zeichnen/rasterung.h"
#include "platform/zeichnen/strich.h"
#include "platform/zeichnen/textsatz.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPen>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace signalwerk {

struct Zeichenflaeche::Zustand {
    Abbildung abbildung;
    Stift stift;
    Pinsel pinsel;
    Schrift schrift;
    QColor textfarbe = Qt::black;
    QColor hintergrundfarbe = Qt::white;
    Hintergrundmodus hintergrundmodus = Hintergrundmodus::Deckend;
    Rasteroperation rop = Rasteroperation::Kopieren;
    HAusrichtung horizontal = HAusrichtung::Links;
    VAusrichtung vertikal = VAusrichtung::Oben;
    QPoint position;
};

namespace {

QFont::Weight qtGewicht(int gewicht) {
    if (gewicht <= 0)
        return QFont::Normal; // GDI's "don't care"
    return static_cast<QFont::Weight>(std::clamp(gewicht, 1, 1000));
}

QFont grundschrift(const Schrift& s) {
    QFont f = QGuiApplication::font();
    // Not the UI font's face: the layouts are made for STANDARDSCHRIFTART's widths.
    f.setFamilies({s.name.isEmpty() ? QString(STANDARDSCHRIFTART) : s.name});
    f.setWeight(qtGewicht(s.gewicht));
    f.setItalic(s.kursiv);
    // Aliased text: every text pixel has the text colour, as on the old
    // screens, and tests can look for it.
    f.setStyleStrategy(s.geglaettet ? QFont::PreferAntialias : QFont::NoAntialias);
    return f;
}

// The largest pixel size whose cell height (ascent + descent) does not
// exceed `zellhoehe`: a positive font height asks for the cell height, while
// Qt sizes fonts by the em.
int pixelgroesseFuerZellhoehe(QFont f, int zellhoehe) {
    auto zelle = [&f](int px) {
        f.setPixelSize(px);
        return QFontMetrics(f).height();
    };
    f.setPixelSize(100);
    const QFontMetricsF probe(f);
    const double verhaeltnis = (probe.ascent() + probe.descent()) / 100.0;
    int px = std::max(1, rundeHalbAufwaerts(zellhoehe / std::max(verhaeltnis, 0.1)));
    while (px > 1 && zelle(px) > zellhoehe)
        --px;
    while (zelle(px + 1) <= zellhoehe)
        ++px;
    return px;
}

} // namespace

// --- Construction and image ---------------------------------------------------

Zeichenflaeche::Zeichenflaeche(QSize client, double pixelverhaeltnis)
    : z_(std::make_unique<Zustand>()) {
    setzeGroesse(client, pixelverhaeltnis);
}

Zeichenflaeche::~Zeichenflaeche() = default;

void Zeichenflaeche::setzeGroesse(QSize client, double pixelverhaeltnis, QColor hintergrund) {
    client_ = client.isValid() ? client : QSize(0, 0);
    dpr_ = pixelverhaeltnis > 0 ? pixelverhaeltnis : 1.0;
    const QSize pixel(rundeHalbAufwaerts(client_.width() * dpr_), rundeHalbAufwaerts(client_.height() * dpr_));
    beendeMaler();
    bild_ = pixel.isEmpty() ? QImage() : QImage(pixel, QImage::Format_RGB32);
    gezeichnet_ = Kachelmenge(bild_.size());
    schaden_ = Kachelmenge(bild_.size());
    fuelleAlles(hintergrund);
}

const QImage& Zeichenflaeche::bild() const {
    beendeMaler();
    return bild_;
}

void Zeichenflaeche::fuelleAlles(QColor farbe) {
    beendeMaler();
    gezeichnet_.leere();
    schaden_.markiereAlles();
    grund_ = farbe;
    if (bild_.isNull())
        return;
    bild_.fill(farbe);
    grundpixel_ = reinterpret_cast<const QRgb*>(bild_.constBits())[0];
}

void Zeichenflaeche::loescheGezeichnetes(QColor farbe) {
    if (farbe != grund_) {
        fuelleAlles(farbe);
        return;
    }
    beendeMaler();
    if (bild_.isNull())
        return;
    uchar* bits = bild_.bits();
    const qsizetype zeilenlaenge = bild_.bytesPerLine();
    gezeichnet_.fuerJedenLauf([&](QRect lauf) {
        for (int y = lauf.top(); y <= lauf.bottom(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(bits + y * zeilenlaenge) + lauf.left(), lauf.width(), grundpixel_);
    });
    schaden_ |= gezeichnet_;
    gezeichnet_.leere();
}

void Zeichenflaeche::kopiereNach(QPainter& ziel, QPoint zielpunkt) const {
    beendeMaler();
    if (!bild_.isNull())
        ziel.drawImage(QRectF(zielpunkt, QSizeF(client_)), bild_);
}

void Zeichenflaeche::kopiereNach(QPainter& ziel, QRect bereich) const {
    beendeMaler();
    if (bild_.isNull())
        return;
    const QRectF quelle(bereich.x() * dpr_, bereich.y() * dpr_, bereich.width() * dpr_, bereich.height() * dpr_);
    ziel.drawImage(QRectF(bereich), bild_, quelle);
}

QColor Zeichenflaeche::clientpixel(QPoint client) const {
    const QPoint p(rundeHalbAufwaerts(client.x() * dpr_), rundeHalbAufwaerts(client.y() * dpr_));
    return bild_.valid(p) ? bild_.pixelColor(p) : QColor();
}

QRect Zeichenflaeche::nimmVeraenderung() {
    const QRect r = veraendert_.intersected(bild_.rect());
    veraendert_ = QRect();
    return clientbereich(r);
}

QRegion Zeichenflaeche::nimmSchaden() {
    schaden_ |= gezeichnet_;
    QRegion schaden;
    // Row by row: the runs of one row form a valid band of rectangles, and
    // QRegion joins rows of the same runs into one band.
    int zeile = -1;
    QVarLengthArray<QRect, 32> laeufe;
    auto zeileAbschliessen = [&] {
        QRegion band;
        band.setRects(laeufe.constData(), static_cast<int>(laeufe.size()));
        schaden += band;
        laeufe.clear();
    };
    schaden_.fuerJedenLauf([&](QRect lauf) {
        if (lauf.top() != zeile && !laeufe.isEmpty())
            zeileAbschliessen();
        zeile = lauf.top();
        laeufe.push_back(clientbereich(lauf));
    });
    if (!laeufe.isEmpty())
        zeileAbschliessen();
    schaden_.leere();
    return schaden;
}

QRect Zeichenflaeche::clientbereich(QRect r) const {
    if (r.isEmpty())
        return {};
    const int links = static_cast<int>(std::floor(r.left() / dpr_));
    const int oben = static_cast<int>(std::floor(r.top() / dpr_));
    const int rechts = static_cast<int>(std::ceil((r.right() + 1) / dpr_));
    const int unten = static_cast<int>(std::ceil((r.bottom() + 1) / dpr_));
    return QRect(QPoint(links, oben), QPoint(rechts - 1, unten - 1)).intersected(clientRechteck());
}

// --- State --------------------------------------------------------------------

void Zeichenflaeche::zuruecksetzen() {
    beendeMaler();
    *z_ = Zustand{};
    stapel_.clear();
}

void Zeichenflaeche::sichern() { stapel_.push_back(*z_); }

void Zeichenflaeche::wiederherstellen() {
    if (stapel_.empty())
        return;
    *z_ = stapel_.back();
    stapel_.pop_back();
}

// --- Mapping ------------------------------------------------------------------

const Abbildung& Zeichenflaeche::abbildung() const { return z_->abbildung; }
void Zeichenflaeche::setzeAbbildungsmodus(Abbildungsmodus modus) { z_->abbildung.setzeModus(modus); }
void Zeichenflaeche::setzeFensterausdehnung(int ex, int ey) { z_->abbildung.setzeFensterausdehnung(ex, ey); }
void Zeichenflaeche::setzeViewportausdehnung(int vx, int vy) { z_->abbildung.setzeViewportausdehnung(vx, vy); }
void Zeichenflaeche::setzeFensterursprung(int x, int y) { z_->abbildung.setzeFensterursprung(QPoint(x, y)); }
void Zeichenflaeche::setzeViewportursprung(int x, int y) { z_->abbildung.setzeViewportursprung(QPoint(x, y)); }

void Zeichenflaeche::setzeClientpixel() {
    setzeAbbildungsmodus(Abbildungsmodus::Text);
    setzeFensterursprung(0, 0);
    setzeViewportursprung(0, 0);
}

// --- Selected objects -----------------------------------------------------------

Stift Zeichenflaeche::waehleStift(const Stift& s) { return std::exchange(z_->stift, s); }
Pinsel Zeichenflaeche::waehlePinsel(const Pinsel& p) { return std::exchange(z_->pinsel, p); }
Schrift Zeichenflaeche::waehleSchrift(const Schrift& s) { return std::exchange(z_->schrift, s); }
QColor Zeichenflaeche::setzeTextfarbe(QColor f) { return std::exchange(z_->textfarbe, f); }
QColor Zeichenflaeche::setzeHintergrundfarbe(QColor f) { return std::exchange(z_->hintergrundfarbe, f); }

Hintergrundmodus Zeichenflaeche::setzeHintergrundmodus(Hintergrundmodus m) {
    return std::exchange(z_->hintergrundmodus, m);
}

Rasteroperation Zeichenflaeche::setzeRasteroperation(Rasteroperation op) {
    return std::exchange(z_->rop, op);
}

void Zeichenflaeche::setzeTextausrichtung(HAusrichtung h, VAusrichtung v) {
    z_->horizontal = h;
    z_->vertikal = v;
}

const Stift& Zeichenflaeche::stift() const { return z_->stift; }
const Pinsel& Zeichenflaeche::pinsel() const { return z_->pinsel; }
const Schrift& Zeichenflaeche::schrift() const { return z_->schrift; }
QColor Zeichenflaeche::textfarbe() const { return z_->textfarbe; }
QColor Zeichenflaeche::hintergrundfarbe() const { return z_->hintergrundfarbe; }
Hintergrundmodus Zeichenflaeche::hintergrundmodus() const { return z_->hintergrundmodus; }
Rasteroperation Zeichenflaeche::rasteroperation() const { return z_->rop; }
HAusrichtung Zeichenflaeche::horizontaleAusrichtung() const { return z_->horizontal; }
VAusrichtung Zeichenflaeche::vertikaleAusrichtung() const { return z_->vertikal; }

// --- Image-pixel helpers ----------------------------------------------------------
// Everything below draws in image pixels with an unscaled QPainter; the
// mapping to client pixels and on to image pixels is done here, so that the
// rounding is ours and not the paint engine's.

namespace {

QPainter::CompositionMode verknuepfung(Rasteroperation op) {
    return op == Rasteroperation::Xor ? QPainter::RasterOp_SourceXorDestination
                                      : QPainter::CompositionMode_SourceOver;
}

} // namespace

// One painter session serves all drawing calls until someone else needs the
// image: opening a QPainter costs more than a short line. Every call sets the
// painter state it depends on (composition mode, pen, font, text smoothing).
QPainter& Zeichenflaeche::offenerMaler() {
    if (!maler_) {
        maler_ = std::make_unique<QPainter>(&bild_);
        maler_->setRenderHint(QPainter::Antialiasing, false);
        maler_->setRenderHint(QPainter::TextAntialiasing, false);
    }
    return *maler_;
}

// Before the image is replaced, filled or handed out: Qt copies an image
// that is being painted on deeply at every copy, a whole picture each time.
void Zeichenflaeche::beendeMaler() const { maler_.reset(); }

namespace {

QPoint bildpunkt(QPointF client, double dpr) {
    return {rundeHalbAufwaerts(client.x() * dpr), rundeHalbAufwaerts(client.y() * dpr)};
}

// Pen width in image pixels: the logical width through the mapping, at least
// one client pixel; styled pens are always one client pixel wide.
int stiftbreitePixel(const Stift& s, double massstab, double dpr) {
    const int client =
        s.art == Linienart::Durchgezogen ? std::max(1, rundeHalbAufwaerts(s.breite * std::abs(massstab))) : 1;
    return std::max(1, rundeHalbAufwaerts(client * dpr));
}

QPen qtStift(const Stift& s, double massstab, double dpr) {
    if (s.art == Linienart::Unsichtbar)
        return QPen(Qt::NoPen);
    const int breite = stiftbreitePixel(s, massstab, dpr);
    // Width 0 is Qt's one-pixel cosmetic pen; wider pens get the round ends
    // and joins of geometric pens.
    QPen pen(s.farbe, breite == 1 ? 0 : breite, Qt::SolidLine,
             breite == 1 ? Qt::SquareCap : Qt::RoundCap, breite == 1 ? Qt::BevelJoin : Qt::RoundJoin);
    const double einheit = std::max(1.0, std::round(dpr));
    if (s.art == Linienart::Gestrichelt)
        pen.setDashPattern({18 * einheit, 6 * einheit});
    else if (s.art == Linienart::Gepunktet)
        pen.setDashPattern({3 * einheit, 3 * einheit});
    return pen;
}

// Solid lines in XOR are drawn by our own rasteriser (rasterung.h).
bool xorDurchgezogen(const Zeichenflaeche::Zustand& z) {
    return z.rop == Rasteroperation::Xor && z.stift.art == Linienart::Durchgezogen;
}

// Opaque solid lines one image pixel wide in copy mode are drawn by our own
// rasteriser (strich.h), which gives Qt's pixels at a fraction of the cost.
bool haarstrich(const Zeichenflaeche::Zustand& z, double massstab, double dpr) {
    return z.rop == Rasteroperation::Kopieren && z.stift.art == Linienart::Durchgezogen &&
           z.stift.farbe.alpha() == 255 && stiftbreitePixel(z.stift, massstab, dpr) == 1;
}

// How far beside the line through its points a stroke can reach.
int strichrand(double stiftbreite) { return static_cast<int>(std::ceil(stiftbreite)) + 1; }

// The image pixels a stroke through `punkte` (their bounding box) can touch.
QRect strichbereich(QRect punkte, double stiftbreite) {
    const int rand = strichrand(stiftbreite);
    return punkte.adjusted(-rand, -rand, rand, rand);
}

} // namespace

// --- Fonts ----------------------------------------------------------------------

namespace {

// One finished QFont per request (face, pixel size asked for and whether it
// is a cell height) for the whole run: a fresh QFont looks up its font
// engine again at its first use, and sizing by cell height measures the face
// several times; both cost more than all the lines of a plot together, and
// the plots ask for the same few sizes at every paint. The request itself is
// the key (a QFont's key() string costs more than a short line); every font
// starts from the application font, so a new application font starts anew.
struct Schriftanfrage {
    Schrift schrift;
    int pixel = 0;
    friend bool operator==(const Schriftanfrage&, const Schriftanfrage&) = default;
};

size_t qHash(const Schriftanfrage& a, size_t saat = 0) {
    const Schrift& s = a.schrift;
    return qHashMulti(saat, s.hoehe, s.gewicht, s.kursiv, s.name, s.geglaettet, a.pixel);
}

struct Schriftspeicher {
    std::optional<QFont> anwendungsschrift;
    int anwendungspixel = 0; // its pixel size, for Schrift{} (height 0)
    QHash<Schriftanfrage, QFont> schriften;
};

Schriftspeicher& gemerkteSchriften() {
    static Schriftspeicher gemerkt;
    return gemerkt;
}

// The fonts must not outlive the application's font database.
void vergissSchriften() {
    gemerkteSchriften().schriften.clear();
    gemerkteSchriften().anwendungsschrift.reset();
}

// The font as it is drawn into the image: size in image pixels.
const QFont& bildschrift(const Schrift& s, double massstabY, double dpr) {
    Schriftspeicher& gemerkt = gemerkteSchriften();
    if (const QFont app = QGuiApplication::font(); app != gemerkt.anwendungsschrift) {
        gemerkt.schriften.clear();
        gemerkt.anwendungsschrift = app;
        gemerkt.anwendungspixel = QFontInfo(app).pixelSize();
    }
    const int client = s.hoehe == 0 ? gemerkt.anwendungspixel
                                    : std::max(1, rundeHalbAufwaerts(std::abs(s.hoehe * massstabY)));
    const Schriftanfrage anfrage{s, std::max(1, rundeHalbAufwaerts(client * dpr))};
    auto it = gemerkt.schriften.constFind(anfrage);
    if (it == gemerkt.schriften.cend()) {
        if (gemerkt.schriften.isEmpty())
            qAddPostRoutine(vergissSchriften);
        QFont f = grundschrift(s);
        f.setPixelSize(s.hoehe > 0 ? pixelgroesseFuerZellhoehe(f, anfrage.pixel) : anfrage.pixel);
        it = gemerkt.schriften.insert(anfrage, f);
    }
    return *it;
}

} // namespace

QFont zeichenschrift(const Schrift& schrift, double massstabY, double pixelverhaeltnis) {
    return bildschrift(schrift, massstabY, pixelverhaeltnis);
}

Textmetrik Zeichenflaeche::textmetrik() const {
    const QFontMetrics fm(bildschrift(z_->schrift, massstabY(), dpr_));
    const double proEinheitY = dpr_ * std::abs(massstabY());
    const double proEinheitX = dpr_ * std::abs(massstabX());
    Textmetrik m;
    m.hoehe = rundeHalbAufwaerts(fm.height() / proEinheitY);
    m.oberlaenge = rundeHalbAufwaerts(fm.ascent() / proEinheitY);
    m.unterlaenge = m.hoehe - m.oberlaenge;
    m.mittlereZeichenbreite = rundeHalbAufwaerts(fm.averageCharWidth() / proEinheitX);
    return m;
}

QSize Zeichenflaeche::textausdehnung(const QString& text) const {
    // the width the text will be drawn with, shaped once for both
    const int breite = gesetzterText(bildschrift(z_->schrift, massstabY(), dpr_), text).breite;
    return {rundeHalbAufwaerts(breite / (dpr_ * std::abs(massstabX()))), textmetrik().hoehe};
}

// --- Recording ------------------------------------------------------------------

void Zeichenflaeche::setzeAufzeichnung(bool an) { aufzeichnen_ = an; }

namespace {

Zeichenaufruf aufruf(Zeichenart art, std::vector<QPoint> punkte, const Zeichenflaeche::Zustand& z) {
    Zeichenaufruf a;
    a.art = art;
    a.punkte = std::move(punkte);
    a.stift = z.stift;
    a.pinsel = z.pinsel;
    a.horizontal = z.horizontal;
    a.vertikal = z.vertikal;
    a.textfarbe = z.textfarbe;
    a.hintergrundmodus = z.hintergrundmodus;
    a.hintergrundfarbe = z.hintergrundfarbe;
    a.schrift = z.schrift;
    a.xorModus = z.rop == Rasteroperation::Xor;
    a.abbildung = z.abbildung.modus();
    a.umrechnung = z.abbildung;
    return a;
}

} // namespace

// --- Lines ----------------------------------------------------------------------

void Zeichenflaeche::bewegeZu(int x, int y) { z_->position = QPoint(x, y); }
QPoint Zeichenflaeche::aktuellePosition() const { return z_->position; }

void Zeichenflaeche::linieZu(int x, int y) {
    const QPoint von = z_->position;
    const QPoint bis(x, y);
    z_->position = bis;
    if (aufzeichnen_)
        aufzeichnung_.push_back(aufruf(Zeichenart::Linie, {von, bis}, *z_));
    if (bild_.isNull() || z_->stift.art == Linienart::Unsichtbar)
        return;
    const QPoint a = bildpunkt(zuGeraetF(von), dpr_);
    const QPoint e = bildpunkt(zuGeraetF(bis), dpr_);
    if (xorDurchgezogen(*z_)) {
        // Straight into the image: an animation step draws hundreds of these.
        const int breite = stiftbreitePixel(z_->stift, massstabX(), dpr_);
        const QRgb farbe = z_->stift.farbe.rgb();
        const QPointF mitte(0.5, 0.5);
        merke(breite == 1 ? rasterung::xorLinie(bild_, a, e, farbe)
                          : rasterung::xorBreiteLinie(bild_, a + mitte, e + mitte, breite, farbe));
        return;
    }
    if (haarstrich(*z_, massstabX(), dpr_)) {
        merke(strichbereich(QRect(a, a) | QRect(e, e), 0.0));
        strich::linie(bild_, a, e, z_->stift.farbe.rgba());
        return;
    }
    const QPen pen = qtStift(z_->stift, massstabX(), dpr_);
    merke(strichbereich(QRect(a, a) | QRect(e, e), pen.widthF()));
    QPainter& maler = offenerMaler();
    maler.setCompositionMode(verknuepfung(z_->rop));
    maler.setPen(pen);
    maler.drawLine(a, e);
}

void Zeichenflaeche::linie(QPoint von, QPoint bis) {
    bewegeZu(von.x(), von.y());
    linieZu(bis.x(), bis.y());
}

namespace {

// The bounding box of a stroke's image points.
QRect huelle(std::span<const QPoint> punkte) {
    const qsizetype n = static_cast<qsizetype>(punkte.size());
    int links = punkte[0].x(), rechts = links, oben = punkte[0].y(), unten = oben;
    for (qsizetype i = 1; i < n; ++i) {
        links = std::min(links, punkte[i].x());
        rechts = std::max(rechts, punkte[i].x());
        oben = std::min(oben, punkte[i].y());
        unten = std::max(unten, punkte[i].y());
    }
    return QRect(QPoint(links, oben), QPoint(rechts, unten));
}

} // namespace

void Zeichenflaeche::merkeStrich(std::span<const QPoint> bildpunkte, int rand) {
    veraendert_ |= huelle(bildpunkte).adjusted(-rand, -rand, rand, rand);
    gezeichnet_.markiereStrich(bildpunkte, rand);
}

// Each point exactly as bildpunkt(zuGeraetF(p)) maps it, the scales and
// origins looked up once: a curve has thousands of points, and the lookups
// cost more than the arithmetic.
void Zeichenflaeche::bildpunkteVon(std::span<const QPoint> punkte, QPoint* ziel) const {
    const Abbildung& a = abbildung();
    const double mx = a.massstabX();
    const double my = a.massstabY();
    const QPoint fo = a.fensterursprung();
    const QPoint vo = a.viewportursprung();
    for (const QPoint& p : punkte) {
        const double x = (double(p.x()) - fo.x()) * mx + vo.x();
        const double y = (double(p.y()) - fo.y()) * my + vo.y();
        *ziel++ = QPoint(rundeHalbAufwaerts(x * dpr_), rundeHalbAufwaerts(y * dpr_));
    }
}

void Zeichenflaeche::linienzug(std::span<const QPoint> punkte) {
    if (aufzeichnen_)
        aufzeichnung_.push_back(aufruf(Zeichenart::Linienzug, {punkte.begin(), punkte.end()}, *z_));
    if (bild_.isNull() || punkte.size() < 2 || z_->stift.art == Linienart::Unsichtbar)
        return;
    QVarLengthArray<QPoint, 64> bildpunkte(static_cast<qsizetype>(punkte.size()));
    bildpunkteVon(punkte, bildpunkte.data());
    if (xorDurchgezogen(*z_) && stiftbreitePixel(z_->stift, massstabX(), dpr_) == 1) {
        merkeStrich(bildpunkte, 1);
        rasterung::xorLinienzug(bild_, bildpunkte, z_->stift.farbe.rgb());
        return;
    }
    if (haarstrich(*z_, massstabX(), dpr_)) {
        merkeStrich(bildpunkte, strichrand(0.0));
        strich::linienzug(bild_, bildpunkte, z_->stift.farbe.rgba());
        return;
    }
    const QPen pen = qtStift(z_->stift, massstabX(), dpr_);
    merkeStrich(bildpunkte, strichrand(pen.widthF()));
    QPainter& maler = offenerMaler();
    maler.setCompositionMode(verknuepfung(z_->rop));
    maler.setPen(pen);
    maler.drawPolyline(bildpunkte.constData(), static_cast<int>(bildpunkte.size()));
}

// --- Rectangles -----------------------------------------------------------------

namespace {

// The image-pixel rectangle between two mapped corners, right and bottom
// edges excluded.
QRect bildrechteck(QPoint a, QPoint b) {
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}

} // namespace

void Zeichenflaeche::rechteck(int links, int oben, int rechts, int unten) {
    if (aufzeichnen_)
        aufzeichnung_.push_back(aufruf(Zeichenart::Rechteck, {{links, oben}, {rechts, unten}}, *z_));
    if (bild_.isNull())
        return;
    const QRect r = bildrechteck(bildpunkt(zuGeraetF(QPoint(links, oben)), dpr_),
                                 bildpunkt(zuGeraetF(QPoint(rechts, unten)), dpr_));
    if (r.isEmpty())
        return;
    // Outline and inside are filled as separate, non-overlapping areas, so
    // that under XOR every pixel is inverted exactly once.
    const bool mitRand = z_->stift.art != Linienart::Unsichtbar;
    const int w = mitRand ? stiftbreitePixel(z_->stift, massstabX(), dpr_) : 0;
    const QRect aussen = mitRand ? r.adjusted(-(w - 1) / 2, -(w - 1) / 2, w / 2, w / 2) : r;
    const QRect innen = mitRand ? r.adjusted(w / 2 + 1, w / 2 + 1, -((w - 1) / 2 + 1), -((w - 1) / 2 + 1)) : r;

    merke(aussen);
    QPainter& maler = offenerMaler();
    maler.setCompositionMode(verknuepfung(z_->rop));
    if (!z_->pinsel.hohl && innen.isValid())
        maler.fillRect(innen, z_->pinsel.farbe);
    if (!mitRand)
        return;
    const QColor rand = z_->stift.farbe;
    if (!innen.isValid()) {
        maler.fillRect(aussen, rand);
        return;
    }
    maler.fillRect(QRect(QPoint(aussen.left(), aussen.top()), QPoint(aussen.right(), innen.top() - 1)), rand);
    maler.fillRect(QRect(QPoint(aussen.left(), innen.bottom() + 1), QPoint(aussen.right(), aussen.bottom())), rand);
    maler.fillRect(QRect(QPoint(aussen.left(), innen.top()), QPoint(innen.left() - 1, innen.bottom())), rand);
    maler.fillRect(QRect(QPoint(innen.right() + 1, innen.top()), QPoint(aussen.right(), innen.bottom())), rand);
}

void Zeichenflaeche::fuelleRechteck(int links, int oben, int rechts, int unten, QColor farbe) {
    if (aufzeichnen_) {
        Zeichenaufruf a = aufruf(Zeichenart::Rechteck, {{links, oben}, {rechts, unten}}, *z_);
        a.stift.art = Linienart::Unsichtbar;
        a.pinsel = Pinsel{farbe, false};
        a.xorModus = false;
        aufzeichnung_.push_back(std::move(a));
    }
    if (bild_.isNull())
        return;
    const QRect r = bildrechteck(bildpunkt(zuGeraetF(QPoint(links, oben)), dpr_),
                                 bildpunkt(zuGeraetF(QPoint(rechts, unten)), dpr_));
    merke(r);
    QPainter& maler = offenerMaler();
    maler.setCompositionMode(QPainter::CompositionMode_Source);
    maler.fillRect(r, farbe);
}

// --- Text -----------------------------------------------------------------------

void Zeichenflaeche::text(int x, int y, const QString& text) {
    if (aufzeichnen_) {
        Zeichenaufruf a = aufruf(Zeichenart::Text, {{x, y}}, *z_);
        a.text = text;
        aufzeichnung_.push_back(std::move(a));
    }
    if (bild_.isNull())
        return;
    const QFont& schrift = bildschrift(z_->schrift, massstabY(), dpr_);
    const QFontMetrics fm(schrift);
    const QPoint bezug = bildpunkt(zuGeraetF(QPoint(x, y)), dpr_);
    const GesetzterText& gesetzt = gesetzterText(schrift, text);
    const int breite = gesetzt.breite;

    int links = bezug.x();
    if (z_->horizontal == HAusrichtung::Rechts)
        links -= breite;
    else if (z_->horizontal == HAusrichtung::Mitte)
        links -= breite / 2;
    int oben = bezug.y();
    if (z_->vertikal == VAusrichtung::Unten)
        oben -= fm.height();
    else if (z_->vertikal == VAusrichtung::Grundlinie)
        oben -= fm.ascent();

    merke(QRect(links, oben, breite, fm.height()).adjusted(-2, -2, 2, 2)); // glyphs may overhang their advance
    QPainter& maler = offenerMaler();
    if (z_->hintergrundmodus == Hintergrundmodus::Deckend) {
        maler.setCompositionMode(QPainter::CompositionMode_Source);
        maler.fillRect(QRect(links, oben, breite, fm.height()), z_->hintergrundfarbe);
    }
    maler.setCompositionMode(QPainter::CompositionMode_SourceOver);
    maler.setRenderHint(QPainter::TextAntialiasing, z_->schrift.geglaettet);
    maler.setPen(z_->textfarbe);
    zeichneText(maler, QPoint(links, oben + fm.ascent()), schrift, text, gesetzt);
}

// --- Pixels ---------------------------------------------------------------------

void Zeichenflaeche::setzePixel(int x, int y, QColor farbe) {
    if (aufzeichnen_) {
        Zeichenaufruf a = aufruf(Zeichenart::Pixel, {{x, y}}, *z_);
        a.pixelfarbe = farbe;
        a.xorModus = false;
        aufzeichnung_.push_back(std::move(a));
    }
    if (bild_.isNull())
        return;
    const QPoint p = bildpunkt(zuGeraetF(QPoint(x, y)), dpr_);
    const int n = std::max(1, rundeHalbAufwaerts(dpr_));
    const QRect block = QRect(p, QSize(n, n)).intersected(bild_.rect());
    merke(block);
    const QRgb wert = farbe.rgb();
    for (int py = block.top(); py <= block.bottom(); ++py)
        for (int px = block.left(); px <= block.right(); ++px)
            bild_.setPixel(px, py, wert);
}

QColor Zeichenflaeche::pixel(int x, int y) const {
    const QPoint p = bildpunkt(zuGeraetF(QPoint(x, y)), dpr_);
    return bild_.valid(p) ? bild_.pixelColor(p) : QColor();
}

} // namespace signalwerk
