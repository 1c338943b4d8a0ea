#pragma once
// The interface in English, checked as a person from abroad sees it: no text
// of a window, its controls, menus, tooltips and the names given to screen
// readers holds a Chinese character, and no text shown is wider than the
// control that shows it.

#include "core/text/Language.h"
#include "shell/InterfaceLanguage.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace english {

/// Speaks the language of code `code` ("en", "zh_TW") for the life of the
/// object, then as before: the default locale as it was, or the program's
/// Chinese where that was another language's (an English environment), which
/// would keep that language.
class InLanguage
{
public:
    explicit InLanguage(const QString &code)
    {
        UseInterfaceLanguage(InterfaceLanguage({QStringLiteral("--language"), code}));
    }
    ~InLanguage()
    {
        UseInterfaceLanguage(qinghe::text::LanguageOfLocale(before_.name().toStdString()).IsSource()
                                     ? before_
                                     : QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript,
                                               QLocale::China));
    }
    InLanguage(const InLanguage &) = delete;
    InLanguage &operator=(const InLanguage &) = delete;

private:
    const QLocale before_;
};

/// Speaks English for the life of the object, then as before.
class InEnglish : public InLanguage
{
public:
    InEnglish() : InLanguage(QStringLiteral("en")) { }
};

/// Speaks the language of code `code` for the life of the object, the tools
/// windows' texts included, as the program does once its plug-in is loaded:
/// for the tests that make those windows themselves instead of through the
/// plug-in. (The program goes on loading the tools windows' catalogues in
/// every language from then on.)
class InLanguageWithTools : public InLanguage
{
public:
    explicit InLanguageWithTools(const QString &code) : InLanguage(code)
    {
        UseToolWindowsLanguage();
    }
};

/// Speaks English, the tools windows' texts included, for the life of the
/// object, then as before.
class InEnglishWithTools : public InLanguageWithTools
{
public:
    InEnglishWithTools() : InLanguageWithTools(QStringLiteral("en")) { }
};

