#include "platform/hilfe/hilfefenster.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QHeaderView>
#include <QTreeView>
#include <QToolTip>
#include <QToolBar>
#include <QTranslator>
#include <QVBoxLayout>

#include <QtHelp/QHelpContentModel>
#include <QtHelp/QHelpContentWidget>
#include <QtHelp/QHelpIndexModel>
#include <QtHelp/QHelpEngine>
#include <QtHelp/QHelpIndexWidget>
#include <QtHelp/QHelpSearchEngine>
#include <QtHelp/QHelpSearchQueryWidget>

#include "platform/betreibertexte.h"
#include "platform/hilfe/hilfedateien.h"
#include "platform/hilfe/volltextsuche.h"

namespace signalwerk {

namespace {

// Qt's help widgets (search field, result list) in German.
void deutscheHilfetexte() {
    static bool geladen = false;
    if (geladen || QCoreApplication::instance() == nullptr) {
        return;
    }
    geladen = true;
    auto* texte = new QTranslator(QCoreApplication::instance());
    if (texte->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qt_help"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(texte);
    } else {
        delete texte;
    }
}

QString html(const QString& text) { return text.toHtmlEscaped(); }

QPointer<Hilfefenster>& fenster() {
    static QPointer<Hilfefenster> f;
    return f;
}

} // namespace

// The page view: reads the pages out of the help collection.
class Hilfeseite : public QTextBrowser {
public:
    // QTextBrowser would hand relative links of a page that is no local
    // file to the desktop; the links are followed here instead.
    Hilfeseite(QHelpEngine* engine, QWidget* eltern)
        : QTextBrowser(eltern), engine_(engine), grundschrift_(document()->defaultFont()) {
        setOpenLinks(false);
        // once the reader scrolls, a new size keeps the place he chose
        connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { anker_.clear(); });
    }

    // Also the resources of a copy of the page (for printing), which asks
    // for them by their names in the page, relative to it.
    QVariant loadResource(int typ, const QUrl& name) override {
        const QUrl adresse = source().resolved(name);
        if (engine_ != nullptr && adresse.scheme() == QLatin1String("qthelp")) {
            // The pages carry the site texts as placeholders.
            const QByteArray daten = engine_->fileData(adresse);
            return adresse.path().endsWith(QLatin1String(".html")) ? mitBetreibertexten(daten) : daten;
        }
        return QTextBrowser::loadResource(typ, name);
    }

protected:
    // A section near the end of a page can only come to the top when the
    // page can scroll that far: the page gets room below its end, one
    // page area high, and then goes to its anchor again.
    void doSetSource(const QUrl& adresse, QTextDocument::ResourceType typ) override {
        QTextBrowser::doSetSource(adresse, typ);
        vergroessere();
        // The new sizes of text and figures reach only part of the layout of
        // a page just loaded: the blocks after them keep their old places,
        // and an anchor there is missed. The whole page is laid out again.
        document()->markContentsDirty(0, document()->characterCount());
        raumUnterDemEnde();
        anker_ = adresse.fragment();
        zumAnker();
    }

