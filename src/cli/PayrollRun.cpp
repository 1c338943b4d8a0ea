#include "cli/PayrollRun.h"

#include "cli/BatchRun.h"
#include "cli/Echo.h"
#include "cli/Speech.h"
#include "core/payroll/PayrollStream.h"

#include <optional>
#include <string>

namespace qinghe::cli {

namespace {

// The first reading reads the header and plans the register; the second
// writes the rows.
class PayrollPasses : public TablePasses
{
public:
    PayrollPasses(PayrollSettings settings, std::FILE *out)
        : m_settings(std::move(settings)), m_out(out)
    { }

    std::string_view DecimalSeparator() const override { return m_settings.decimalSeparator; }
    void Restart() override { stream.emplace(m_settings); }
    void Check(std::string_view text) override { stream->Plan(text); }
    bool Checked() override
    {
        stream->FinishPlan();
        return Chinese(stream->Refusal()).empty();
    }
    bool Calculate(std::string_view text) override
    {
        stream->Feed(text, m_out.text);
        return m_out.Flush(false);
    }
    bool Finish() override
    {
        stream->Finish(m_out.text);
        return m_out.Flush(true);
    }

    std::optional<PayrollStream> stream;

private:
    PayrollSettings m_settings;
    Output m_out;
};

} // namespace

int RunPayroll(const Arguments &args, std::FILE *out, std::FILE *messages)
{
    PayrollSettings settings;
    settings.year = args.payrollYear;
    settings.kind = args.payrollKind;
    PayrollPasses passes(settings, out);
    const text::Text failure = ReadTableTwice(args.batchFile, passes);
    if (!failure.Empty()) {
        std::fprintf(messages, "qinghe-cli: %s\n", Shown(failure).c_str());
        return 2;
    }
    const PayrollStream &stream = *passes.stream;
    if (!Chinese(stream.Refusal()).empty()) {
        // The refusal may quote a caption of the table.
        std::fprintf(messages, "qinghe-cli: %s\n",
                     Shown(Labelled(InputName(args.batchFile), Escaped(Shown(stream.Refusal()))))
                             .c_str());
        return 1;
    }
    WarnUnclosedQuote(messages, args.batchFile, stream.UnclosedQuoteLine(),
                      stream.UnclosedQuoteTooLong());
    if (stream.RefusedRows() > 0)
        std::fprintf(
                messages, "qinghe-cli: %s\n",
                Shown(text::Format(QH_TR("Cli", "注意：%2行中有%1行被拒绝，各在%3列中有其消息"),
                                   {std::to_string(stream.RefusedRows()),
                                    std::to_string(stream.Rows()),
                                    PayrollMessageCaption.Chinese()}))
                        .c_str());
    return 0;
}

} // namespace qinghe::cli
