#pragma once
// Reading and writing table files for the batch window. The encoding and the
// separator are decided by CsvText; this adds the file itself and the codecs
// that standard C++ lacks (GB18030 and UTF-16 through Qt's converters).
// Every file a window saves, a table or a PDF, is saved whole here.

#include "core/batch/BatchRules.h"
#include "core/batch/CsvText.h"

#include <QString>

class QIODevice;

#include <functional>
#include <string>
#include <vector>

struct TableText {
    std::string text; ///< UTF-8, the byte-order mark dropped
    QString error;    ///< empty when the file was read
};

/// Reads the text of the table file at `path`: a regular file (not a
/// folder, device or FIFO) of at most 64 MiB, in UTF-8, UTF-16 (its units
/// whole and paired) or GB18030. Otherwise a message saying why.
TableText ReadTableText(const QString &path);

struct TableFileResult {
    std::vector<qinghe::CsvRow> rows;
    QString error; ///< empty when the file was read
};

/// Reads the CSV file at `path`: any of the encodings and separators that
/// CsvText detects, up to 64 MiB. A file that cannot be read, or whose bytes
/// are not valid in its encoding, gives a message saying why.
TableFileResult ReadTableFile(const QString &path, const QString &decimalSeparator);

struct BatchFileResult {
    qinghe::BatchInput input;
    QString error; ///< empty when the file was read
};

/// Reads the amount rows of the batch table at `path` as ReadBatchInput does,
/// with ReadTableFile's encodings, separators and size limit. A file refused
/// by ReadBatchInput gives its message.
BatchFileResult ReadBatchFile(const QString &path, const QString &decimalSeparator);

/// The separator of the CSV files saved where amounts are written with
/// `decimalSeparator`: the comma, or the semicolon where the comma is the
/// decimal separator, as spreadsheets there write them.
char SavedSeparator(const QString &decimalSeparator);

/// Writes `rows` to `path` as CSV in UTF-8 with a byte-order mark, separated
/// by `separator`, lines ended by CR LF, as WriteCsvFile does.
QString WriteTableFile(const QString &path, const std::vector<qinghe::CsvRow> &rows,
                       char separator = ',');

/// Writes `csv` (CSV text) to `path` in UTF-8 with a byte-order mark, as
/// SaveFileWhole does: either the whole file is saved or any file at `path`
/// is left as it was. Gives an empty text or the window's message.
QString WriteCsvFile(const QString &path, const std::string &csv);

/// Makes the file at `path` with `write`, which writes a whole file at the
/// path it is given (a temporary one) and says whether it succeeded and the
/// file is whole; only then is it saved at `path` by SaveFileWhole. A target
/// that may not be replaced is refused before anything is made. Gives an
/// empty text or the window's message.
QString WriteFileThrough(const QString &path,
                         const std::function<bool(const QString &temporaryPath)> &write);

/// The one way every window saves a file: the bytes of `source`, read to its
/// end, are written beside `path` with every write checked and then put at
/// `path` in one step. A failure leaves any file at `path` exactly as it was
/// and gives the window's message with the system's reason. Only a regular
/// file, or none, is replaced: a folder, a device (/dev/full), a pipe... is
/// refused, a symbolic link followed as the save follows it. Empty when saved.
QString SaveFileWhole(const QString &path, QIODevice &source);

/// What the window says of a file at `path` that could not be saved, and why:
/// `reason` is the window's own words or Qt's error string, and the system's
/// common errors among the latter (no permission, a read-only filesystem, no
/// space left …) are given in the interface's language, as the rest is.
QString CannotSaveMessage(const QString &path, const QString &reason);