    // The window may get its size only after the page is set (at its first
    // showing): the section goes to the top again.
    void resizeEvent(QResizeEvent* ereignis) override {
        QTextBrowser::resizeEvent(ereignis);
        raumUnterDemEnde();
        zumAnker();
    }

public:
    // The pages give their font sizes in points, which QTextBrowser's own
    // zoom leaves alone: every size of text and picture is scaled here.
    void setzeMassstab(double massstab) {
        massstab_ = massstab;
        if (!source().isEmpty()) {
            const int oben = verticalScrollBar()->value();
            const double anteil = verticalScrollBar()->maximum() > 0 ? double(oben) / verticalScrollBar()->maximum() : 0;
            reload();
            verticalScrollBar()->setValue(int(anteil * verticalScrollBar()->maximum()));
        }
    }

private:
    void vergroessere() {
        QTextDocument* d = document();
        QFont grund = grundschrift_;
        grund.setPointSizeF(grund.pointSizeF() * massstab_);
        d->setDefaultFont(grund);
        QTextCursor cursor(d);
        for (QTextBlock block = d->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment teil = it.fragment();
                QTextCharFormat format = teil.charFormat();
                if (format.isImageFormat()) {
                    QTextImageFormat bild = format.toImageFormat();
                    bild.setWidth(bild.width() * massstab_);
                    bild.setHeight(bild.height() * massstab_);
                    glatteBild(bild);
                    format = bild;
                } else if (massstab_ != 1.0 && format.hasProperty(QTextFormat::FontPointSize)) {
                    format.setFontPointSize(format.fontPointSize() * massstab_);
                } else {
                    continue;
                }
                cursor.setPosition(teil.position());
                cursor.setPosition(teil.position() + teil.length(), QTextCursor::KeepAnchor);
                cursor.setCharFormat(format);
            }
        }
    }

    // The page view scales a picture to its place without smoothing, which
    // breaks the thin lines of the figures (drawn with more pixels than
    // shown): each picture is handed to the page smoothed to the pixels of
    // its place, at every zoom.
    void glatteBild(const QTextImageFormat& bild) {
        if (engine_ == nullptr || bild.width() <= 0 || bild.height() <= 0) {
            return;
        }
        // the page looks its resources up by the address resolved against its own
        const QUrl adresse = document()->baseUrl().resolved(QUrl(bild.name()));
        QImage quelle = QImage::fromData(engine_->fileData(adresse));
        if (quelle.isNull()) {
            return;
        }
        const qreal dpr = devicePixelRatioF();
        QImage glatt = quelle.scaled(QSize(qRound(bild.width() * dpr), qRound(bild.height() * dpr)),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        glatt.setDevicePixelRatio(dpr);
        document()->addResource(QTextDocument::ImageResource, adresse, glatt);
    }

    void zumAnker() {
        if (!anker_.isEmpty()) {
            scrollToAnchor(anker_);
        }
    }

    void raumUnterDemEnde() {
        QTextFrame* wurzel = document()->rootFrame();
        QTextFrameFormat format = wurzel->frameFormat();
        const qreal raum = viewport()->height();
        if (format.bottomMargin() != raum) {
            format.setBottomMargin(raum);
            wurzel->setFrameFormat(format);
        }
    }

    QHelpEngine* engine_;
    QFont grundschrift_;
    double massstab_ = 1.0;
    QString anker_;
};

// The contents tree shows every entry's whole title as its tooltip, for
// titles wider than the tree.
class Volltitel : public QObject {
public:
    explicit Volltitel(QAbstractItemView* baum) : QObject(baum), baum_(baum) { baum->viewport()->installEventFilter(this); }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::ToolTip) {
            return QObject::eventFilter(objekt, ereignis);
        }
        auto* hilfe = static_cast<QHelpEvent*>(ereignis);
        const QModelIndex i = baum_->indexAt(hilfe->pos());
        if (i.isValid()) {
            QToolTip::showText(hilfe->globalPos(), i.data(Qt::DisplayRole).toString(), baum_->viewport());
        } else {
            QToolTip::hideText();
        }
        return true;
    }

private:
    QAbstractItemView* baum_;
};

Hilfefenster& Hilfefenster::instanz() {
    if (fenster().isNull()) {
        fenster() = new Hilfefenster(hilfesammlung());
        // It has no owner; it goes with the application, at once: its
        // full-text indexer runs in a thread of its own, which the engine
        // stops and waits for only when it is destroyed, and which must not
        // outlive the application.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, fenster().data(), hilfeBeenden);
    }
    return *fenster();
}

Hilfefenster* Hilfefenster::vorhanden() { return fenster().data(); }

void hilfeBeenden() { delete fenster().data(); }

