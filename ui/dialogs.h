// The one way the editor shows message boxes and file dialogs. The window owns
// a Dialogs object; the program uses QtDialogs, tests put in one that answers
// from a script so that nothing ever waits for a user.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

namespace brisa {

// File type choice of the menu file dialogs, in the "description|pattern"
// form in which the editor states its filters.
inline constexpr const char* kMenuFileFilter = "Korvo CBR Files|*.cbr";

// "Description|*.ext" pairs ("A|*.a|B|*.b") to Qt's "Description (*.ext);;..." form.
QString toQtFileFilter(const QString& filter);

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message box; returns the button that closed it. An empty
    // caption is a box without caption.
    virtual QMessageBox::StandardButton message(const QString& text, const QString& caption = {},
                                                QMessageBox::Icon icon = QMessageBox::NoIcon,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok) = 0;
    // File dialogs; `filter` in the "description|pattern" form. An empty
    // result (or list) means the user cancelled.
    virtual QString openFileName(const QString& filter) = 0;
    virtual QStringList openFileNames(const QString& filter) = 0;
    virtual QString saveFileName(const QString& filter) = 0;
};

// The real dialogs, parented to `parent` (the main window).
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}

    QMessageBox::StandardButton message(const QString& text, const QString& caption, QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons) override;
    QString openFileName(const QString& filter) override;
    QStringList openFileNames(const QString& filter) override;
    QString saveFileName(const QString& filter) override;

private:
    QWidget* parent_;
};

}  // namespace brisa
