// The one way the editor shows message boxes, file dialogs, its own modal
// dialogs and progress. The window owns a Dialogs object; the program uses
// QtDialogs, tests put in one that answers from a script so that nothing ever
// waits for a user.
#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QDialog;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace brisa {

// File type choice of the menu file dialogs, in the "description|pattern"
// form in which the editor states its filters.
inline constexpr const char* kMenuFileFilter = "Korvo CBR Files|*.cbr";
// File type choice of Export PDF.
inline constexpr const char* kPdfFileFilter = "PDF Files|*.pdf";

// "Description|*.ext" pairs ("A|*.a|B|*.b") to Qt's "Description (*.ext);;..." form.
QString toQtFileFilter(const QString& filter);

// Progress of work on many items, with a Cancel button.
class Progress {
public:
    virtual ~Progress() = default;
    // `done` items of the total are finished; false once the user cancelled.
    virtual bool advance(int done) = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Shows `dialog` modally and returns its result (QDialog::Accepted or
    // Rejected, or what it passed to done()).
    virtual int exec(QDialog& dialog) = 0;
    // A modal progress window over `parent` for `total` items, shown while the
    // returned object lives.
    virtual std::unique_ptr<Progress> progress(QWidget* parent, const QString& text, int total) = 0;

    // A modal message box; returns the button that closed it. An empty
    // caption is a box without caption.
    virtual QMessageBox::StandardButton message(const QString& text, const QString& caption = {},
                                                QMessageBox::Icon icon = QMessageBox::NoIcon,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok) = 0;
    // A modal question whose buttons say what they do ("Overwrite", "Save
    // As...", "Cancel"), left to right in `buttons`. The last one cancels:
    // it is the default button, and Escape or closing the box answers it.
    // Returns the index of the button chosen.
    virtual int choose(const QString& text, const QString& caption, QMessageBox::Icon icon,
                       const QStringList& buttons) = 0;
    // File dialogs; `filter` in the "description|pattern" form. An empty
    // result (or list) means the user cancelled.
    virtual QString openFileName(const QString& filter) = 0;
    virtual QStringList openFileNames(const QString& filter) = 0;
    // `suggested`: the path the save dialog starts with (its folder, its
    // name filled in); "" leaves the start to the platform.
    virtual QString saveFileName(const QString& filter, const QString& suggested = {}) = 0;

    // The print dialog with a preview of the pages `paint` draws on `printer`:
    // it paints the preview, and the pages again for the printer the user
    // chooses from the system's print dialog. True when they were printed.
    virtual bool print(QPrinter& printer, const std::function<void(QPrinter&)>& paint) = 0;
};

// The boxes QtDialogs shows, built but not yet shown. A message box without
// caption carries the program's name as its title, as desktop programs do.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& text, const QString& caption,
                                            QMessageBox::Icon icon, QMessageBox::StandardButtons buttons);
// The box of `choose`; the index of a button is in its property "choice".
std::unique_ptr<QMessageBox> makeChoiceBox(QWidget* parent, const QString& text, const QString& caption,
                                           QMessageBox::Icon icon, const QStringList& buttons);
// The index `box` (built by makeChoiceBox, then shown) was answered with.
int chosenIndex(const QMessageBox& box);
std::unique_ptr<QFileDialog> makeSaveFileDialog(QWidget* parent, const QString& filter, const QString& suggested);
// The preview QtDialogs::print shows: each time it needs the pages it calls
// `paint` on the printer as the user has set it up.
std::unique_ptr<QPrintPreviewDialog> makePrintPreview(QWidget* parent, QPrinter& printer,
                                                      const std::function<void(QPrinter&)>& paint);

// Hands every call on to the Dialogs it holds. The window owns one and gives
// it to its views and dialogs, so that whatever is put in it later (a test's
// scripted dialogs) answers for all of them.
class DialogSeam : public Dialogs {
public:
    explicit DialogSeam(std::unique_ptr<Dialogs> dialogs) : dialogs_(std::move(dialogs)) {}
    void set(std::unique_ptr<Dialogs> dialogs) { dialogs_ = std::move(dialogs); }

    int exec(QDialog& dialog) override { return dialogs_->exec(dialog); }
    std::unique_ptr<Progress> progress(QWidget* parent, const QString& text, int total) override {
        return dialogs_->progress(parent, text, total);
    }
    QMessageBox::StandardButton message(const QString& text, const QString& caption, QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons) override {
        return dialogs_->message(text, caption, icon, buttons);
    }
    int choose(const QString& text, const QString& caption, QMessageBox::Icon icon,
               const QStringList& buttons) override {
        return dialogs_->choose(text, caption, icon, buttons);
    }
    QString openFileName(const QString& filter) override { return dialogs_->openFileName(filter); }
    QStringList openFileNames(const QString& filter) override { return dialogs_->openFileNames(filter); }
    QString saveFileName(const QString& filter, const QString& suggested) override {
        return dialogs_->saveFileName(filter, suggested);
    }
    bool print(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override {
        return dialogs_->print(printer, paint);
    }

private:
    std::unique_ptr<Dialogs> dialogs_;
};

// One file dialog for every Open, Save As and picture import, kept between
// uses: building Qt's own file dialog (some forty widgets and a file system
// model) was most of the time it took to appear. Each use sets it up afresh:
// its mode, filter and suffix, an empty name field and no file selected, or
// the suggested file; it stays in the folder where the user last was. A
// platform's own dialog (which keeps its own state) is made new each time.
class FileDialogKeeper {
public:
    explicit FileDialogKeeper(QWidget* parent) : parent_(parent) {}
    FileDialogKeeper(const FileDialogKeeper&) = delete;
    FileDialogKeeper& operator=(const FileDialogKeeper&) = delete;
    ~FileDialogKeeper();

    QFileDialog& forOpening(const QString& filter, bool severalFiles);
    QFileDialog& forSaving(const QString& filter, const QString& suggested);

private:
    QFileDialog& fresh();

    QWidget* parent_;
    QPointer<QFileDialog> dialog_;  // a child of parent_
};

// The real dialogs, parented to `parent` (the main window).
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : parent_(parent), files_(parent) {}

    int exec(QDialog& dialog) override;
    std::unique_ptr<Progress> progress(QWidget* parent, const QString& text, int total) override;
    QMessageBox::StandardButton message(const QString& text, const QString& caption, QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons) override;
    int choose(const QString& text, const QString& caption, QMessageBox::Icon icon,
               const QStringList& buttons) override;
    QString openFileName(const QString& filter) override;
    QStringList openFileNames(const QString& filter) override;
    QString saveFileName(const QString& filter, const QString& suggested) override;
    bool print(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override;

private:
    QWidget* parent_;
    FileDialogKeeper files_;
};

}  // namespace brisa