Hilfefenster::Hilfefenster(const QString& sammlung) {
    deutscheHilfetexte();
    setWindowTitle(QStringLiteral("Signalwerk \u2013 Hilfe"));
    setAttribute(Qt::WA_QuitOnClose, false);

    engine_ = oeffneHilfe(sammlung, this, fehlendeSammlung_);

    seite_ = new Hilfeseite(engine_, this);
    reiter_ = new QTabWidget(this);
    auto* teiler = new QSplitter(this);
    teiler->addWidget(reiter_);
    teiler->addWidget(seite_);
    teiler->setStretchFactor(1, 3);
    // room for the contents' longest titles ("Versuch F3: Synchrondemodulation, ...")
    teiler->setSizes({360, 760});
    resize(1120, 760);
    setCentralWidget(teiler);

    auto* leiste = addToolBar(QStringLiteral("Navigation"));
    leiste->setMovable(false);
    QAction* zurueck = leiste->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Zurück"));
    QAction* vor = leiste->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Vorwärts"));
    zurueck->setEnabled(false);
    vor->setEnabled(false);
    connect(zurueck, &QAction::triggered, seite_, &QTextBrowser::backward);
    connect(vor, &QAction::triggered, seite_, &QTextBrowser::forward);
    connect(seite_, &QTextBrowser::backwardAvailable, zurueck, &QAction::setEnabled);
    connect(seite_, &QTextBrowser::forwardAvailable, vor, &QAction::setEnabled);
    richteLesebefehleEin(leiste);
    connect(seite_, &QTextBrowser::anchorClicked, this, &Hilfefenster::folgeVerweis);
    connect(seite_, &QTextBrowser::sourceChanged, this, [this] {
        meldung_.clear();
        gleicheInhaltAb();
    });

    auto* inhaltsseite = new QWidget(this);
    auto* indexseite = new QWidget(this);
    auto* suchseite = new QWidget(this);
    reiter_->addTab(inhaltsseite, QStringLiteral("Inhalt"));
    reiter_->addTab(indexseite, QStringLiteral("Index"));
    reiter_->addTab(suchseite, QStringLiteral("Suche"));

    auto* inhaltLayout = new QVBoxLayout(inhaltsseite);
    auto* indexLayout = new QVBoxLayout(indexseite);
    auto* suchLayout = new QVBoxLayout(suchseite);
    indexsuche_ = new QLineEdit(indexseite);
    indexsuche_->setPlaceholderText(QStringLiteral("Stichwort eingeben"));
    trefferliste_ = new QListWidget(indexseite);
    trefferliste_->setVisible(false);
    indexLayout->addWidget(new QLabel(QStringLiteral("Suchen nach:"), indexseite));
    indexLayout->addWidget(indexsuche_);
    trefferTitel_ = new QLabel(QStringLiteral("Gefundene Themen:"), indexseite);
    trefferTitel_->setVisible(false);
    connect(trefferliste_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* eintrag) { zeigeSeite(eintrag->data(Qt::UserRole).toUrl()); });
    connect(trefferliste_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* eintrag) { zeigeSeite(eintrag->data(Qt::UserRole).toUrl()); });

    if (engine_ == nullptr) {
        for (auto* layout : {inhaltLayout, suchLayout}) {
            layout->addWidget(new QLabel(QStringLiteral("Keine Hilfe vorhanden."), reiter_));
            layout->addStretch();
        }
        indexLayout->addStretch();
        return;
    }

    QHelpContentWidget* inhalt = engine_->contentWidget();
    inhaltLayout->addWidget(inhalt);
    new Volltitel(inhalt);
    connect(inhalt, &QHelpContentWidget::linkActivated, this, &Hilfefenster::zeigeSeite);
    // one click on a title opens its page, as in every help viewer
    connect(inhalt, &QTreeView::clicked, this, [this](const QModelIndex& i) {
        if (const QHelpContentItem* eintrag = engine_->contentModel()->contentItemAt(i)) {
            zeigeSeite(eintrag->url());
        }
    });
    // a title wider than the panel can be scrolled to (and is its tooltip)
    inhalt->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    inhalt->header()->setStretchLastSection(false);
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        gleicheInhaltAb();
        passeSeitenleisteAn();
    });

    QHelpIndexWidget* index = engine_->indexWidget();
    indexLayout->addWidget(index, 3);
    indexLayout->addWidget(trefferTitel_);
    indexLayout->addWidget(trefferliste_, 1);
    connect(indexsuche_, &QLineEdit::textEdited, this, [this](const QString& text) {
        zeigeTrefferliste(false);
        filtereIndex(text);
    });
    connect(indexsuche_, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link, const QString&) { zeigeSeite(link.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& links, const QString& stichwort) { zeigeTreffer(stichwort, links); });
    connect(engine_->indexModel(), &QHelpIndexModel::indexCreated, this, [this] {
        if (!offenerIndexfilter_.isNull()) {
            filtereIndex(offenerIndexfilter_);
        }
        passeSeitenleisteAn();
    });

    richteSucheEin(*suchLayout);
}

