#include "ui/dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>

#include "ui/messages.h"

namespace brisa {

QString toQtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList choices;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        choices << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return choices.join(QStringLiteral(";;"));
}

namespace {

class QtProgress : public Progress {
public:
    QtProgress(QWidget* parent, const QString& text, int total)
        : dialog_(text, QStringLiteral("Cancel"), 0, total, parent) {
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(0);
        dialog_.setAutoClose(false);
        dialog_.setValue(0);
    }
    // setValue on a modal progress dialog lets its Cancel button be clicked.
    bool advance(int done) override {
        dialog_.setValue(done);
        return !dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
};

}  // namespace

int QtDialogs::exec(QDialog& dialog) { return dialog.exec(); }

std::unique_ptr<Progress> QtDialogs::progress(QWidget* parent, const QString& text, int total) {
    return std::make_unique<QtProgress>(parent != nullptr ? parent : parent_, text, total);
}

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& text, const QString& caption,
                                            QMessageBox::Icon icon, QMessageBox::StandardButtons buttons) {
    // Left empty, the title would be the executable's file name.
    const QString title = caption.isEmpty() ? QString::fromUtf8(kProgramName) : caption;
    return std::make_unique<QMessageBox>(icon, title, text, buttons, parent);
}

std::unique_ptr<QFileDialog> makeSaveFileDialog(QWidget* parent, const QString& filter, const QString& suggested) {
    auto dialog = std::make_unique<QFileDialog>(parent, QString(), QString(), toQtFileFilter(filter));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // A name typed without extension gets the filter's, so "menu" is saved
    // as "menu.cbr" on every platform, not only where the native dialog adds it.
    const QString pattern = filter.section(QLatin1Char('|'), 1, 1).section(QLatin1Char(';'), 0, 0);
    if (pattern.startsWith(QStringLiteral("*."))) {
        dialog->setDefaultSuffix(pattern.mid(2));
    }
    if (!suggested.isEmpty()) {
        const QFileInfo file(suggested);
        dialog->setDirectory(file.absolutePath());
        dialog->selectFile(file.fileName());
    }
    return dialog;
}

QMessageBox::StandardButton QtDialogs::message(const QString& text, const QString& caption, QMessageBox::Icon icon,
                                               QMessageBox::StandardButtons buttons) {
    return static_cast<QMessageBox::StandardButton>(makeMessageBox(parent_, text, caption, icon, buttons)->exec());
}

QString QtDialogs::openFileName(const QString& filter) {
    return QFileDialog::getOpenFileName(parent_, {}, {}, toQtFileFilter(filter));
}

QStringList QtDialogs::openFileNames(const QString& filter) {
    return QFileDialog::getOpenFileNames(parent_, {}, {}, toQtFileFilter(filter));
}

QString QtDialogs::saveFileName(const QString& filter, const QString& suggested) {
    const std::unique_ptr<QFileDialog> dialog = makeSaveFileDialog(parent_, filter, suggested);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return {};
    }
    return dialog->selectedFiles().constFirst();
}

std::unique_ptr<QPrintPreviewDialog> makePrintPreview(QWidget* parent, QPrinter& printer,
                                                      const std::function<void(QPrinter&)>& paint) {
    auto preview = std::make_unique<QPrintPreviewDialog>(&printer, parent);
    QObject::connect(preview.get(), &QPrintPreviewDialog::paintRequested, preview.get(),
                     [&paint](QPrinter* target) { paint(*target); });
    // Large enough to read a page; the preview fits the page into it.
    preview->resize(900, 1000);
    return preview;
}

// Its Print button opens the system's print dialog (QPrintDialog) and, once
// accepted there, prints and closes the preview as accepted.
bool QtDialogs::print(QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    return makePrintPreview(parent_, printer, paint)->exec() == QDialog::Accepted;
}

}  // namespace brisa
