// The application: start-up of the program and its one main window.
#pragma once

#include <QApplication>
#include <memory>

namespace signalwerk {

class CMainFrame;

class COruApp {
public:
    COruApp(int& argc, char** argv);
    ~COruApp();

    // The start-up and then the event loop; the exit code.
    int ausfuehren();

    CMainFrame& rahmen() { return *rahmen_; }

private:
    QApplication anwendung_;
    QByteArray startdatei_;
    std::unique_ptr<CMainFrame> rahmen_;
};

// The text of the start-up guide "Kurzanleitung QOR".
QString kurzanleitung();

// The settings file named on the command line ("signalwerk DATEI.qor", also
// how the desktop opens a .qor file): the first argument after the
// program's name once Qt has taken its own, byte for byte; empty without
// one. Not from QApplication::arguments(): their QStrings lose every byte
// of a name that is not in the locale's character set.
QByteArray startdatei(int argc, const char* const* argv);

// Start-up once the application object exists: the German interface, the
// main frame maximised and titled, the windows refreshed, the start-up
// guide; then `datei`, if one is given, is loaded as "&Laden" loads it, as
// a step to undo.
std::unique_ptr<CMainFrame> starteRahmen(QApplication& anwendung, const QByteArray& datei = {});

} // namespace signalwerk
