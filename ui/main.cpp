// Brisa Plattor: the menu file editor. Command-line arguments are ignored.
#include <QApplication>
#include <QIcon>

#include "resources/default_images.h"
#include "ui/frm_main.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setWindowIcon(QIcon(QLatin1String(brisa::kAppIconResource)));

    brisa::frmMain window;
    window.show();
    application.exec();
    return 0;
}
