// A translator for one context that marks what it translates: "<text>".
// A test installs it to see which screen texts went through the
// translation and which were shown as they are.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTranslator>

namespace signalwerk {

class Markierer : public QTranslator {
public:
    explicit Markierer(const char* kontext) : kontext_(kontext) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* kontext, const char* text, const char*, int) const override {
        return kontext_ == kontext ? QStringLiteral("<") + QString::fromUtf8(text) + QStringLiteral(">") : QString();
    }

private:
    QByteArray kontext_;
};

} // namespace signalwerk
