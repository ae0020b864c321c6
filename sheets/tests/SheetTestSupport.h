#pragma once

#include <QApplication>
#include <QByteArray>
#include <QStringList>
#include <QTest>

#include "Desktop.h"
#include "MeasurementSet.h"

// Runs a sheet test with a Russian locale, so that the decimal separator is a comma.
#define TAVELIN_SHEET_TEST_MAIN(TestClass)      \
    int main(int argc, char** argv) {           \
        qputenv("LC_ALL", "ru_RU.UTF-8");       \
        QApplication app(argc, argv);           \
        tavelin::installFontSubstitutions();    \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }

namespace tavelin {

// "M=56 E=70 J=" gives the measurement set with those box texts; letters not
// named stay empty like empty boxes.
inline MeasurementValues person(const QString& boxes) {
    MeasurementValues values;
    for (const QString& box : boxes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype equals = box.indexOf(QLatin1Char('='));
        values.set(box.at(0).toLatin1(), box.mid(equals + 1).toStdString());
    }
    return values;
}

}  // namespace tavelin
