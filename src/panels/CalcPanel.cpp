#include "panels/CalcPanel.h"

#include "panels/NumberText.h"
#include "widgets/Colours.h"
#include "widgets/ShownLanguage.h"
#include "widgets/ShownText.h"
#include "widgets/TextAndFont.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {

// The caption of a result label, kept on the label once it is paired.
constexpr char ResultCaption[] = "qinghe_resultCaption";

// By the naming of the controls: fixed captions are `StaticText…`, labels the
// program writes are `Txt…`, and of those the messages are `TxtInfo…`.
bool IsCaption(const QLabel *label)
{
    return label->objectName().startsWith(QLatin1String("StaticText")) && !label->text().isEmpty();
}

bool IsResult(const QLabel *label)
{
    return label->objectName().startsWith(QLatin1String("Txt"))
            && !label->objectName().startsWith(QLatin1String("TxtInfo"));
}

// The caption that stands left of `control` on its row, the nearest one if
// several do: its middle lies within the control's height.
QLabel *CaptionOnRow(const QWidget *control)
{
    QLabel *nearest = nullptr;
    const QRect place = control->geometry();
    for (QObject *sibling : control->parentWidget()->children()) {
        auto *label = qobject_cast<QLabel *>(sibling);
        if (!label || label == control || !IsCaption(label))
            continue;
        const QRect caption = label->geometry();
        const int middle = caption.center().y();
        if (caption.right() < place.left() && middle >= place.top() && middle <= place.bottom()
            && (!nearest || caption.left() > nearest->x()))
            nearest = label;
    }
    return nearest;
}

void NameResult(QLabel *result)
{
    const QVariant caption = result->property(ResultCaption);
    if (caption.isValid())
        result->setAccessibleName(caption.toString() + QLatin1Char(' ') + result->text());
}

} // namespace

CalcPanel::CalcPanel(QWidget *parent, qinghe::IncomeKind kind, int width, int height)
    : CalcPanel(parent, width, height)
{
    m_kind = kind;
}

CalcPanel::CalcPanel(QWidget *parent, int width, int height)
    : QWidget(parent), m_decimalSeparator(CoreText(SystemDecimalSeparator()))
{
    // No background of its own: the cream of the hosting area shows through.
    resize(width, height);
}

void CalcPanel::SetDecimalSeparator(const QString &separator)
{
    m_decimalSeparator = separator.isEmpty() ? std::string(qinghe::DefaultDecimalSeparator)
                                             : CoreText(separator);
}

void CalcPanel::SetChoiceFont(QComboBox *choice, const QFont &font)
{
    // The font-change notice is what makes a combo box build its pop-up.
    struct DropFontChange : QObject {
        bool eventFilter(QObject *, QEvent *event) override
        {
            return event->type() == QEvent::FontChange;
        }
    } dropFontChange;
    choice->installEventFilter(&dropFontChange);
    choice->setFont(font);
    choice->removeEventFilter(&dropFontChange);
}

bool CalcPanel::ShowsTranslation()
{
    return !ShownLanguage().IsSource();
}

bool CalcPanel::IsEnterKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

void CalcPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        m_decimalSeparator = CoreText(SystemDecimalSeparator());
    QWidget::changeEvent(event);
}

void CalcPanel::showEvent(QShowEvent *event)
{
    if (!m_placedForTranslation && ShowsTranslation())
        PlaceForTranslation();
    m_placedForTranslation = true;
    NameControls();
    QWidget::showEvent(event);
}

void CalcPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FrameResize();
}

// Gives a screen reader the names a sighted user reads off the rows: each
// field and choice is named by its caption (which becomes its buddy), each
// result by its caption and its figure, each button by its own caption and
// described by the caption of its row. Texts, places and the focus order stay
// as they are. Runs when the panel is shown, once every control exists.
void CalcPanel::NameControls()
{
    QList<QWidget *> controls = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QGroupBox *group : findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly))
        controls += group->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);

    for (QWidget *control : std::as_const(controls)) {
        auto *label = qobject_cast<QLabel *>(control);
        if ((label && !IsResult(label)) || qobject_cast<QGroupBox *>(control))
            continue;
        QLabel *caption = CaptionOnRow(control);
        if (auto *button = qobject_cast<QPushButton *>(control)) {
            button->setAccessibleName(button->text());
            if (caption)
                button->setAccessibleDescription(caption->text());
            continue;
        }
        if (!caption)
            continue;
        caption->setBuddy(control);
        if (label) {
            label->setProperty(ResultCaption, caption->text());
            NameResult(label);
        } else {
            control->setAccessibleName(caption->text());
        }
    }
}

// A translation's captions may be wider than the Chinese ones the panels
// were designed for: every control from the column of the values on moves
// right by what the widest caption left of that column needs. The Chinese
// places stay as designed.
void CalcPanel::PlaceForTranslation()
{
    constexpr int ValueColumn = 125; // where the fields and figures begin
    constexpr int Gap = 6;           // between a caption and its field
    int shift = 0;
    const QList<QWidget *> controls = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *control : controls) {
        const auto *label = qobject_cast<const QLabel *>(control);
        // The captions are bold; the dotted rule under the heading is not one.
        if (label && IsCaption(label) && label->font().bold() && label->x() < ValueColumn)
            shift = qMax(shift, label->x() + label->sizeHint().width() + Gap - ValueColumn);
    }
    if (shift <= 0)
        return;
    for (QWidget *control : controls) {
        if (control->x() >= ValueColumn)
            control->move(control->x() + shift, control->y());
    }
}

