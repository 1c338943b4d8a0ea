#pragma once
// What every calculator panel shares: building its controls at their designed
// places, reading an amount field (trim, write back, parse, report), writing
// figures, and the Enter key. A panel keeps no state beyond what its controls
// show; each calculation reads its inputs afresh.

#include <QHash>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// A text of the rules (UTF-8) as the widgets show it.
inline QString PanelText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

class CalcPanel : public QWidget
{
    Q_OBJECT

public:
    /// The separator amounts are typed and shown with. It follows the
    /// system's regional settings, read when the panel is made and again
    /// whenever they change.
    QString decimalSeparator() const { return QString::fromStdString(m_decimalSeparator); }
    void setDecimalSeparator(const QString &separator);

    // Writing: nothing happens when the text is already there; an edit's
    // change handler runs when it is not. Labels take the width of their text,
    // and a result keeps its accessible name ("税率 20%") in step.
    static void SetText(QLabel *label, const QString &text);
    static void SetText(QLineEdit *edit, const QString &text);

    /// True for either Enter key, whatever modifier keys are held.
    static bool IsEnterKey(const QKeyEvent *event);

    /// Gives a new drop-down list its font. Unlike setFont, this does not
    /// build the list's hidden pop-up there and then (a combo box builds it on
    /// every font change); the pop-up takes the same font when first opened.
    static void SetChoiceFont(QComboBox *choice, const QFont &font);

protected:
    CalcPanel(QWidget *parent, int width, int height);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // Building, at the designed place (left, top, width, height in pixels).
    QLabel *AddCaption(const char *name, QRect place, const QString &text);    // bold
    QLabel *AddInfoLabel(const char *name, QRect place);                       // red message
    QLabel *AddResultLabel(const char *name, QRect place);                     // "0.00"
    QLabel *AddPlainLabel(const char *name, QRect place, const QString &text); // panel font
    QLineEdit *AddAmountEdit(const char *name, QRect place);
    QPushButton *AddButton(const char *name, QRect place, const QString &text);
    QComboBox *AddChoice(const char *name, QRect place, const QStringList &items);
    /// The bold heading "计算结果" (`StaticText6`) at `top` and the dotted
    /// rule (`StaticText5`) just below it.
    void AddResultHeading(int top);

    /// Runs `handler` for every key pressed in `edit`, before the edit sees
    /// the key; the key is not consumed.
    template <typename Panel> void OnKeyDown(QLineEdit *edit, void (Panel::*handler)(QKeyEvent *))
    {
        Panel *panel = static_cast<Panel *>(this);
        WatchKeys(edit, [panel, handler](QKeyEvent *event) { (panel->*handler)(event); });
    }

    /// Steps of every amount reader up to the parse: trims the field's text
    /// and writes it back, takes "0.00" for an empty text when
    /// `emptyAsZero`, parses it. A text that is not an amount gets
    /// `invalidMessage` in `info`, the focus and its text selected.
    std::optional<double> ReadAmount(QLineEdit *edit, QLabel *info, const QString &invalidMessage,
                                     bool emptyAsZero = false);

    /// The whole amount reader: ReadAmount, then the range test. An amount
    /// out of range gets `rangeMessage`, the focus and its text selected.
    std::optional<double> ReadAmount(QLineEdit *edit, QLabel *info, const QString &invalidMessage,
                                     bool (*inRange)(double), const QString &rangeMessage,
                                     bool emptyAsZero = false);
    /// The amount a field holds as its reader would take it (trimmed, parsed
    /// with the panel's separator), without writing back or reporting
    /// anything; nothing when its text is not an amount.
    std::optional<double> PeekAmount(const QLineEdit *edit) const;

    static bool Positive(double amount) { return amount > 0; }
    static bool NotNegative(double amount) { return amount >= 0; }

    /// Reports a refused amount: the message beside the field, the field
    /// focused with its whole text selected.
    static void Refuse(QLineEdit *edit, QLabel *info, const QString &message);

    static void FocusAndSelect(QLineEdit *edit);

    QString Amount(double value) const;  // two decimals
    QString General(double value) const; // general number format
    QString Rate(double rate) const;     // "20%"

    /// "0.00" with the current separator: the cleared result, and what an
    /// empty field that may be empty reads as.
    QString Zero() const { return Amount(0); }

private:
    void NameControls();
    void WatchKeys(QLineEdit *edit, const std::function<void(QKeyEvent *)> &handler);

    std::string m_decimalSeparator;
    QHash<QObject *, std::function<void(QKeyEvent *)>> m_keyHandlers;
};
