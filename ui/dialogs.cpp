#include "ui/dialogs.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>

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

namespace {

void setFilter(QFileDialog& dialog, const QString& filter) { dialog.setNameFilter(toQtFileFilter(filter)); }

void prepareSaveFileDialog(QFileDialog& dialog, const QString& filter, const QString& suggested) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    setFilter(dialog, filter);
    // A name typed without extension gets the filter's, so "menu" is saved
    // as "menu.cbr" on every platform, not only where the native dialog adds it.
    const QString pattern = filter.section(QLatin1Char('|'), 1, 1).section(QLatin1Char(';'), 0, 0);
    dialog.setDefaultSuffix(pattern.startsWith(QStringLiteral("*.")) ? pattern.mid(2) : QString());
    if (!suggested.isEmpty()) {
        const QFileInfo file(suggested);
        dialog.setDirectory(file.absolutePath());
        dialog.selectFile(file.fileName());
    }
}

// Qt's own file dialog, once shown, holds its name field and its two file
// views under these names; emptied, the dialog starts like a new one. False
// for a platform's dialog (or a Qt that names them otherwise).
bool clearChoice(QFileDialog& dialog) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    auto* details = dialog.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
    if (name == nullptr || list == nullptr || details == nullptr) {
        return false;
    }
    name->clear();
    list->clearSelection();
    details->clearSelection();
    return true;
}

}  // namespace

std::unique_ptr<QFileDialog> makeSaveFileDialog(QWidget* parent, const QString& filter, const QString& suggested) {
    auto dialog = std::make_unique<QFileDialog>(parent);
    prepareSaveFileDialog(*dialog, filter, suggested);
    return dialog;
}

FileDialogKeeper::~FileDialogKeeper() { delete dialog_.data(); }

QFileDialog& FileDialogKeeper::fresh() {
    if (dialog_ != nullptr && clearChoice(*dialog_)) {
        return *dialog_;
    }
    delete dialog_.data();
    dialog_ = new QFileDialog(parent_);
    return *dialog_;
}

QFileDialog& FileDialogKeeper::forOpening(const QString& filter, bool severalFiles) {
    QFileDialog& dialog = fresh();
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(severalFiles ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    setFilter(dialog, filter);
    dialog.setDefaultSuffix(QString());
    return dialog;
}

QFileDialog& FileDialogKeeper::forSaving(const QString& filter, const QString& suggested) {
    QFileDialog& dialog = fresh();
    prepareSaveFileDialog(dialog, filter, suggested);
    return dialog;
}

std::unique_ptr<QMessageBox> makeChoiceBox(QWidget* parent, const QString& text, const QString& caption,
                                           QMessageBox::Icon icon, const QStringList& buttons) {
    std::unique_ptr<QMessageBox> box = makeMessageBox(parent, text, caption, icon, QMessageBox::NoButton);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const bool cancels = i + 1 == buttons.size();
        QPushButton* button = box->addButton(buttons[i], cancels ? QMessageBox::RejectRole : QMessageBox::ActionRole);
        button->setProperty("choice", static_cast<int>(i));
        if (cancels) {
            box->setDefaultButton(button);
            box->setEscapeButton(button);
        }
    }
    return box;
}

int chosenIndex(const QMessageBox& box) {
    const QAbstractButton* clicked = box.clickedButton();
    const QList<QAbstractButton*> buttons = box.buttons();
    // Closed without a click (no escape button was set): the last one.
    return clicked != nullptr ? clicked->property("choice").toInt()
                              : static_cast<int>(buttons.size()) - 1;
}

int QtDialogs::choose(const QString& text, const QString& caption, QMessageBox::Icon icon,
                      const QStringList& buttons) {
    const std::unique_ptr<QMessageBox> box = makeChoiceBox(parent_, text, caption, icon, buttons);
    box->exec();
    return chosenIndex(*box);
}

QMessageBox::StandardButton QtDialogs::message(const QString& text, const QString& caption, QMessageBox::Icon icon,
                                               QMessageBox::StandardButtons buttons) {
    return static_cast<QMessageBox::StandardButton>(makeMessageBox(parent_, text, caption, icon, buttons)->exec());
}

namespace {

// The files chosen in `dialog`, or none when it was cancelled.
QStringList chosenFiles(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.selectedFiles();
}

}  // namespace

QString QtDialogs::openFileName(const QString& filter) {
    return chosenFiles(files_.forOpening(filter, false)).value(0);
}

QStringList QtDialogs::openFileNames(const QString& filter) { return chosenFiles(files_.forOpening(filter, true)); }

QString QtDialogs::saveFileName(const QString& filter, const QString& suggested) {
    return chosenFiles(files_.forSaving(filter, suggested)).value(0);
}

std::unique_ptr<QPrintPreviewDialog> makePrintPreview(QWidget* parent, QPrinter& printer,
                                                      const std::function<void(QPrinter&)>& paint) {
    auto preview = std::make_unique<QPrintPreviewDialog>(&printer, parent);
    QObject::connect(preview.get(), &QPrintPreviewDialog::paintRequested, preview.get(),
                     [paint](QPrinter* target) { paint(*target); });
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
