#pragma once
// Closes every modal box that comes up while a panel calculates, and notes
// what the box and the panel showed at that moment. A box no test expected
// is still closed, so it fails the test instead of hanging it.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace fixture {

struct BoxSeen {
    QString className;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons; // the texts of its buttons
    QMessageBox::StandardButtons standardButtons;
    QWidget *owner = nullptr; // the window it was opened over
    bool modal = false;
    QMap<QString, QString> panel; // every named label and edit of the panel
};

class WarningBoxCatcher : public QObject
{
public:
    explicit WarningBoxCatcher(QWidget *panel) : m_panel(panel)
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &WarningBoxCatcher::Look);
        m_timer.start();
    }

    /// The boxes seen since the last call, oldest first.
    QList<BoxSeen> Take() { return std::exchange(m_seen, {}); }

private:
    void Look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        BoxSeen seen;
        seen.className = QString::fromLatin1(modal->metaObject()->className());
        seen.title = modal->windowTitle();
        seen.owner = modal->parentWidget();
        seen.modal = modal->isModal();
        for (QLabel *label : m_panel->findChildren<QLabel *>())
            seen.panel.insert(label->objectName(), label->text());
        for (QLineEdit *edit : m_panel->findChildren<QLineEdit *>())
            seen.panel.insert(edit->objectName(), edit->text());
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (box) {
            seen.text = box->text();
            seen.icon = box->icon();
            seen.standardButtons = box->standardButtons();
            for (QAbstractButton *button : box->buttons())
                seen.buttons << button->text();
        }
        m_seen << seen;
        if (box && box->buttons().size() == 1)
            box->buttons().first()->click();
        else
            modal->close();
    }

    QWidget *m_panel;
    QTimer m_timer;
    QList<BoxSeen> m_seen;
};

} // namespace fixture
