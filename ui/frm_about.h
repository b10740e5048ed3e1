// The About box: program name and version, closed with OK or Enter.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace brisa {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblProductName = nullptr;
    QLabel* lblVersion = nullptr;
    QPushButton* btnAccept = nullptr;
};

}  // namespace brisa
