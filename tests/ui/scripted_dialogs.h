// Dialogs for tests: every message box is recorded and answered from a queue,
// every file dialog answers from a queue of paths ("" = cancelled), every
// modal dialog is shown and handed to the next queued script, which acts on it
// as a user would and closes it. Nothing ever waits for a user. A dialog that
// the test did not script fails the test (QTest::qFail) and answers as if
// cancelled, so a test never blocks.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVector>

#include <functional>
#include <memory>

#include "ui/dialogs.h"

namespace brisa::testing {

struct RecordedMessage {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QStringList choices;  // the buttons of a choose() question, else empty
};

class ScriptedDialogs : public Dialogs {
public:
    // Answers for the coming message boxes, in order.
    QQueue<QMessageBox::StandardButton> answers;
    // Answers for the coming choose() questions: the index of the button.
    QQueue<int> choices;
    // Answers for the coming file dialogs, in order; "" is a cancelled dialog.
    // openFileNames takes one entry and splits it at '\n'.
    QQueue<QString> files;

    // Scripts for the coming modal dialogs, in order. Each gets the dialog
    // shown (modal, but not in a loop of its own), clicks or types in it like a
    // user, and must leave it closed; exec returns the dialog's result.
    QQueue<std::function<void(QDialog&)>> dialogScripts;
    // objectName of every modal dialog shown, in order.
    QStringList shownDialogs;

    // Progress windows: the user cancels once this many items are done
    // (-1: never). Each advance is recorded with whether the wait cursor was
    // showing.
    int cancelProgressAt = -1;
    QStringList progressTexts;
    QVector<int> progressTotals;
    QVector<int> progressSteps;
    QVector<bool> waitCursorAtSteps;

    QVector<RecordedMessage> messages;
    QStringList fileDialogFilters;
    // The path each save dialog was to start with.
    QStringList saveSuggestions;
    // Answers for the coming print dialogs, in order: the PDF file the
    // pages are printed to, or "" for a cancelled dialog. The pages are
    // painted only when printed, as they would be for a real printer.
    QQueue<QString> printouts;
    // The printer's document name at each print dialog.
    QStringList printedDocuments;

    // Dialogs that found no scripted answer.
    QStringList unexpected;

    // Runs while each message box is "shown": a test puts here what a real
    // box does to the window around it (it takes the activation and the
    // focus away, and gives them back when it closes).
    std::function<void()> whileMessageShown;

    QMessageBox::StandardButton message(const QString& text, const QString& caption, QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons) override {
        messages.append({text, caption, icon, buttons, {}});
        if (whileMessageShown) {
            whileMessageShown();
        }
        if (!answers.isEmpty()) {
            return answers.dequeue();
        }
        if (buttons == QMessageBox::Ok || buttons == QMessageBox::NoButton) {
            return QMessageBox::Ok;  // a plain notice needs no script
        }
        fail(QStringLiteral("message box \"%1\" (caption \"%2\") asked a question without a scripted answer")
                 .arg(text, caption));
        return buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
    }

    int choose(const QString& text, const QString& caption, QMessageBox::Icon icon,
               const QStringList& buttons) override {
        messages.append({text, caption, icon, QMessageBox::NoButton, buttons});
        if (!choices.isEmpty()) {
            return choices.dequeue();
        }
        fail(QStringLiteral("question \"%1\" without a scripted choice").arg(text));
        return static_cast<int>(buttons.size()) - 1;  // its cancel button
    }

    int exec(QDialog& dialog) override {
        shownDialogs << dialog.objectName();
        if (dialogScripts.isEmpty()) {
            fail(QStringLiteral("modal dialog %1 without a script").arg(dialog.objectName()));
            return QDialog::Rejected;
        }
        const auto script = dialogScripts.dequeue();
        dialog.setModal(true);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog)) {
            fail(QStringLiteral("modal dialog %1 was not shown").arg(dialog.objectName()));
        }
        script(dialog);
        if (dialog.isVisible()) {
            fail(QStringLiteral("modal dialog %1 still open after its script").arg(dialog.objectName()));
            dialog.reject();
        }
        return dialog.result();
    }

    std::unique_ptr<Progress> progress(QWidget*, const QString& text, int total) override {
        progressTexts << text;
        progressTotals << total;
        return std::make_unique<ScriptedProgress>(*this);
    }

    QString openFileName(const QString& filter) override { return nextFile("open", filter); }
    QStringList openFileNames(const QString& filter) override {
        const QString answer = nextFile("open (several)", filter);
        return answer.isEmpty() ? QStringList{} : answer.split(QLatin1Char('\n'));
    }
    QString saveFileName(const QString& filter, const QString& suggested) override {
        saveSuggestions << suggested;
        return nextFile("save", filter);
    }

    bool print(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override {
        printedDocuments << printer.docName();
        if (printouts.isEmpty()) {
            fail(QStringLiteral("print dialog for \"%1\" without a scripted answer").arg(printer.docName()));
            return false;
        }
        const QString file = printouts.dequeue();
        if (file.isEmpty()) {
            return false;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        paint(printer);
        return true;
    }

    QStringList messageTexts() const {
        QStringList texts;
        for (const RecordedMessage& m : messages) {
            texts << m.text;
        }
        return texts;
    }

private:
    class ScriptedProgress : public Progress {
    public:
        explicit ScriptedProgress(ScriptedDialogs& owner) : owner_(owner) {}
        bool advance(int done) override {
            owner_.progressSteps << done;
            const QCursor* cursor = QApplication::overrideCursor();
            owner_.waitCursorAtSteps << (cursor != nullptr && cursor->shape() == Qt::WaitCursor);
            return owner_.cancelProgressAt < 0 || done < owner_.cancelProgressAt;
        }

    private:
        ScriptedDialogs& owner_;
    };

    QString nextFile(const char* kind, const QString& filter) {
        fileDialogFilters << filter;
        if (!files.isEmpty()) {
            return files.dequeue();
        }
        fail(QStringLiteral("%1 file dialog (filter \"%2\") without a scripted answer")
                 .arg(QLatin1String(kind), filter));
        return {};
    }

    void fail(const QString& what) {
        unexpected << what;
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
    }
};

}  // namespace brisa::testing
