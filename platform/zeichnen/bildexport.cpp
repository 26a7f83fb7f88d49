/*
 * Turns a Bild, made of a background and parts that each draw through their own callback, into
 * pixels, SVG, PDF, printed pages and clipboard data. The raster path draws every part on a scaled
 * surface of its own and composes the images. The vector path records each part's calls and
 * replays them through a QPainter, embedding an image instead for a part with exclusive-or calls.
 * Files go through speichereAtomar, so a failed write leaves any earlier file in place.
 */
#include "platform/zeichnen/bildexport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

#include "platform/zeichnen/zeichenwiedergabe.h"

namespace signalwerk {

namespace {

// Client pixels count as 96 per inch, the base of every physical size below.
constexpr double CLIENTPIXEL_JE_ZOLL = 96.0;
constexpr double PDF_AUFLOESUNG = 1200.0;

QSize skaliert(QSize s, double massstab) {
    // Rounds each side and keeps at least 1 pixel: 300 x 200 at 2.5 gives 750 x 500, and a side of
    // 0 gives 1.
    return {std::max(1, static_cast<int>(std::lround(s.width() * massstab))),
            std::max(1, static_cast<int>(std::lround(s.height() * massstab)))};
}

// A part drawn by exclusive-or (the phasors of windows 5 and 6) gets its
// colours from what lies under each pixel: where two phasors or a phasor
// and an axis cross, the screen shows a third colour. A vector replay
// cannot combine colours so; such a part goes into SVG and PDF as its
// picture, drawn at this scale.
constexpr double EINBETTUNGSMASSSTAB = 4.0;

bool mitXor(const std::vector<Zeichenaufruf>& aufrufe) {
    return std::any_of(aufrufe.begin(), aufrufe.end(), [](const Zeichenaufruf& a) { return a.xorModus; });
}

} // namespace

QImage teilbild(const Bildteil& teil, double massstab) {
    // Sized to the part alone, at the scale; the caller places the image at the part's position.
    Zeichenflaeche flaeche(teil.platz.size(), massstab);
    flaeche.fuelleAlles(teil.hintergrund);
    teil.zeichne(flaeche);
    return flaeche.bild();
}

Bildformat bildformatAus(const QString& pfad) {
    const QString endung = QFileInfo(pfad).suffix().toLower();
    if (endung == QLatin1String("png"))
        return Bildformat::Png;
    if (endung == QLatin1String("svg"))
        return Bildformat::Svg;
    if (endung == QLatin1String("pdf"))
        return Bildformat::Pdf;
    return Bildformat::Unbekannt;
}

// Each part on a surface of its own at the scale, as the screen's image
// would be at that pixel ratio, then put together.
QImage rasterbild(const Bild& bild, double massstab) {
    QImage ergebnis(skaliert(bild.groesse, massstab), QImage::Format_RGB32);
    ergebnis.fill(bild.hintergrund);
    QPainter maler(&ergebnis);
    for (const Bildteil& teil : bild.teile)
        maler.drawImage(QPointF(teil.platz.x() * massstab, teil.platz.y() * massstab), teilbild(teil, massstab));
    maler.end();
    // Marks the image as 96 pixels per inch times the scale, so it keeps its window's printed
    // size: at 2, 96 * 2 / 0.0254 rounds to 7559 per metre.
    const int proMeter = static_cast<int>(std::lround(CLIENTPIXEL_JE_ZOLL * massstab / 0.0254));
    ergebnis.setDotsPerMeterX(proMeter);
    ergebnis.setDotsPerMeterY(proMeter);
    if (!bild.titel.isEmpty())
        ergebnis.setText(QStringLiteral("Title"), bild.titel);
    return ergebnis;
}

void zeichneVektorbild(QPainter& maler, const Bild& bild) {
    // The outer save and restore hand the caller's painter back unchanged.
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setRenderHint(QPainter::TextAntialiasing, true);
    maler.fillRect(QRect(QPoint(0, 0), bild.groesse), bild.hintergrund);
    for (const Bildteil& teil : bild.teile) {
        // Recorded only: the calls are replayed below or, when one uses exclusive-or, the part is
        // drawn a second time as an image.
        Zeichenflaeche flaeche(teil.platz.size());
        flaeche.setzeAufzeichnung(true);
        teil.zeichne(flaeche);
        const QRect platz(QPoint(0, 0), teil.platz.size());
        maler.save();
        maler.translate(teil.platz.topLeft());
        // Clipped to the part's place, so neither the replay nor the embedded image spills onto
        // its neighbours.
        maler.setClipRect(platz);
        if (mitXor(flaeche.aufzeichnung())) {
            maler.drawImage(QRectF(platz), teilbild(teil, EINBETTUNGSMASSSTAB));
        } else {
            maler.fillRect(platz, teil.hintergrund);
            spieleAb(maler, flaeche.aufzeichnung(), teil.hintergrund);
        }
        maler.restore();
    }
    maler.restore();
}

QByteArray svgDaten(const Bild& bild) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(bild.groesse);
    // Size and view box are both in client pixels, so one SVG unit is one client pixel at 96 dpi.
    svg.setViewBox(QRect(QPoint(0, 0), bild.groesse));
    svg.setResolution(static_cast<int>(CLIENTPIXEL_JE_ZOLL));
    svg.setTitle(bild.titel);
    svg.setDescription(QStringLiteral("Signalwerk"));
    QPainter maler(&svg);
    zeichneVektorbild(maler, bild);
    maler.end();
    return daten;
}

