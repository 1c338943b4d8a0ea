#pragma once
// Running the built qinghe-cli (its path comes from the build as QINGHE_CLI)
// and collecting what it says.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>

#include <memory>
#include <vector>

namespace cli {

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

/// Runs qinghe-cli with `args`, writing `input` to its standard input (a
/// pipe), in the environment's language or, with `english`, in English (the
/// locale's variables cleared but LANG).
inline Run Start(const QStringList &args, const QByteArray &input = {}, bool english = false)
{
    QProcess process;
    if (english) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        process.setProcessEnvironment(environment);
    }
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

/// The same in English: what a usage error says is checked in its English.
inline Run StartEnglish(const QStringList &args, const QByteArray &input = {})
{
    return Start(args, input, true);
}

/// Runs qinghe-cli once for each argument list, several at a time, without input.
inline std::vector<Run> StartAll(const QList<QStringList> &argLists)
{
    constexpr qsizetype AtOnce = 8;
    std::vector<Run> runs(static_cast<std::size_t>(argLists.size()));
    for (qsizetype first = 0; first < argLists.size(); first += AtOnce) {
        const qsizetype end = std::min(argLists.size(), first + AtOnce);
        std::vector<std::unique_ptr<QProcess>> processes;
        for (qsizetype k = first; k < end; ++k) {
            processes.push_back(std::make_unique<QProcess>());
            processes.back()->start(QStringLiteral(QINGHE_CLI), argLists[k]);
            processes.back()->closeWriteChannel();
        }
        for (qsizetype k = first; k < end; ++k) {
            QProcess &process = *processes[static_cast<std::size_t>(k - first)];
            Run &run = runs[static_cast<std::size_t>(k)];
            if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
                qWarning("qinghe-cli %s did not end normally", qPrintable(argLists[k].join(u' ')));
                continue;
            }
            run.status = process.exitCode();
            run.out = process.readAllStandardOutput();
            run.err = process.readAllStandardError();
        }
    }
    return runs;
}

} // namespace cli