// Qt's search field, with the hits listed here: the list shows the pages
// as the window does. A search asked for while the index is still being
// built runs again when it is done.
void Hilfefenster::richteSucheEin(QVBoxLayout& layout) {
    QHelpSearchEngine* suchmaschine = engine_->searchEngine();
    suchtreffer_ = new Suchtreffer(*engine_, reiter_->widget(SUCHE));
    layout.addWidget(suchmaschine->queryWidget());
    layout.addWidget(suchtreffer_, 1);
    connect(suchmaschine->queryWidget(), &QHelpSearchQueryWidget::search, this,
            [this, suchmaschine] { sucheVolltext(suchmaschine->queryWidget()->searchInput()); });
    connect(suchmaschine, &QHelpSearchEngine::searchingFinished, this, [this, suchmaschine](int anzahl) {
        QList<QUrl> seiten;
        for (const QHelpSearchResult& treffer : suchmaschine->searchResults(0, anzahl)) {
            seiten << treffer.url();
        }
        suchtreffer_->zeige(gesucht_, seiten);
        emit suchergebnisseGezeigt();
    });
    connect(suchmaschine, &QHelpSearchEngine::indexingFinished, this, [this] {
        if (!gesucht_.isNull()) {
            sucheVolltext(gesucht_);
        }
    });
    connect(suchtreffer_, &Suchtreffer::seiteGewaehlt, this, &Hilfefenster::zeigeSeite);
    suchmaschine->scheduleIndexDocumentation();
}

void Hilfefenster::sucheVolltext(const QString& eingabe) {
    if (engine_ == nullptr) {
        return;
    }
    gesucht_ = eingabe;
    reiter_->setCurrentIndex(SUCHE);
    QHelpSearchEngine* suchmaschine = engine_->searchEngine();
    if (suchmaschine->queryWidget()->searchInput() != eingabe) {
        suchmaschine->queryWidget()->setSearchInput(eingabe);
    }
    const QString anfrage = volltextanfrage(eingabe);
    if (anfrage.isEmpty()) {
        // nothing to look for: the engine would answer with an error
        suchtreffer_->zeige(eingabe, {});
        emit suchergebnisseGezeigt();
        return;
    }
    suchmaschine->search(anfrage);
}

Hilfefenster::~Hilfefenster() = default;

void Hilfefenster::zeige(const Hilfeanfrage& anfrage) {
    if (engine_ == nullptr) {
        zeigeMeldung(fehlendeSammlung_);
        return;
    }
    const Hilfeziel ziel = suche(*engine_, anfrage);
    const bool stichwort = anfrage.einstieg == Hilfeeinstieg::Schluesselwort;
    if (!ziel.treffer.isEmpty()) {
        zeigeTreffer(anfrage.schluesselwort, ziel.treffer);
        return;
    }
    if (stichwort) {
        // The index stands at the text also when it led to one page.
        reiter_->setCurrentIndex(INDEX);
        indexsuche_->setText(anfrage.schluesselwort);
        filtereIndex(anfrage.schluesselwort);
        zeigeTrefferliste(false);
    } else {
        // A new look at the whole help: the index unfiltered again.
        reiter_->setCurrentIndex(INHALT);
        indexsuche_->clear();
        zeigeTrefferliste(false);
        filtereIndex(QString());
    }
    if (ziel.seite.isValid()) {
        zeigeSeite(ziel.seite);
    } else {
        zeigeMeldung(ziel.meldung);
    }
}

