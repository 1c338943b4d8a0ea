#pragma once
// What every calculator panel shares: building its controls at their designed
// places, the front end of its income type's calculation (reading the amount
// fields, writing back what the calculation gives: amounts, results, message,
// refusal), clearing, the Enter key and the resize hook. A panel keeps no
// state beyond what its controls show; each calculation reads its inputs afresh.

#include "core/rules/Calculation.h"
#include "widgets/TextAndFont.h"

#include <QHash>
#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    QString DecimalSeparator() const { return QString::fromStdString(m_decimalSeparator); }
    void SetDecimalSeparator(const QString &separator);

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
    /// The calculator of one income type, `width` × `height` as designed.
    CalcPanel(QWidget *parent, qinghe::IncomeKind kind, int width, int height);
    /// A window of its own that calculates no income type.
    CalcPanel(QWidget *parent, int width, int height);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    /// Runs after every resize of the panel, its first layout included.
    virtual void FrameResize() { }

    // Building, at the designed place (left, top, width, height in pixels).
    QLabel *AddCaption(const char *name, QRect place, const QString &text);    // bold
    QLabel *AddInfoLabel(const char *name, QRect place);                       // red message
    QLabel *AddResultLabel(const char *name, QRect place);                     // "0.00"
    QLabel *AddPlainLabel(const char *name, QRect place, const QString &text); // panel font
    QLineEdit *AddAmountEdit(const char *name, QRect place);
    QLineEdit *AddResultEdit(const char *name, QRect place); // an edit showing a result
    QPushButton *AddButton(const char *name, QRect place, const QString &text);
    QComboBox *AddChoice(const char *name, QRect place, const QStringList &items);
    /// The threshold choice `CmbPoint`: one item for each wage threshold, the
    /// first selected. The calculations take the threshold selected there.
    QComboBox *AddThresholdChoice(QRect place);
    /// The bold heading "计算结果" (`StaticText6`) at `top` and the dotted
    /// rule (`StaticText5`) just below it.
    void AddResultHeading(int top);
    /// Counts `figure`, made elsewhere, among the results (which AddResultLabel
    /// and AddResultEdit do) and writes its cleared text.
    void AddResult(QWidget *figure);

    /// Runs `handler` when either Enter key is pressed in `edit`.
    template <typename Panel> void RunOnEnter(QLineEdit *edit, void (Panel::*handler)())
    {
        Panel *panel = static_cast<Panel *>(this);
        WatchKeys(edit, [panel, handler](QKeyEvent *event) {
            if (IsEnterKey(event))
                (panel->*handler)();
        });
    }

    /// Blanks every red message label.
    void ClearInfo();
    /// ClearInfo, then every result back to its cleared text ("0.00" in a
    /// label, empty in an edit). The amount fields are not touched.
    void ClearResults();

    // The calculation of the panel's type, from its amount fields as typed.
    /// The choices besides the amounts: the panel's separator, the threshold
    /// of its threshold choice if it has one; a panel with months adds them.
    virtual qinghe::CalculationChoices Choices() const;
    qinghe::Calculation Calculate() const;
    qinghe::ReverseCalculation CalculateReverse(qinghe::ReverseFrom from) const;
    /// The amount in field `field` (reading order) as the calculation reads
    /// it, in range; nothing otherwise. Nothing is written or reported.
    std::optional<double> PeekAmount(int field) const;

    // Showing what a calculation gave back.
    /// The amount fields' texts as read back, in reading order.
    void ShowAmounts(const qinghe::Calculation &calc);
    /// A refusal: the message beside the field, the field focused with its
    /// whole text selected. True when the calculation was refused.
    bool ShowRefusal(const qinghe::Calculation &calc);
    /// Every result, in the order built.
    void ShowResults(const qinghe::Calculation &calc);
    /// The one result `figure` shows.
    void ShowResult(const qinghe::Calculation &calc, QLabel *figure);
    /// The message in its label; nothing when there is none.
    void ShowMessage(const qinghe::Calculation &calc);
    /// The reverse field's text and the other amounts as read back; a refusal
    /// as ShowRefusal does; the income found written into the first amount
    /// field. True when the income was found.
    bool ShowReverse(qinghe::ReverseFrom from, const qinghe::ReverseCalculation &reverse);

    static void FocusAndSelect(QLineEdit *edit);
    /// True when the interface shows a translation, whose captions may be
    /// wider than the Chinese the places were made for.
    static bool ShowsTranslation();

    static void Refuse(QLineEdit *edit, QLabel *info, const QString &message);
    // Figures of a window's own texts (the bonus chart's advice), in the
    // panel's separator.
    QString Amount(double value) const;  // two decimals
    QString General(double value) const; // general number format
    QString Rate(double rate) const;     // "20%"
    QString Zero() const { return Amount(0); }

private:
    void NameControls();
    void PlaceForTranslation();
    void WatchKeys(QLineEdit *edit, const std::function<void(QKeyEvent *)> &handler);
    std::vector<std::string> AmountTexts() const;
    QLineEdit *AmountField(std::size_t field) const;
    QLineEdit *FieldNamed(std::string_view name) const;
    QLabel *LabelNamed(std::string_view name) const;
    /// Writes back `text`, which a calculation gave for the text of `edit`.
    void WriteBack(QLineEdit *edit, const std::string &text);
    /// Writes the field's text back without blanks and control characters at either end.
    static void TrimField(QLineEdit *edit);
    void ShowFigure(const qinghe::Calculation &calc, QWidget *figure);
    QString ClearedText(const QWidget *figure) const;

    std::optional<qinghe::IncomeKind> m_kind;
    std::string m_decimalSeparator;
    QHash<QObject *, std::function<void(QKeyEvent *)>> m_keyHandlers;
    QList<QLabel *> m_infoLabels;
    QList<QWidget *> m_results;
    QComboBox *m_thresholdChoice = nullptr;
    bool m_placedForTranslation = false;
};
