// brisa-screenshots FOLDER
// Renders the main window in each of its four views, and the About box, to
// PNG files in FOLDER. Runs without a display (offscreen) unless a platform
// is chosen with QT_QPA_PLATFORM.
#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>

#include "ui/application.h"
#include "ui/frm_about.h"
#include "ui/frm_main.h"

namespace {

// Pending events are processed first, so the last view switch has been laid out and painted before
// the grab. The path is printed on success; on failure the error goes to stderr.
bool save(QWidget& widget, const QDir& folder, const QString& name) {
    QApplication::processEvents();
    const QString path = folder.filePath(name);
    if (!widget.grab().save(path, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Set before the application object exists, because that is when the platform plugin is
    // chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // QApplication has already removed the options it recognises from argc and argv, so only the
    // folder should remain.
    if (argc != 2) {
        std::fprintf(stderr, "usage: brisa-screenshots FOLDER\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "could not create %s\n", argv[1]);
        return 1;
    }

    brisa::prepareApplication(application);
    brisa::frmMain window;
    window.show();
    // The call comes before "&& ok", so every picture is still attempted after an earlier one
    // fails.
    bool ok = save(window, folder, QStringLiteral("product-view.png"));
    window.lblCookingMode_LinkClicked();
    ok = save(window, folder, QStringLiteral("multi-set-point-view.png")) && ok;
    window.linkLabel3_LinkClicked();
    window.lblMenuGroups_LinkClicked();
    ok = save(window, folder, QStringLiteral("groups-view.png")) && ok;
    window.linkLabel1_LinkClicked();
    ok = save(window, folder, QStringLiteral("lanes-view.png")) && ok;

    brisa::frmAbout about(&window);
    about.show();
    ok = save(about, folder, QStringLiteral("about-box.png")) && ok;
    // Exits with 1 if any picture could not be written.
    return ok ? 0 : 1;
}