void Hilfefenster::zeigeSeite(const QUrl& seite) {
    meldung_.clear();
    seite_->setSource(seite);
    meldung_.clear();
    gleicheInhaltAb();
}

void Hilfefenster::folgeVerweis(const QUrl& verweis) {
    const QUrl ziel = seite_->source().resolved(verweis);
    if (ziel.scheme() == QLatin1String("qthelp")) {
        zeigeSeite(ziel);
    } else {
        QDesktopServices::openUrl(ziel);
    }
}

void Hilfefenster::zeigeMeldung(const QString& text) {
    seite_->setHtml(QStringLiteral("<html><body style=\"font-family: 'Liberation Sans', sans-serif; font-size: 11pt;\">"
                                   "<h2 style=\"color: #0b3c78;\">Hilfe</h2><p>%1</p></body></html>")
                        .arg(html(text)));
    meldung_ = text;
}

void Hilfefenster::zeigeTreffer(const QString& stichwort, const QList<QHelpLink>& treffer) {
    reiter_->setCurrentIndex(INDEX);
    indexsuche_->setText(stichwort);
    filtereIndex(stichwort);
    trefferliste_->clear();
    for (const QHelpLink& link : treffer) {
        auto* eintrag = new QListWidgetItem(link.title, trefferliste_);
        eintrag->setData(Qt::UserRole, link.url);
    }
    zeigeTrefferliste(true);
    zeigeMeldung(QStringLiteral("Zum Stichwort \u201e%1\u201c gibt es %2 Themen. Bitte wählen Sie links unter "
                                "\u201eGefundene Themen\u201c eines aus.")
                     .arg(stichwort)
                     .arg(treffer.size()));
}

// The list of topics is shown only for a keyword with several.
void Hilfefenster::zeigeTrefferliste(bool sichtbar) {
    trefferliste_->setVisible(sichtbar);
    trefferTitel_->setVisible(sichtbar);
}

void Hilfefenster::filtereIndex(const QString& text) {
    offenerIndexfilter_ = text;
    if (engine_ != nullptr && !engine_->indexModel()->isCreatingIndex()) {
        engine_->indexWidget()->filterIndices(text);
    }
}

void Hilfefenster::gleicheInhaltAb() {
    if (engine_ == nullptr || engine_->contentModel()->isCreatingContents()) {
        return;
    }
    QHelpContentWidget* inhalt = engine_->contentWidget();
    QUrl ohneAnker = seite_->source();
    ohneAnker.setFragment({});
    const QModelIndex i = inhalt->indexOf(ohneAnker);
    if (i.isValid()) {
        inhalt->setCurrentIndex(i);
        inhalt->expand(i);
        inhalt->scrollTo(i);
    }
}

// The side panel as wide as the longest title of the contents (every
// level open) and the longest keyword, up to half the window.
void Hilfefenster::passeSeitenleisteAn() {
    if (engine_ == nullptr || engine_->contentModel()->isCreatingContents() ||
        engine_->indexModel()->isCreatingIndex()) {
        return;
    }
    QHelpContentWidget* inhalt = engine_->contentWidget();
    inhalt->expandAll();
    // the tree's own measure (with the indentation of every level), public
    // only as an item view's
    const int titel = static_cast<QAbstractItemView*>(inhalt)->sizeHintForColumn(0);
    inhalt->collapseAll();
    gleicheInhaltAb();
    const int stichwort = engine_->indexWidget()->sizeHintForColumn(0);
    // around the list: its frame, the margins of the tab page and the frame
    // of the tabs, a vertical scroll bar
    const QMargins seitenrand = reiter_->widget(INHALT)->layout()->contentsMargins();
    const int rand = 2 * inhalt->frameWidth() + seitenrand.left() + seitenrand.right() +
                     2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    auto* teiler = static_cast<QSplitter*>(centralWidget());
    const QList<int> jetzt = teiler->sizes();
    const int gesamt = jetzt.value(0) + jetzt.value(1);
    const int breite = std::min(std::max({titel, stichwort}) + rand, gesamt / 2);
    if (breite > jetzt.value(0)) {
        teiler->setSizes({breite, gesamt - breite});
    }
}

