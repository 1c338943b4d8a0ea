#pragma once
// Running the built qinghe-cli (its path comes from the build as QINGHE_CLI)
// and collecting what it says.

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTest>

namespace cli {

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

/// Runs qinghe-cli with `args`, writing `input` to its standard input (a pipe).
inline Run Start(const QStringList &args, const QByteArray &input = {})
{
    QProcess process;
    process.start(QStringLiteral(QINGHE_CLI), args);
    Run run;
    if (!process.waitForStarted()) {
        qWarning("qinghe-cli did not start: %s", qPrintable(process.errorString()));
        return run;
    }
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        qWarning("qinghe-cli %s did not end normally", qPrintable(args.join(u' ')));
        return run;
    }
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace cli
