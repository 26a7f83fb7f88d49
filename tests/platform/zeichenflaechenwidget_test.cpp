#include "platform/zeichnen/zeichenflaechenwidget.h"

#include <QImage>

#include <gtest/gtest.h>

namespace signalwerk {
namespace {

const QColor WEISS(255, 255, 255);
const QColor BLAU(0, 0, 255);
const QColor GRAU(192, 192, 192);

class Testbild : public ZeichenflaechenWidget {
public:
    int aufrufe = 0;
    Abbildungsmodus vorgefunden = Abbildungsmodus::Isotrop;

protected:
    void zeichne(Zeichenflaeche& f) override {
        ++aufrufe;
        vorgefunden = f.abbildungsmodus();
        // A line across the middle row, whatever the size.
        const QSize c = f.clientgroesse();
        f.waehleStift({BLAU, 1});
        f.linie({0, c.height() / 2}, {c.width(), c.height() / 2});
    }
};

TEST(Widget, ZeichnetNurWennDasBildVeraltetIst) {
    Testbild w;
    w.resize(200, 100);
    w.flaeche().setzeAufzeichnung(true);
    w.bildAktualisieren();
    EXPECT_EQ(w.aufrufe, 1);
    EXPECT_EQ(w.flaeche().clientgroesse(), QSize(200, 100));
    EXPECT_EQ(w.flaeche().aufzeichnung().size(), 1u);
    EXPECT_EQ(w.flaeche().clientpixel({100, 50}), BLAU);

    // Direct drawing between paints lands in the image and is shown by the
    // next paint without renewing it.
    Zeichenflaeche& direkt = w.direkteFlaeche();
    EXPECT_EQ(direkt.abbildungsmodus(), Abbildungsmodus::Text) << "a fresh surface";
    direkt.setzePixel(10, 10, GRAU);
    const QImage gezeigt = w.grab().toImage();
    EXPECT_EQ(w.aufrufe, 1);
    EXPECT_EQ(gezeigt.pixelColor(10, 10), GRAU);
    EXPECT_EQ(gezeigt.pixelColor(100, 50), BLAU);

    // Invalidating renews on the surface reset to its fresh state.
    w.flaeche().setzeAbbildungsmodus(Abbildungsmodus::Isotrop);
    w.neuZeichnen();
    EXPECT_TRUE(w.bildVeraltet());
    w.bildAktualisieren();
    EXPECT_EQ(w.aufrufe, 2);
    EXPECT_EQ(w.vorgefunden, Abbildungsmodus::Text);
    EXPECT_EQ(w.flaeche().clientpixel({10, 10}), WEISS) << "the direct drawing is gone";

    // A new size brings a new image and a new picture.
    w.resize(300, 150);
    w.bildAktualisieren();
    EXPECT_EQ(w.aufrufe, 3);
    EXPECT_EQ(w.flaeche().bild().size(), QSize(300, 150));
    EXPECT_EQ(w.flaeche().clientpixel({150, 75}), BLAU);
    EXPECT_EQ(w.flaeche().aufzeichnung().size(), 4u) << "three pictures and the direct pixel: the record survives renewals";
}

} // namespace
} // namespace signalwerk
