#pragma once
// --batch: a table file (or standard input) in any of the encodings the batch
// window reads, decoded and passed on piece by piece to the core's batch
// stream, and its CSV written to the output as it comes.

#include "cli/Arguments.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace qinghe::cli {

/// A table's two readings: the first to check it (and plan it), with nothing
/// written; the second to calculate it and write its rows.
class TablePasses
{
public:
    virtual ~TablePasses() = default;
    /// The decimal separator amounts are written with (it decides the field separator).
    virtual std::string_view DecimalSeparator() const = 0;
    /// The first reading begins (again, when the text turned out not to be UTF-8).
    virtual void Restart() = 0;
    /// The first reading's next piece of text, decoded to UTF-8.
    virtual void Check(std::string_view text) = 0;
    /// The first reading is over and every row is within the bounds: false
    /// stops here, the caller saying why.
    virtual bool Checked() = 0;
    /// The second reading's next piece; false when the output cannot be written.
    virtual bool Calculate(std::string_view text) = 0;
    /// The end of the second reading; false when the output cannot be written.
    virtual bool Finish() = 0;
};

/// Reads the table `name` (a file, or "-" for standard input, kept in a
/// temporary file meanwhile) twice through `passes`, in any of the encodings
/// the batch window reads. Gives an empty text, or a message when the input
/// cannot be opened, read or decoded, has a row beyond MaxBatchRowBytes or
/// MaxBatchCells, changed between the readings, or the output cannot be written.
text::Text ReadTableTwice(const std::string &name, TablePasses &passes);

/// How a message names the input `name`: quoted, or "standard input".
text::Text InputName(const std::string &name);

/// The warning about a quote never closed on `line` (nothing for line 0).
void WarnUnclosedQuote(std::FILE *messages, const std::string &name, std::size_t line,
                       bool tooLong);

/// Output written in pieces of about 64 KiB.
class Output
{
public:
    explicit Output(std::FILE *file) : m_file(file) { }
    std::string text;
    /// Writes what is held once it reaches a piece, or always; false on a write error.
    bool Flush(bool always)
    {
        if (text.size() < (std::size_t{64} << 10) && !always)
            return true;
        const bool written = std::fwrite(text.data(), 1, text.size(), m_file) == text.size();
        text.clear();
        return written && (!always || std::fflush(m_file) == 0);
    }

private:
    std::FILE *m_file;
};

/// Runs the batch of `args`, writing its CSV to `out` and warnings about the
/// input that was still read (a quote never closed) to `messages`. Gives an
/// empty text, or a message when the input cannot be opened, read or decoded,
/// or the output cannot be written.
text::Text RunBatch(const Arguments &args, std::FILE *out, std::FILE *messages);

} // namespace qinghe::cli