bool CalcPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto handler = m_keyHandlers.constFind(watched);
        if (handler != m_keyHandlers.constEnd())
            (*handler)(static_cast<QKeyEvent *>(event));
    }
    return QWidget::eventFilter(watched, event);
}

void CalcPanel::WatchKeys(QLineEdit *edit, const std::function<void(QKeyEvent *)> &handler)
{
    m_keyHandlers.insert(edit, handler);
    edit->installEventFilter(this);
}

QLabel *CalcPanel::AddCaption(const char *name, QRect place, const QString &text)
{
    QLabel *label = AddPlainLabel(name, place, text);
    label->setFont(PixelFont(font(), 11, true));
    label->resize(qMax(place.width(), label->sizeHint().width()), place.height());
    return label;
}

QLabel *CalcPanel::AddInfoLabel(const char *name, QRect place)
{
    // The designed placeholder caption is the label's name; the first layout blanks it.
    QLabel *label = AddPlainLabel(name, place, QString::fromLatin1(name));
    label->setFont(PixelFont(font(), 11, false));
    SetTextColour(label, Qt::red);
    m_infoLabels.append(label);
    return label;
}

QLabel *CalcPanel::AddResultLabel(const char *name, QRect place)
{
    QLabel *label = AddPlainLabel(name, place, QString());
    AddResult(label);
    return label;
}

QLineEdit *CalcPanel::AddResultEdit(const char *name, QRect place)
{
    QLineEdit *edit = AddAmountEdit(name, place);
    AddResult(edit);
    return edit;
}

void CalcPanel::AddResult(QWidget *figure)
{
    m_results.append(figure);
    if (auto *label = qobject_cast<QLabel *>(figure))
        SetText(label, ClearedText(label));
}

QLabel *CalcPanel::AddPlainLabel(const char *name, QRect place, const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    // A translated text may be longer than the Chinese the place was made for.
    if (ShowsTranslation())
        label->resize(qMax(place.width(), label->sizeHint().width()), place.height());
    return label;
}

QLineEdit *CalcPanel::AddAmountEdit(const char *name, QRect place)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFont(PixelFont(font(), 15, false));
    edit->setGeometry(place);
    return edit;
}

QPushButton *CalcPanel::AddButton(const char *name, QRect place, const QString &text)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setGeometry(place);
    return button;
}

QComboBox *CalcPanel::AddChoice(const char *name, QRect place, const QStringList &items)
{
    auto *choice = new QComboBox(this);
    choice->setObjectName(QString::fromLatin1(name));
    choice->setEditable(false);
    SetChoiceFont(choice, PixelFont(font(), 15, false));
    choice->addItems(items);
    choice->setGeometry(place);
    return choice;
}

QComboBox *CalcPanel::AddThresholdChoice(QRect place)
{
    QStringList items;
    for (double threshold : qinghe::WageThresholds)
        items.append(PanelText(qinghe::FormatGeneral(threshold)));
    m_thresholdChoice = AddChoice("CmbPoint", place, items);
    return m_thresholdChoice;
}

void CalcPanel::AddResultHeading(int top)
{
    AddCaption("StaticText6", QRect(40, top, 56, 17), tr("计算结果"));
    AddPlainLabel("StaticText5", QRect(40, top + 9, 391, 17), QString(129, QLatin1Char('.')));
}

void CalcPanel::ClearInfo()
{
    for (QLabel *info : std::as_const(m_infoLabels))
        SetText(info, QString());
}

void CalcPanel::ClearResults()
{
    ClearInfo();
    for (QWidget *figure : std::as_const(m_results)) {
        if (auto *label = qobject_cast<QLabel *>(figure))
            SetText(label, ClearedText(label));
        else if (auto *edit = qobject_cast<QLineEdit *>(figure))
            SetText(edit, ClearedText(edit));
    }
}

QString CalcPanel::ClearedText(const QWidget *figure) const
{
    return PanelText(
            qinghe::calculation::ClearedResult(CoreText(figure->objectName()), m_decimalSeparator));
}

qinghe::CalculationChoices CalcPanel::Choices() const
{
    qinghe::CalculationChoices choices;
    choices.decimalSeparator = m_decimalSeparator;
    if (m_thresholdChoice)
        choices.threshold = qinghe::WageThresholds[qMax(0, m_thresholdChoice->currentIndex())];
    return choices;
}

std::vector<std::string> CalcPanel::AmountTexts() const
{
    std::vector<std::string> texts;
    const qinghe::IncomeType &type = qinghe::IncomeTypeOf(m_kind.value());
    for (std::size_t k = 0; k < type.amounts.size(); ++k)
        texts.push_back(CoreText(AmountField(k)->text()));
    return texts;
}

