#pragma once

#include <QDir>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "DialogWatcher.h"
#include "PersonStore.h"
#include "Startup.h"
#include "StoreFixture.h"
#include "Unit1.h"
#include "start.h"

namespace tavelin::testing {

// The program's windows made by the real start-up over a store in a
// temporary working directory, fresh for every test; a message box the test
// did not expect fails it.
class RunningProgram : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<DialogWatcher> dialogs_;
    std::unique_ptr<Thello> splash_;
    ProgramWindows windows_;

    void start(const std::vector<PersonRecord>& persons) {
        makeStore(dir_->filePath(QStringLiteral("spisok.mdb")), persons);
        splash_ = std::make_unique<Thello>();
        splash_->ProgressBar1->setMaximum(130);
        windows_ = createWindows(*splash_);
        windows_.main->show();
    }

    TForm1& main() { return *windows_.main; }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        previousDir_ = QDir::currentPath();
        QDir::setCurrent(dir_->path());
        dialogs_ = std::make_unique<DialogWatcher>();
    }
    void cleanup() {
        windows_.others.clear();
        windows_.main.reset();
        splash_.reset();
        QDir::setCurrent(previousDir_);
        QVERIFY2(dialogs_->dialogs().empty(),
                 qPrintable(QStringLiteral("unexpected message box: ") + dialogs_->summary()));
        dialogs_.reset();
        dir_.reset();
    }

private:
    QString previousDir_;
};

}  // namespace tavelin::testing
