/*
 * Turns an exception into a modal message box: the title comes from the program's path, the text
 * from what(), read as UTF-8.
 */
#include "ErrorDisplay.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace tavelin {

QString applicationTitle(const QString& programPath) {
    QString name = QFileInfo(programPath).fileName();
    // Without a dot indexOf() gives -1, and left() then keeps the whole name.
    name = name.left(name.indexOf(QLatin1Char('.')));
    if (name.isEmpty()) return name;
    return name.left(1) + name.mid(1).toLower();
}

QString displayedMessage(const QString& message) {
    // A closing ")" sorts before "." and gets none; an empty text has no back() to read.
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

void showError(const std::exception& error) {
    const QString title = applicationTitle(QCoreApplication::applicationFilePath());
    QMessageBox box(QMessageBox::Critical, title, displayedMessage(QString::fromUtf8(error.what())),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorDisplay"));
    box.exec();
}

}  // namespace tavelin
