#include "batch/BatchModel.h"

#include "widgets/ShownText.h"
#include "widgets/TextAndFont.h"

#include <QBrush>
#include <QFont>

#include <utility>

namespace {

// The characters of a cell the table shows; longer texts end in "…".
constexpr std::size_t ShownCharacters = 200;
// The characters of a cell its tooltip shows.
constexpr std::size_t TooltipCharacters = 4000;

} // namespace

BatchModel::BatchModel(QObject *parent) : QAbstractTableModel(parent)
{
    connect(&m_job, &SlicedJob::Progress, this, &BatchModel::Progress);
}

void BatchModel::SetDecimalSeparator(const QString &separator)
{
    std::string chosen = separator.isEmpty() ? std::string(".") : CoreText(separator);
    if (chosen == m_decimalSeparator)
        return;
    m_decimalSeparator = std::move(chosen);
    Changed();
}

void BatchModel::SetShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (shown) {
        Changed();
        return;
    }
    m_job.Stop();
    LetGo();
}

void BatchModel::Changed()
{
    if (!m_shown)
        return;
    // A computation still running is dropped, and the table shown let go
    // before the new one is computed.
    m_job.Stop();
    LetGo();
    emit Started();
    Compute();
}

void BatchModel::Run(std::vector<SlicedJob::Pass> passes, std::function<void()> done)
{
    m_job.Start(std::move(passes), std::move(done));
}

void BatchModel::Show(const std::function<void()> &take)
{
    beginResetModel();
    take();
    endResetModel();
    emit Computed();
}

QVariant BatchModel::CellData(std::string_view text, int role, const CellLook &look,
                              const qinghe::text::Text *words)
{
    // The program's words in the interface's language, the table's own texts as they came.
    const auto shown = [&](std::size_t characters) {
        if (words == nullptr)
            return PanelText(qinghe::ShortenedText(text, characters));
        return PanelText(qinghe::ShortenedText(CoreText(Shown(*words)), characters));
    };
    switch (role) {
    case Qt::DisplayRole:
        return shown(ShownCharacters);
    case Qt::ToolTipRole:
        if (words == nullptr && qinghe::ShortenedText(text, ShownCharacters).size() == text.size())
            return {};
        return shown(TooltipCharacters);
    case Qt::EditRole:
        // The whole text, for copying.
        return PanelText(text);
    case Qt::ForegroundRole:
        return look.red ? QVariant(QBrush(Qt::red)) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue((look.right ? Qt::AlignRight : Qt::AlignLeft)
                                   | Qt::AlignVCenter);
    case Qt::FontRole:
        if (look.bold) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

std::vector<qinghe::CsvRow> BatchModel::TableTexts() const
{
    std::vector<qinghe::CsvRow> table;
    table.reserve(static_cast<std::size_t>(rowCount()) + 1);
    ForEachTableRow([&table](const qinghe::CsvRow &cells) { table.push_back(cells); });
    return table;
}

std::vector<qinghe::CsvRow> BatchModel::ShownTableTexts() const
{
    std::vector<qinghe::CsvRow> table = TableTexts();
    if (table.empty())
        return table;
    qinghe::CsvRow &captions = table.front();
    for (std::size_t c = 0; c < captions.size(); ++c)
        captions[c] = CoreText(headerData(static_cast<int>(c), Qt::Horizontal).toString());
    for (std::size_t r = 1; r < table.size(); ++r) {
        qinghe::CsvRow &cells = table[r];
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (const auto words = Words(static_cast<int>(r) - 1, static_cast<int>(c)))
                cells[c] = CoreText(Shown(*words));
        }
    }
    return table;
}
