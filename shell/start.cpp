#include "start.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

#include "Desktop.h"
#include "Picture.h"

namespace tavelin {

Thello::Thello() {
    setObjectName(QStringLiteral("hello"));
    // A frameless window with a one pixel blank margin around its client area.
    setUpFixedWindow(this, QString(), QSize(431, 315), BorderIcons::None);
    auto* client = new QWidget(this);
    client->setGeometry(1, 1, 429, 313);

    auto* image = new QLabel(client);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(0, 0, 429, 266);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setPixmap(renderPicture(QStringLiteral("start.svg"), QSize(435, 265), devicePixelRatioF()));

    auto* group = new QGroupBox(QStringLiteral("Загрузка основных форм"), client);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(5, 270, 420, 41);

    ProgressBar1 = new QProgressBar(client);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(17, 286, 397, 16);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    centreWindow(this, CentreOn::Desktop);
}

void Thello::step(int by) {
    ProgressBar1->setValue(ProgressBar1->value() + by);
    ProgressBar1->repaint();
}

}  // namespace tavelin