qinghe::Calculation CalcPanel::Calculate() const
{
    return qinghe::Calculate(m_kind.value(), AmountTexts(), Choices());
}

qinghe::ReverseCalculation CalcPanel::CalculateReverse(qinghe::ReverseFrom from) const
{
    const qinghe::IncomeKind kind = m_kind.value();
    const QLineEdit *reverseField = FieldNamed(qinghe::ReverseControl(kind, from));
    return qinghe::CalculateReverse(kind, from, CoreText(reverseField->text()), AmountTexts(),
                                    Choices());
}

std::optional<double> CalcPanel::PeekAmount(int field) const
{
    const qinghe::CalculationChoices choices = Choices();
    qinghe::Calculation calc = qinghe::calculation::Begin(qinghe::IncomeTypeOf(m_kind.value()),
                                                          AmountTexts(), choices);
    return qinghe::calculation::ReadAmount(calc, field, choices, {});
}

QLineEdit *CalcPanel::AmountField(std::size_t field) const
{
    return FieldNamed(qinghe::IncomeTypeOf(m_kind.value()).amounts.at(field).control);
}

QLineEdit *CalcPanel::FieldNamed(std::string_view name) const
{
    return findChild<QLineEdit *>(PanelText(name), Qt::FindDirectChildrenOnly);
}

QLabel *CalcPanel::LabelNamed(std::string_view name) const
{
    return findChild<QLabel *>(PanelText(name), Qt::FindDirectChildrenOnly);
}

void CalcPanel::WriteBack(QLineEdit *edit, const std::string &text)
{
    if (CoreText(edit->text()) == text)
        return; // as typed, or not read
    // First the trimmed text, then any other the calculation put there
    // ("0.00" for an empty optional amount).
    TrimField(edit);
    if (CoreText(edit->text()) != text)
        SetText(edit, PanelText(text));
}

void CalcPanel::TrimField(QLineEdit *edit)
{
    // Trimmed as typed, so that characters UTF-8 cannot carry (a lone
    // surrogate) stay as they are.
    SetText(edit, QString::fromStdU16String(qinghe::TrimText(edit->text().toStdU16String())));
}

void CalcPanel::ShowAmounts(const qinghe::Calculation &calc)
{
    for (std::size_t k = 0; k < calc.amounts.size(); ++k)
        WriteBack(AmountField(k), calc.amounts[k]);
}

bool CalcPanel::ShowRefusal(const qinghe::Calculation &calc)
{
    if (calc.Computed())
        return false;
    Refuse(AmountField(static_cast<std::size_t>(calc.refusedField)), LabelNamed(calc.messageLabel),
           Shown(calc.message));
    return true;
}

void CalcPanel::ShowResults(const qinghe::Calculation &calc)
{
    for (QWidget *figure : std::as_const(m_results))
        ShowFigure(calc, figure);
}

void CalcPanel::ShowResult(const qinghe::Calculation &calc, QLabel *figure)
{
    ShowFigure(calc, figure);
}

void CalcPanel::ShowFigure(const qinghe::Calculation &calc, QWidget *figure)
{
    const QString text = PanelText(calc.Result(CoreText(figure->objectName())));
    if (auto *label = qobject_cast<QLabel *>(figure))
        SetText(label, text);
    else if (auto *edit = qobject_cast<QLineEdit *>(figure))
        SetText(edit, text);
}

void CalcPanel::ShowMessage(const qinghe::Calculation &calc)
{
    if (!calc.message.Empty())
        SetText(LabelNamed(calc.messageLabel), Shown(calc.message));
}

bool CalcPanel::ShowReverse(qinghe::ReverseFrom from, const qinghe::ReverseCalculation &reverse)
{
    WriteBack(FieldNamed(qinghe::ReverseControl(m_kind.value(), from)), reverse.reverseText);
    for (std::size_t k = 1; k < reverse.amounts.size(); ++k)
        WriteBack(AmountField(k), reverse.amounts[k]);
    if (!reverse.Found()) {
        Refuse(FieldNamed(reverse.refusedControl), LabelNamed(reverse.messageLabel),
               Shown(reverse.message));
        return false;
    }
    SetText(AmountField(0), PanelText(*reverse.income));
    return true;
}

void CalcPanel::Refuse(QLineEdit *edit, QLabel *info, const QString &message)
{
    SetText(info, message);
    FocusAndSelect(edit);
}

void CalcPanel::FocusAndSelect(QLineEdit *edit)
{
    edit->setFocus();
    edit->selectAll();
}

void CalcPanel::SetText(QLabel *label, const QString &text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    label->resize(label->sizeHint().width(), label->height());
    NameResult(label);
}

void CalcPanel::SetText(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

QString CalcPanel::Amount(double value) const
{
    return QString::fromStdString(qinghe::FormatAmount(value, m_decimalSeparator));
}

QString CalcPanel::General(double value) const
{
    return QString::fromStdString(qinghe::FormatGeneral(value, m_decimalSeparator));
}

QString CalcPanel::Rate(double rate) const
{
    return QString::fromStdString(qinghe::FormatRate(rate, m_decimalSeparator));
}
