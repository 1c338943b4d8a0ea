#pragma once
// Driving panels as a person does: find controls by name, type, press keys,
// click, and read back texts, focus and selection.

#include "shell/InterfaceFont.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringEncoder>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>

// Every suite draws in the face the program draws in.
Q_COREAPP_STARTUP_FUNCTION(UseInterfaceFont)

namespace fixture {

template <typename T> T *Child(const QWidget *parent, const char *name)
{
    T *child = parent->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no control named %s", name);
    return child;
}

inline QLineEdit *Edit(const QWidget *panel, const char *name)
{
    return Child<QLineEdit>(panel, name);
}
inline QLabel *Label(const QWidget *panel, const char *name)
{
    return Child<QLabel>(panel, name);
}
inline QPushButton *Button(const QWidget *panel, const char *name)
{
    return Child<QPushButton>(panel, name);
}
inline QComboBox *Choice(const QWidget *panel, const char *name)
{
    return Child<QComboBox>(panel, name);
}

inline QString Text(const QWidget *panel, const char *name)
{
    const QWidget *control = Child<QWidget>(panel, name);
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    qFatal("%s holds no text", name);
    return {};
}

/// Replaces the field's text by typing, as a person does after selecting it all.
inline void Type(QWidget *panel, const char *name, const QString &text)
{
    QLineEdit *edit = Edit(panel, name);
    edit->setFocus();
    edit->selectAll();
    const bool typeable = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 32 && c.unicode() < 127;
    });
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else if (typeable)
        QTest::keyClicks(edit, text);
    else
        edit->insert(text); // what an input method or a paste would put there
    QCOMPARE_EQ(edit->text(), text);
}

/// Puts a text that no keyboard types (control characters, NUL) into the field, as a paste does.
inline void Paste(QWidget *panel, const char *name, const QString &text)
{
    QLineEdit *edit = Edit(panel, name);
    edit->setFocus();
    edit->selectAll();
    edit->insert(text);
}

inline void PressEnter(QWidget *panel, const char *name,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                       Qt::Key key = Qt::Key_Return)
{
    QTest::keyClick(Edit(panel, name), key, modifiers);
}

inline void Click(QWidget *panel, const char *name)
{
    QTest::mouseClick(Button(panel, name), Qt::LeftButton);
}

inline bool HasFocusWithAllSelected(const QWidget *panel, const char *name)
{
    const QLineEdit *edit = Edit(panel, name);
    return QApplication::focusWidget() == edit
            && (edit->text().isEmpty() || edit->selectedText() == edit->text());
}

/// Shows a window and waits until it is active, so that focus can be checked.
inline bool ShowActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

/// Why `text` in `font` is not drawn wholly in the face built into the
/// program, laid out as a label lays it out; empty when it is.
inline QString NotInBuiltInFace(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        if (run.rawFont().familyName() != QStringLiteral("Qinghe Hei"))
            return QStringLiteral("\"%1\" in %2").arg(text, run.rawFont().familyName());
        if (run.glyphIndexes().contains(0))
            return QStringLiteral("\"%1\" has a glyph missing").arg(text);
    }
    return QString();
}

/// True when a cell of a table is drawn in red (a refused text).
inline bool IsRed(const QAbstractItemModel *model, int row, int column)
{
    return model->index(row, column).data(Qt::ForegroundRole).value<QBrush>().color() == Qt::red;
}

/// The bytes of a file a window saved; empty when it cannot be read.
/// Answers the next file dialog the program opens, once the click that
/// opens it is made: chooses `path` in it and accepts it; any other modal box
/// is closed. `answered` (when given) says whether a file dialog was answered.
inline void AnswerFileDialog(QObject *context, const QString &path, bool *answered = nullptr,
                             const std::function<void()> &then = {})
{
    if (answered)
        *answered = false;
    QTimer::singleShot(0, context, [path, answered, then] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            if (modal)
                modal->close();
            return;
        }
        if (then) // sets up the answer of what follows
            then();
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept(); // as its OK button does
        if (answered)
            *answered = true;
    });
}

/// Answers the next message box with `button`; `then`, when given, first
/// sets up the answer of what follows (a file dialog, say).
inline void AnswerMessageBox(QObject *context, QMessageBox::StandardButton button,
                             const std::function<void()> &then = {}, bool *answered = nullptr)
{
    if (answered)
        *answered = false;
    QTimer::singleShot(0, context, [button, then, answered] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (then)
            then();
        box->button(button)->click();
        if (answered)
            *answered = true;
    });
}

inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Writes a file for a window to open.
inline bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

/// A text in GB18030, as a spreadsheet of the Chinese locale saves it.
inline QByteArray Gb18030(const QString &text)
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

} // namespace fixture
