#include <QTest>

#include "scripted_dialogs.h"
#include "ui/frm_main.h"

class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheProductView() {
        brisa::frmMain window;
        QVERIFY(window.isProductViewShown());
    }
};

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
