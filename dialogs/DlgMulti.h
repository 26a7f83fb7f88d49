// The dialog "Multimedia Einstellungen" (menu "V&ideos" / "&Einstellungen"):
// which program plays the video clips and in which folder they lie. "OK"
// puts both into use at once and keeps them in "Qor.ini" for the next start.
//
// "Qor.ini" lives in the user's configuration folder
// ($XDG_CONFIG_HOME/Signalwerk, normally ~/.config/Signalwerk). A lecturer
// can prepare one for every user in a system configuration folder
// ($XDG_CONFIG_DIRS, normally /etc/xdg/Signalwerk); a user's own file, once
// written, comes first.
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

namespace signalwerk {

// The paths as text; a byte of "Qor.ini" that is not UTF-8 is held as the
// lone surrogate U+DC00 + byte, so that writing gives the bytes read.
struct Multimediaeinstellungen {
    QString playerPfad; // the program that plays a clip
    QString medienPfad; // the folder of the clip files

    friend bool operator==(const Multimediaeinstellungen&, const Multimediaeinstellungen&) = default;
};

// The "Qor.ini" the program reads: the user's own, else the first of the
// system folders; empty when there is none.
QString qorIniLesepfad();
// Where "OK" writes "Qor.ini": in the user's configuration folder.
QString qorIniSchreibpfad();

// The paths from "Qor.ini"; without a file, or for a field the file does
// not hold, those of `vorgabe`.
Multimediaeinstellungen leseQorIni(const Multimediaeinstellungen& vorgabe);
// Writes "Qor.ini" completely or not at all (the folder is created if
// need be). False if it cannot be written or a path does not fit.
bool schreibeQorIni(const Multimediaeinstellungen& pfade);

// True if the path fits its field in "Qor.ini" (at most 255 bytes).
bool passtInQorIni(const QString& pfad);

class CDlgMulti : public QDialog {
    Q_OBJECT
public:
    static constexpr int OK_KNOPF = 1;
    static constexpr int ABBRECHEN = 2;
    static constexpr int PLAYER = 1050;
    static constexpr int MEDIEN = 1054;
    static constexpr int HILFE = 1061;
    static constexpr int SUCHEN = 1062;

    // Edits `pfade`, which the caller keeps; ".." starts its search in
    // `startVerzeichnis`.
    CDlgMulti(Multimediaeinstellungen& pfade, QString startVerzeichnis, QWidget* eltern = nullptr);

    template <class T>
    T* element(int id) const {
        return findChild<T*>(QString::number(id));
    }

    // "OK": a path too long for "Qor.ini" is refused with a message; the
    // paths are put into use, then written to "Qor.ini"; if that fails the
    // message "Fehler beim Speichern der Datei" comes and the dialog stays
    // open.
    void accept() override;

protected:
    // Each opening shows the paths in use.
    void showEvent(QShowEvent* ereignis) override;

private:
    void suchePlayer();
    void zeigeFelder();

    Multimediaeinstellungen& pfade_;
    Multimediaeinstellungen kopie_;
    QString startVerzeichnis_;
    QLineEdit* player_;
    QLineEdit* medien_;
};

} // namespace signalwerk