bool schreibePdf(const Bild& bild, QIODevice& ziel) {
    QPdfWriter pdf(&ziel);
    pdf.setTitle(bild.titel);
    pdf.setCreator(QStringLiteral("Signalwerk"));
    pdf.setResolution(static_cast<int>(PDF_AUFLOESUNG));
    // Page size in points at 72 per inch: an 800 x 600 picture gives a page of 600 x 450 points.
    const QSizeF punkte(bild.groesse.width() * 72.0 / CLIENTPIXEL_JE_ZOLL,
                        bild.groesse.height() * 72.0 / CLIENTPIXEL_JE_ZOLL);
    pdf.setPageSize(QPageSize(punkte, QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter maler;
    if (!maler.begin(&pdf))
        return false;
    // 12.5 device units per client pixel, so the drawing keeps working in client pixels.
    const double s = PDF_AUFLOESUNG / CLIENTPIXEL_JE_ZOLL;
    maler.scale(s, s);
    zeichneVektorbild(maler, bild);
    return maler.end();
}

bool speichereAtomar(const QString& pfad, const std::function<bool(QIODevice&)>& schreibe) {
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    if (!schreibe(datei)) {
        // Drops the temporary file, so the file at pfad stays as it was.
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

bool speichereBild(const Bild& bild, const QString& pfad, double massstab) {
    switch (bildformatAus(pfad)) {
    case Bildformat::Png:
        return speichereAtomar(pfad, [&](QIODevice& d) { return rasterbild(bild, massstab).save(&d, "PNG"); });
    case Bildformat::Svg:
        return speichereAtomar(pfad, [&](QIODevice& d) {
            const QByteArray daten = svgDaten(bild);
            return d.write(daten) == daten.size();
        });
    case Bildformat::Pdf:
        return speichereAtomar(pfad, [&](QIODevice& d) { return schreibePdf(bild, d); });
    // An unknown format fails without creating a file.
    case Bildformat::Unbekannt: break;
    }
    return false;
}

bool druckeBild(QPrinter& drucker, const Bild& bild) {
    QPainter maler;
    if (!maler.begin(&drucker))
        return false;
    // The printable area in printer pixels, moved so its corner is at 0,0, where the painter's
    // coordinates start.
    const QRectF seite = drucker.pageLayout().paintRectPixels(drucker.resolution()).translated(
        -drucker.pageLayout().paintRectPixels(drucker.resolution()).topLeft());
    QFont titelschrift{QString(STANDARDSCHRIFTART)};
    titelschrift.setPointSizeF(12);
    titelschrift.setBold(true);
    // Bound to the printer so that 12 points means 12 points on paper.
    maler.setFont(QFont(titelschrift, &drucker));
    const QFontMetricsF fm(maler.font(), &drucker);
    maler.setPen(Qt::black);
    maler.drawText(QRectF(seite.left(), seite.top(), seite.width(), fm.height()), Qt::AlignLeft | Qt::AlignTop,
                   fm.elidedText(bild.titel, Qt::ElideRight, seite.width()));

    // The picture starts one and a half title lines below the top of the page.
    const double abstand = fm.height() * 1.5;
    const QRectF platz(seite.left(), seite.top() + abstand, seite.width(), seite.height() - abstand);
    if (!bild.groesse.isEmpty() && !platz.isEmpty()) {
        // One scale for both axes, the smaller one, so the picture fits without distortion: a
        // space of 4800 x 6000 for an 800 x 600 picture gives 6.
        const double s = std::min(platz.width() / bild.groesse.width(), platz.height() / bild.groesse.height());
        maler.save();
        maler.translate(platz.topLeft());
        maler.scale(s, s);
        zeichneVektorbild(maler, bild);
        maler.restore();
    }
    return maler.end();
}

QMimeData* zwischenablagedaten(const Bild& bild, double pixelverhaeltnis) {
    // The caller owns the returned data until QClipboard::setMimeData takes it over; it holds both
    // the raster image and the SVG.
    auto* daten = new QMimeData;
    daten->setImageData(rasterbild(bild, pixelverhaeltnis));
    daten->setData(QStringLiteral("image/svg+xml"), svgDaten(bild));
    return daten;
}

} // namespace signalwerk