QUrl Hilfefenster::seite() const { return meldung_.isEmpty() ? seite_->source() : QUrl(); }

int Hilfefenster::reiter() const { return reiter_->currentIndex(); }

QString Hilfefenster::indexfilter() const { return indexsuche_->text(); }

QStringList Hilfefenster::treffer() const {
    QStringList titel;
    if (trefferliste_->isHidden()) {
        return titel;
    }
    for (int i = 0; i < trefferliste_->count(); ++i) {
        titel << trefferliste_->item(i)->text();
    }
    return titel;
}

void Hilfefenster::richteLesebefehleEin(QToolBar* leiste) {
    leiste->addSeparator();
    QAction* drucken = leiste->addAction(QStringLiteral("Drucken..."));
    drucken->setShortcut(QKeySequence::Print);
    drucken->setToolTip(QStringLiteral("Druckt die angezeigte Seite (Strg+P)"));
    connect(drucken, &QAction::triggered, this, [this] {
        QPrinter drucker;
        seiteDrucken(drucker, [](QDialog& d) { d.exec(); });
    });
    QAction* groesser = leiste->addAction(QStringLiteral("Größer"));
    groesser->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    groesser->setToolTip(QStringLiteral("Schrift vergrößern (Strg++)"));
    connect(groesser, &QAction::triggered, this, [this] { zoome(1); });
    QAction* kleiner = leiste->addAction(QStringLiteral("Kleiner"));
    kleiner->setShortcut(QKeySequence::ZoomOut);
    kleiner->setToolTip(QStringLiteral("Schrift verkleinern (Strg+-)"));
    connect(kleiner, &QAction::triggered, this, [this] { zoome(-1); });
    auto* normal = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this);
    connect(normal, &QShortcut::activated, this, [this] { zoome(-zoomstufe_); });
    QList<QKeySequence> schliessTasten{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const QKeySequence& taste : QKeySequence::keyBindings(QKeySequence::Close)) {
        if (!schliessTasten.contains(taste)) {
            schliessTasten << taste;
        }
    }
    for (const QKeySequence& taste : schliessTasten) {
        auto* schliessen = new QShortcut(taste, this);
        connect(schliessen, &QShortcut::activated, this, &QWidget::close);
    }
}

void Hilfefenster::seiteDrucken(QPrinter& drucker, const Modalausfuehrung& ausfuehren) {
    QPrintDialog dialog(&drucker, this);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    ausfuehren(dialog);
    if (dialog.result() == QDialog::Accepted) {
        druckfassung()->print(&drucker);
    }
}

// The page as it is, without the room below its end. The copy reads its
// figures through the page view: a document asks its parent for the
// resources it does not hold, and a copy holds none that were loaded.
std::unique_ptr<QTextDocument> Hilfefenster::druckfassung() const {
    std::unique_ptr<QTextDocument> kopie(seite_->document()->clone(seite_));
    QTextFrameFormat format = kopie->rootFrame()->frameFormat();
    format.setBottomMargin(0);
    kopie->rootFrame()->setFrameFormat(format);
    return kopie;
}

void Hilfefenster::zoome(int stufen) {
    // steps of a tenth, from half to twice the size
    zoomstufe_ = std::clamp(zoomstufe_ + stufen, -5, 10);
    seite_->setzeMassstab(1.0 + 0.1 * zoomstufe_);
}

QString Hilfefenster::obersteZeile() const { return seite_->cursorForPosition(QPoint(4, 4)).block().text(); }

} // namespace signalwerk
