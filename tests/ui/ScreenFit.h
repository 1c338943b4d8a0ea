#pragma once
// What a person sees of a window on a small screen, checked: the window fits
// the screen's room less a taskbar, every text fits the control that shows
// it (or wraps inside it), and no visible text is in another language than
// the one the interface speaks: none has a character of another language's
// words (LanguageCharacters.h), none in English a Chinese one, none in
// Chinese a Latin word of its own.

#include "LanguageCharacters.h"
#include "widgets/ShownLanguage.h"

#include "EnglishCheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

namespace fit {

/// The room a window has on a 1366×768 screen (in logical pixels at every
/// scale), less a taskbar of 40.
inline QSize Room()
{
    return {1366, 728};
}

/// The Latin words a Chinese interface shows on purpose: the names of the
/// file formats (CSV, PDF) and of the keys (Ctrl, Shift) it names, which
/// have no Chinese of their own. An English interface shows no Chinese at
/// all: not even the program's name, which it gives in English.
inline const QStringList &LatinKeptInChinese()
{
    static const QStringList words{QStringLiteral("CSV"), QStringLiteral("PDF"),
                                   QStringLiteral("Ctrl"), QStringLiteral("Shift")};
    return words;
}

inline bool HasChinese(const QString &text)
{
    static const QRegularExpression chinese(
            QStringLiteral("[\\x{3000}-\\x{303f}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(chinese);
}

/// The Latin words of `text` a Chinese interface should not show: a word of
/// three letters or more, not a format's or a key's name, outside a web
/// address.
inline QStringList LatinWords(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    static const QRegularExpression address(QStringLiteral("https?://\\S*"));
    QStringList found;
    for (auto it = word.globalMatch(QString(text).remove(address)); it.hasNext();) {
        const QString w = it.next().captured();
        if (!LatinKeptInChinese().contains(w))
            found << w;
    }
    return found;
}

using english::Drawn;
using english::Name;
using english::TextWidth;

class Checker
{
public:
    /// `chinese`: the interface speaks Chinese (else English).
    Checker(QWidget *window, bool chinese) : window_(window), chinese_(chinese) { }

    QStringList Faults()
    {
        Size();
        Words(window_, window_->windowTitle(), QStringLiteral("title"));
        Tree(window_);
        return faults_;
    }

private:
    void Size()
    {
        const QSize room = Room();
        const QSize minimum = window_->minimumSizeHint().expandedTo(window_->minimumSize());
        if (minimum.width() > room.width() || minimum.height() > room.height())
            faults_ << QStringLiteral("%1: needs at least %2×%3")
                               .arg(Name(window_))
                               .arg(minimum.width())
                               .arg(minimum.height());
        const QSize size = window_->frameGeometry().size();
        if (size.width() > room.width() || size.height() > room.height()) {
            faults_ << QStringLiteral("%1: opens at %2×%3")
                               .arg(Name(window_))
                               .arg(size.width())
                               .arg(size.height());
            // The screen holds no more: the texts are seen in what it holds.
            const QSize frame = size - window_->size();
            window_->resize(window_->size().boundedTo(room - frame));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
    }

    void Words(const QWidget *widget, const QString &text, const QString &what)
    {
        if (text.isEmpty())
            return;
        if (const QString foreign = languages::ForeignCharacters(InterfaceLanguageCode(), text);
            !foreign.isEmpty())
            faults_ << QStringLiteral("%1: %2 has %3 of another language: %4")
                               .arg(Name(widget), what, foreign, text);
        if (!chinese_ && HasChinese(text))
            faults_ << QStringLiteral("%1: %2 has Chinese: %3").arg(Name(widget), what, text);
        if (chinese_) {
            const QStringList latin = LatinWords(text);
            if (!latin.isEmpty())
                faults_ << QStringLiteral("%1: %2 has %3: %4")
                                   .arg(Name(widget), what, latin.join(QLatin1Char(' ')), text);
        }
    }

    void Fits(const QWidget *widget, const QString &text, int room, const QString &what)
    {
        if (text.isEmpty())
            return;
        const int needed = TextWidth(widget, text);
        if (needed > room)
            faults_ << QStringLiteral("%1: %2 \"%3\" needs %4 px, has %5")
                               .arg(Name(widget), what, text)
                               .arg(needed)
                               .arg(room);
    }

    /// A text drawn in `drawn` (in `widget`'s coordinates) that a control
    /// holding it cuts off: a part of the window too small for what it
    /// holds. The view of a scroll area cuts on purpose.
    void Uncut(const QWidget *widget, const QRect &drawn, const QString &text)
    {
        QRect place = drawn;
        const QWidget *inner = widget;
        for (const QWidget *outer = widget->parentWidget(); outer && inner != window_;
             inner = outer, outer = outer->parentWidget()) {
            place.translate(inner->pos());
            if (outer->objectName() == QLatin1String("qt_scrollarea_viewport"))
                return;
            if (!outer->rect().contains(place)) {
                faults_ << QStringLiteral("%1: \"%2\" is cut off by %3 (%4 px wide, the text "
                                          "reaches %5)")
                                   .arg(Name(widget), text, Name(outer))
                                   .arg(outer->width())
                                   .arg(place.right() + 1);
                return;
            }
        }
    }

    void Label(const QLabel *label)
    {
        QString text = label->text();
        if (Qt::mightBeRichText(text)) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
        Words(label, text, QStringLiteral("text"));
        if (text.isEmpty())
            return;
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                faults_ << QStringLiteral("%1: \"%2\" needs %3 px of height, has %4")
                                   .arg(Name(label), text)
                                   .arg(needed)
                                   .arg(label->height());
            return;
        }
        Fits(label, text, label->contentsRect().width() - 2 * label->margin(),
             QStringLiteral("text"));
        const QSize drawn(std::min(TextWidth(label, text), label->contentsRect().width()),
                          std::min(label->fontMetrics().height(), label->contentsRect().height()));
        Uncut(label,
              QStyle::alignedRect(label->layoutDirection(), label->alignment(), drawn,
                                  label->contentsRect()),
              text);
        const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
        const int high
                = lines * label->fontMetrics().lineSpacing() - label->fontMetrics().leading();
        if (high > label->contentsRect().height())
            faults_ << QStringLiteral("%1: \"%2\" needs %3 px of height, has %4")
                               .arg(Name(label), text)
                               .arg(high)
                               .arg(label->contentsRect().height());
    }

    void Button(const QAbstractButton *button)
    {
        Words(button, button->text(), QStringLiteral("text"));
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        int room = button->style()->subElementRect(contents, &option, button).width();
        if (contents == QStyle::SE_PushButtonContents)
            room -= 4; // the focus frame inside the bevel
        if (!button->icon().isNull())
            room -= button->iconSize().width() + 4;
        Fits(button, button->text(), room, QStringLiteral("text"));
        if (!button->text().isEmpty())
            Uncut(button, button->rect(), button->text());
    }

    void Header(const QHeaderView *header)
    {
        const QAbstractItemModel *model = header->model();
        if (!model)
            return;
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const QString text = model->headerData(section, header->orientation()).toString();
            Words(header, text, QStringLiteral("header %1").arg(section));
            const int room = header->orientation() == Qt::Horizontal ? header->sectionSize(section)
                                                                     : header->width();
            const int margin
                    = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            Fits(header, text, room - margin, QStringLiteral("header %1").arg(section));
        }
    }

    /// The cells' words: a cell may elide what does not fit when its
    /// tooltip holds all of it, but not speak another language.
    void Cells(const QAbstractItemView *view)
    {
        const QAbstractItemModel *model = view->model();
        if (!model)
            return;
        for (int row = 0; row < std::min(model->rowCount(), 200); ++row)
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                const QString text = index.data().toString();
                const QString tip = index.data(Qt::ToolTipRole).toString();
                const QString where = QStringLiteral("cell %1,%2").arg(row).arg(column);
                Words(view, text, where);
                Words(view, tip, QStringLiteral("tooltip of ") + where);
                const QRect place = view->visualRect(index);
                if (text.isEmpty() || place.isEmpty() || tip.contains(text))
                    continue;
                // The item's margins on either side of its text.
                const int margin = 2
                        * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view)
                           + 1);
                QFont font = index.data(Qt::FontRole).value<QFont>();
                if (!index.data(Qt::FontRole).isValid())
                    font = view->font();
                const int needed = QFontMetrics(font).horizontalAdvance(text);
                if (needed > place.width() - margin)
                    faults_ << QStringLiteral("%1: %2 \"%3\" needs %4 px, has %5, and no tooltip")
                                       .arg(Name(view), where, text)
                                       .arg(needed)
                                       .arg(place.width() - margin);
            }
    }

    void Tree(QWidget *widget)
    {
        if (!widget->isVisibleTo(window_) && widget != window_)
            return;
        // A file dialog's list is the files on the disk, named by their owners.
        const bool files = qobject_cast<QFileDialog *>(window_) != nullptr;
        Words(widget, widget->toolTip(), QStringLiteral("tooltip"));
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            Label(label);
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (!button->objectName().startsWith(QLatin1String("qt_")) || !files)
                Button(button);
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            const int room = combo->style()
                                     ->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, combo)
                                     .width();
            if (!files)
                for (int i = 0; i < combo->count(); ++i)
                    Words(combo, combo->itemText(i), QStringLiteral("item %1").arg(i));
            if (!combo->isEditable())
                Fits(combo, combo->currentText(), room, QStringLiteral("current item"));
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            if (edit->isReadOnly()) {
                Words(edit, edit->text(), QStringLiteral("text"));
                Fits(edit, edit->text(), edit->width() - 8, QStringLiteral("text"));
            }
            Words(edit, edit->placeholderText(), QStringLiteral("placeholder"));
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            Words(group, group->title(), QStringLiteral("title"));
            Fits(group, group->title(), group->width() - 16, QStringLiteral("title"));
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                Words(tabs, tabs->tabText(i), QStringLiteral("tab %1").arg(i));
                Fits(tabs, tabs->tabText(i), tabs->tabRect(i).width() - 8,
                     QStringLiteral("tab %1").arg(i));
            }
        } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
            Header(header);
        } else if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && !files) {
            Cells(view);
        }
        for (QObject *child : widget->children()) {
            auto *inner = qobject_cast<QWidget *>(child);
            if (inner && !inner->isWindow())
                Tree(inner);
        }
    }

    QWidget *window_;
    bool chinese_;
    QStringList faults_;
};

/// What is wrong with `window` on a small screen in its language; empty
/// when all is well.
inline QStringList Faults(QWidget *window, bool chinese)
{
    return Checker(window, chinese).Faults();
}

} // namespace fit
