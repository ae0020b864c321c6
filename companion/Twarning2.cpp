#include "Twarning2.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include "Authors.h"

namespace tavelin {
namespace {

// Placeholders until the authors name the holder and their organisation.
constexpr char copyrightLine[] = "© Авторы программы Tavelin";
constexpr char organisation[] = "Клуб исторической реконструкции «Пример»";

QStringList noticeLines() {
    return {
        QStringLiteral("Внимание:"),
        QStringLiteral("   -  Все размеры даны в см"),
        QStringLiteral("   -  Все размеры даны с учетом запаса +1,5 - 2 см"),
        QStringLiteral("   -  Более качественные фотографии вещей смотрите на сайте."),
        QString(),
        QStringLiteral("В связи с тем, что программа развивается то по "),
        QStringLiteral("обнаружении ошибок просьба сообщать мне по адресам:"),
        QString(),
        QString::fromLatin1(authorsMailAddress),
        QString(24, QLatin1Char(' ')),
        QString::fromLatin1(authorsWebAddress),
        QString(),
        QString::fromUtf8(copyrightLine),
        QString::fromUtf8(organisation),
    };
}

}  // namespace

Twarning2::Twarning2()
    : CompanionWindow(QStringLiteral("Twarning2"), QStringLiteral("ВНИМАНИЕ"), {362, 247},
                      CentreOn::Screen, colourOf(Background::Grey)) {
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 8, 345, 201);
    Memo1->setPlainText(noticeLines().join(QLatin1Char('\n')));
    Memo1->setReadOnly(true);
    // The notice fits its box; like the memo it stands for, it shows no scroll bars.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(136, 216, 91, 25);
    Button1->setFont(windowFont(11, true));
    // The notice opens on its button, and Enter closes it as Space does.
    Button1->setAutoDefault(true);
    Button1->setFocus();
    connect(Button1, &QPushButton::clicked, this, &Twarning2::Button1Click);
}

void Twarning2::Button1Click() { close(); }

}  // namespace tavelin
