/*
 * Builds a modal About dialog of fixed size that shows the program name and version in two centred
 * labels, with a default OK button that accepts the dialog.
 */
#include "ui/frm_about.h"

#include "ui/messages.h"
#include "ui/fonts.h"

namespace brisa {

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About %1").arg(QLatin1String(kProgramName)));
    // Fixed size, no minimise, maximise or context help button, no task bar entry.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The labels start at x 12 and are 264 wide, which leaves a 12-pixel margin on each side of
    // the 288-pixel width.
    setFixedSize(288, 100);
    setModal(true);

    lblProductName = new QLabel(this);
    lblProductName->setObjectName(QStringLiteral("lblProductName"));
    lblProductName->setFont(fonts::about(15.75));
    lblProductName->setAlignment(Qt::AlignCenter);
    lblProductName->setGeometry(12, 9, 264, 25);

    lblVersion = new QLabel(QStringLiteral("Version Number"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setFont(fonts::about(9.75));
    lblVersion->setAlignment(Qt::AlignCenter);
    lblVersion->setGeometry(12, 34, 264, 23);

    btnAccept = new QPushButton(QStringLiteral("OK"), this);
    btnAccept->setObjectName(QStringLiteral("btnAccept"));
    // Starting at x 97 with a width of 94, the button's centre falls at 144, the middle of the
    // dialog.
    btnAccept->setGeometry(97, 60, 94, 28);
    btnAccept->setDefault(true);  // Enter presses it
    connect(btnAccept, &QPushButton::clicked, this, &QDialog::accept);

    lblProductName->setText(QLatin1String(kProgramName));
    // Replaces the placeholder text given to the label when it was created.
    lblVersion->setText(QLatin1String(kVersionPrefix) + QLatin1String(kVersionText));
}

}  // namespace brisa
