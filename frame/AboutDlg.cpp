/*
 * Builds the about dialog: the program icon on the left, a column of four labels, and an OK button
 * on the right. The labels are the version, two maker lines from the site texts and the licence.
 * The layout fixes the dialog to its content size. The icon pixmap is set in the constructor and
 * again each time the dialog is shown, when the screen's pixel ratio is known. OK accepts the
 * dialog; it is the default button and holds the focus, so Enter closes it.
 */
#include "frame/AboutDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/betreibertexte.h"
#include "resources/symbole.h"

namespace signalwerk {
namespace {

constexpr int SYMBOLGROESSE = 32;

void setzeSteuerId(QWidget* steuerelement, int id) {
    steuerelement->setObjectName(QString::number(id));
    steuerelement->setProperty("steuerId", id);
}

} // namespace

QString versionstext() { return QStringLiteral("Signalwerk Version ") + programmversion(); }

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent), symbol_(new QLabel(this)), ok_(new QPushButton(QStringLiteral("OK"), this)) {
    setWindowTitle(QStringLiteral("Info über Signalwerk"));
    setWindowIcon(programmsymbol());

    symbol_->setObjectName(QStringLiteral("programmsymbol"));
    symbol_->setFixedSize(SYMBOLGROESSE, SYMBOLGROESSE);
    setzeSymbol();

    auto* texte = new QVBoxLayout;
    texte->setSpacing(6);
    auto zeile = [this, texte](const QString& text, const char* name) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        texte->addWidget(l);
    };
    zeile(versionstext(), "version");
    zeile(betreibertext(Betreiberfeld::Hersteller1), "hersteller1");
    zeile(betreibertext(Betreiberfeld::Hersteller2), "hersteller2");
    zeile(QString::fromUtf8(LIZENZTEXT), "lizenz");
    texte->addStretch();

    setzeSteuerId(ok_, ID_OK);
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(ok_);
    knoepfe->addStretch();

    auto* zeilen = new QHBoxLayout(this);
    zeilen->setSpacing(16);
    zeilen->addWidget(symbol_, 0, Qt::AlignTop);
    zeilen->addLayout(texte, 1);
    zeilen->addLayout(knoepfe);
    // The dialog takes its size hint and cannot be resized.
    zeilen->setSizeConstraint(QLayout::SetFixedSize);

    ok_->setFocus();
}

void CAboutDlg::showEvent(QShowEvent* ereignis) {
    // only now the screen, and with it the pixel ratio, is known
    setzeSymbol();
    QDialog::showEvent(ereignis);
}

void CAboutDlg::setzeSymbol() {
    // The pixmap is asked for at 32×32 logical pixels for the widget's device pixel ratio, so a
    // high-density screen gets a sharper icon rather than a scaled-up one.
    symbol_->setPixmap(programmsymbol().pixmap(QSize(SYMBOLGROESSE, SYMBOLGROESSE), devicePixelRatioF()));
}

} // namespace signalwerk
