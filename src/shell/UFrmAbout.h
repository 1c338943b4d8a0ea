#pragma once
// The About box: product name and version, the customer-service contact and
// the home page as a link. Modal over the main window; closing it only hides
// it, and the main window, its owner, frees it when the program ends.

#include <QDialog>

class QLabel;
class QPushButton;

class TFrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmAbout(QWidget *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void BtnOkClick();
    void TxtHomePageClick();

    QLabel *StaticText1;
    QLabel *StaticText2;
    QLabel *StaticText3;
    QLabel *TxtHomePage;
    QPushButton *BtnOk;
};