inline bool HasChinese(const QString &text)
{
    static const QRegularExpression chinese(
            QStringLiteral("[\\x{3000}-\\x{303f}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(chinese);
}

/// A control's text as drawn: without the & of a keyboard shortcut.
inline QString Drawn(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

/// The width of the widest line of `text` in `widget`'s font.
inline int TextWidth(const QWidget *widget, const QString &text)
{
    int widest = 0;
    for (const QString &line : Drawn(text).split(QLatin1Char('\n')))
        widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

inline QString Name(const QWidget *widget)
{
    return QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                         QString::fromLatin1(widget->metaObject()->className()));
}

class Checker
{
public:
    Checker(QWidget *window, QList<const QWidget *> skipped)
        : window_(window), skipped_(std::move(skipped))
    { }

    QStringList Faults()
    {
        Words(window_, window_->windowTitle(), QStringLiteral("title"));
        CheckTree(window_);
        return faults_;
    }

private:
    void Words(const QWidget *widget, const QString &text, const QString &what)
    {
        if (HasChinese(text))
            faults_ << QStringLiteral("%1: %2 has Chinese: %3").arg(Name(widget), what, text);
    }

    void Fits(const QWidget *widget, const QString &text, int room, const QString &what)
    {
        if (text.isEmpty() || !widget->isVisibleTo(window_))
            return;
        const int needed = TextWidth(widget, text);
        if (needed > room)
            faults_ << QStringLiteral("%1: %2 \"%3\" needs %4 px, has %5")
                               .arg(Name(widget), what, text)
                               .arg(needed)
                               .arg(room);
    }

    void Actions(const QWidget *widget, const QList<QAction *> &actions)
    {
        for (const QAction *action : actions) {
            Words(widget, action->text(), QStringLiteral("action"));
            Words(widget, action->toolTip(), QStringLiteral("action tooltip"));
            Words(widget, action->statusTip(), QStringLiteral("action status tip"));
            if (const QMenu *menu = action->menu()) {
                Words(menu, menu->title(), QStringLiteral("menu"));
                Actions(menu, menu->actions());
            }
        }
    }

    void Model(const QAbstractItemView *view)
    {
        const QAbstractItemModel *model = view->model();
        if (!model)
            return;
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                Words(view, model->index(row, column).data().toString(),
                      QStringLiteral("cell %1,%2").arg(row).arg(column));
    }

    void Header(const QHeaderView *header)
    {
        const QAbstractItemModel *model = header->model();
        if (!model)
            return;
        const int count = header->count();
        for (int section = 0; section < count; ++section) {
            const QString text = model->headerData(section, header->orientation()).toString();
            Words(header, text, QStringLiteral("header %1").arg(section));
            if (header->isSectionHidden(section) || !header->isVisibleTo(window_))
                continue;
            const int room = header->orientation() == Qt::Horizontal ? header->sectionSize(section)
                                                                     : header->width();
            // The style's margin on either side of a section's text.
            const int margin
                    = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            Fits(header, text, room - margin, QStringLiteral("header %1").arg(section));
        }
    }

    void CheckTree(QWidget *widget)
    {
        if (skipped_.contains(widget))
            return;
        Words(widget, widget->toolTip(), QStringLiteral("tooltip"));
        Words(widget, widget->statusTip(), QStringLiteral("status tip"));
        Words(widget, widget->whatsThis(), QStringLiteral("what's this"));
        Words(widget, widget->accessibleName(), QStringLiteral("accessible name"));
        Words(widget, widget->accessibleDescription(), QStringLiteral("accessible description"));
        if (widget != window_ && widget->isWindow())
            Words(widget, widget->windowTitle(), QStringLiteral("title"));
        Actions(widget, widget->actions());

        if (auto *label = qobject_cast<QLabel *>(widget)) {
            QString text = label->text();
            if (Qt::mightBeRichText(text)) {
                QTextDocument document;
                document.setHtml(text);
                text = document.toPlainText();
            }
            Words(label, text, QStringLiteral("text"));
            if (!text.isEmpty() && label->isVisibleTo(window_)) {
                if (label->wordWrap()) {
                    if (label->heightForWidth(label->width()) > label->height())
                        faults_ << QStringLiteral("%1: \"%2\" needs %3 px of height, has %4")
                                           .arg(Name(label), text)
                                           .arg(label->heightForWidth(label->width()))
                                           .arg(label->height());
                } else {
                    const int frame = label->width() - label->contentsRect().width();
                    Fits(label, text, label->width() - frame - 2 * label->margin(),
                         QStringLiteral("text"));
                }
            }
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            Words(button, button->text(), QStringLiteral("text"));
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            QStyle::SubElement contents = QStyle::SE_PushButtonContents;
            if (qobject_cast<QCheckBox *>(button))
                contents = QStyle::SE_CheckBoxContents;
            else if (qobject_cast<QRadioButton *>(button))
                contents = QStyle::SE_RadioButtonContents;
            int room = button->style()->subElementRect(contents, &option, button).width();
            if (contents == QStyle::SE_PushButtonContents)
                room -= 4; // the focus frame inside the bevel
            if (!button->icon().isNull())
                room -= button->iconSize().width() + 4;
            Fits(button, button->text(), room, QStringLiteral("text"));
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            const int room = combo->style()
                                     ->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, combo)
                                     .width();
            for (int i = 0; i < combo->count(); ++i) {
                Words(combo, combo->itemText(i), QStringLiteral("item %1").arg(i));
                Fits(combo, combo->itemText(i), room, QStringLiteral("item %1").arg(i));
            }
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            Words(edit, edit->text(), QStringLiteral("text"));
            Words(edit, edit->placeholderText(), QStringLiteral("placeholder"));
            const int room = edit->width() - 8; // the frame and the text margins
            Fits(edit, edit->text(), room, QStringLiteral("text"));
            if (edit->text().isEmpty())
                Fits(edit, edit->placeholderText(), room, QStringLiteral("placeholder"));
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            Words(group, group->title(), QStringLiteral("title"));
            Fits(group, group->title(), group->width() - 16, QStringLiteral("title"));
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                Words(tabs, tabs->tabText(i), QStringLiteral("tab %1").arg(i));
                Words(tabs, tabs->tabToolTip(i), QStringLiteral("tab tooltip %1").arg(i));
                Fits(tabs, tabs->tabText(i), tabs->tabRect(i).width() - 8,
                     QStringLiteral("tab %1").arg(i));
            }
        } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
            Header(header);
        } else if (auto *text = qobject_cast<QTextEdit *>(widget)) {
            Words(text, text->toPlainText(), QStringLiteral("text"));
            Words(text, text->placeholderText(), QStringLiteral("placeholder"));
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
            Words(plain, plain->toPlainText(), QStringLiteral("text"));
            Words(plain, plain->placeholderText(), QStringLiteral("placeholder"));
        }
        if (auto *view = qobject_cast<QAbstractItemView *>(widget);
            view && !qobject_cast<QHeaderView *>(widget))
            Model(view);

        for (QObject *child : widget->children())
            if (auto *childWidget = qobject_cast<QWidget *>(child))
                CheckTree(childWidget);
    }

    QWidget *window_;
    QList<const QWidget *> skipped_; // checked elsewhere, with all inside them
    QStringList faults_;
};

/// What is wrong with `window` in English: each Chinese text and each text
/// wider than its control, with the control's name. Empty when all is well.
/// The `skipped` widgets, and all inside them, are left out.
inline QStringList Faults(QWidget *window, const QList<const QWidget *> &skipped = {})
{
    return Checker(window, skipped).Faults();
}

} // namespace english

/// Fails the test with every fault of `window` in English.
#define QH_EXPECT_ENGLISH(window) \
    do { \
        const QStringList faults_ = english::Faults(window); \
        QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join(QLatin1Char('\n')))); \
    } while (false)

/// The same, leaving out `skipped` (a list of widgets) and all inside them.
#define QH_EXPECT_ENGLISH_EXCEPT(window, skipped) \
    do { \
        const QStringList faults_ = english::Faults(window, skipped); \
        QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join(QLatin1Char('\n')))); \
    } while (false)
