#pragma once
// Reading and writing table files for the batch window. The encoding and the
// separator are decided by CsvText; this adds the file itself and the codecs
// that standard C++ lacks (GB18030 and UTF-16 through Qt's converters).

#include "batch/CsvText.h"

#include <QString>

#include <string>
#include <vector>

struct TableFileResult {
    std::vector<qinghe::CsvRow> rows;
    QString error; ///< empty when the file was read
};

/// Reads the CSV file at `path`: any of the encodings and separators that
/// CsvText detects, up to 64 MiB. A file that cannot be read gives a message
/// saying why.
TableFileResult ReadTableFile(const QString &path, const QString &decimalSeparator);

/// Writes `rows` to `path` as CSV in UTF-8 with a byte-order mark, comma
/// separated, lines ended by CR LF. Either the whole file is written or the
/// file is left as it was; gives an empty text or a message.
QString WriteTableFile(const QString &path, const std::vector<qinghe::CsvRow> &rows);

/// What the window says of a file at `path` that could not be saved.
QString CannotSaveMessage(const QString &path);
