// Dialogs for tests: every message box is recorded and answered from a queue,
// every file dialog answers from a queue of paths ("" = cancelled). Nothing
// ever waits for a user. A dialog that the test did not script fails the
// test (QTest::qFail) and answers as if cancelled, so a test never blocks.
#pragma once

#include <QMessageBox>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVector>

#include "ui/dialogs.h"

namespace brisa::testing {

struct RecordedMessage {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

class ScriptedDialogs : public Dialogs {
public:
    // Answers for the coming message boxes, in order.
    QQueue<QMessageBox::StandardButton> answers;
    // Answers for the coming file dialogs, in order; "" is a cancelled dialog.
    // openFileNames takes one entry and splits it at '\n'.
    QQueue<QString> files;

    QVector<RecordedMessage> messages;
    QStringList fileDialogFilters;
    // Dialogs that found no scripted answer.
    QStringList unexpected;

    QMessageBox::StandardButton message(const QString& text, const QString& caption, QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons) override {
        messages.append({text, caption, icon, buttons});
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

    QString openFileName(const QString& filter) override { return nextFile("open", filter); }
    QStringList openFileNames(const QString& filter) override {
        const QString answer = nextFile("open (several)", filter);
        return answer.isEmpty() ? QStringList{} : answer.split(QLatin1Char('\n'));
    }
    QString saveFileName(const QString& filter) override { return nextFile("save", filter); }

    QStringList messageTexts() const {
        QStringList texts;
        for (const RecordedMessage& m : messages) {
            texts << m.text;
        }
        return texts;
    }

private:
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
