#include "start.h"

#include <QEvent>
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
    ProgressBar1->installEventFilter(this);
    centreWindow(this, CentreOn::Desktop);
}

void Thello::step(int by) {
    barPainted_ = false;
    ProgressBar1->setValue(ProgressBar1->value() + by);
    // The bar paints itself at once when a step moves it visibly; it is only
    // painted here when it did not, so that each step costs one paint.
    if (!barPainted_) ProgressBar1->repaint();
}

bool Thello::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ProgressBar1 && event->type() == QEvent::Paint) barPainted_ = true;
    return false;
}

}  // namespace tavelin
