// A window's picture outside the window: as PNG at any scale, as SVG or PDF
// drawn by the window's own drawing code (zeichenwiedergabe.h), on the
// clipboard and on a printer's page.
//
// A window hands out its picture as a Bild: its title, its size in client
// pixels and one or more parts, each a place in the window and the routine
// that draws that part onto a fresh surface of the part's size. Nothing a
// window draws between paints (a measurement cursor) is part of it.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

#include "platform/zeichnen/zeichenflaeche.h"

class QIODevice;
class QMimeData;
class QPainter;
class QPrinter;

namespace signalwerk {

struct Bildteil {
    QRect platz; // client pixels of the window
    QColor hintergrund = Qt::white;
    std::function<void(Zeichenflaeche&)> zeichne;
};

struct Bild {
    QString titel;
    QSize groesse; // client pixels
    QColor hintergrund = Qt::white;
    std::vector<Bildteil> teile;
};

// A window that can give its picture.
class Bildgeber {
public:
    virtual ~Bildgeber() = default;
    virtual Bild bild() = 0;
};

enum class Bildformat { Png, Svg, Pdf, Unbekannt };

// By the file name's extension, in any case.
Bildformat bildformatAus(const QString& pfad);

// The picture at `massstab` image pixels per client pixel.
QImage rasterbild(const Bild& bild, double massstab);
// One part alone at `massstab` image pixels per client pixel.
QImage teilbild(const Bildteil& teil, double massstab);
// The picture in client pixels onto a painter the caller has scaled; a
// part drawn by exclusive-or as its picture (see bildexport.cpp).
void zeichneVektorbild(QPainter& maler, const Bild& bild);
QByteArray svgDaten(const Bild& bild);
// One page the size of the picture; false when the writer failed.
bool schreibePdf(const Bild& bild, QIODevice& ziel);

// Writes all of a file or nothing: `schreibe` fills a temporary file that
// replaces `pfad` only when it succeeded, so an old file stays as it was
// when anything fails.
bool speichereAtomar(const QString& pfad, const std::function<bool(QIODevice&)>& schreibe);
// The picture into `pfad` in the format of its extension; PNG at
// `massstab`. False for an unknown extension or a failed write.
bool speichereBild(const Bild& bild, const QString& pfad, double massstab = 1.0);

// The page: the title at the top, the picture below it, as large as the
// printable area allows with its proportions kept. False when the printer
// cannot be painted on.
bool druckeBild(QPrinter& drucker, const Bild& bild);

// For the clipboard: the picture as image (at `pixelverhaeltnis`) and as SVG.
QMimeData* zwischenablagedaten(const Bild& bild, double pixelverhaeltnis);

} // namespace signalwerk
