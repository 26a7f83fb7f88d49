// One QApplication for all tests of a test program that needs Qt's widgets,
// on the offscreen platform unless the caller chose another.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "platform/hilfe/hilfe.h"

namespace {

class Qtanwendung : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "signalwerk_test";
        static char* argv[] = {name, nullptr};
        anwendung_ = std::make_unique<QApplication>(argc, argv);
        // Each test program starts with an empty user configuration of its
        // own (the files used last, say), never the user's.
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, konfiguration_.path());
        }
    }
    void TearDown() override {
        // The help window goes before the application, as it does when the
        // program quits.
        signalwerk::hilfeBeenden();
        anwendung_.reset();
    }

private:
    QTemporaryDir konfiguration_;
    std::unique_ptr<QApplication> anwendung_;
};

[[maybe_unused]] const auto* const umgebung = ::testing::AddGlobalTestEnvironment(new Qtanwendung);

} // namespace
