// Saves that fail, for every kind of save the windows make: the batch
// window's CSV and PDF, the tax year's CSV and PDF, the settlement tab's PDF,
// and printing to a file as the print dialog leaves the printer. On a full
// filesystem, past the file size limit (a CSV smaller than Qt's write buffer,
// which a buffered write would see fail only when flushed), onto a read-only
// file, a folder, a pipe or /dev/full, the old file stays byte for byte as it
// was, nothing is left beside it, and the window says why.

#include "ExpectedTexts.h"
#include "PanelFixture.h"
#include "batch/BatchModel.h"
#include "batch/UFrmBatch.h"
#include "taxyear/TaxYearModel.h"
#include "taxyear/TaxYearWindow.h"
#include "widgets/TablePrinting.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <memory>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace expected;
using namespace fixture;

enum class Save { BatchCsv, BatchPdf, YearCsv, YearPdf, SettlementPdf, PrintToFile };
enum class Failure {
    FullFilesystem,
    SizeLimit,
    ReadOnly,
    ReadOnlyFolder,
    Folder,
    Pipe,
    LinkToDevice,
    Device
};
Q_DECLARE_METATYPE(Save)
Q_DECLARE_METATYPE(Failure)

namespace {

const QByteArray OldBytes = QByteArrayLiteral("\xEF\xBB\xBF旧的文件，一个字节也不能少\r\n");

// The file size limit of the size-limit case: under every file the windows
// save, and well under Qt's 16 KiB write buffer.
constexpr rlim_t SizeLimit = 256;

bool IsCsv(Save save)
{
    return save == Save::BatchCsv || save == Save::YearCsv;
}

// What is at `path`, without following a link: the bytes of a file, the
// entries of a folder, a link's target, a device's numbers.
QByteArray State(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status { };
    if (lstat(name.constData(), &status) != 0)
        return "nothing";
    if (S_ISLNK(status.st_mode))
        return "link to " + QFile::encodeName(QFileInfo(path).symLinkTarget()) + ": "
                + State(QFileInfo(path).symLinkTarget());
    if (S_ISDIR(status.st_mode)) {
        QByteArray state = "folder";
        const QDir entries(path);
        for (const QString &entry : entries.entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                      | QDir::NoDotAndDotDot))
            state += " [" + entry.toUtf8() + ": " + State(entries.filePath(entry)) + "]";
        return state;
    }
    if (S_ISREG(status.st_mode))
        return "file " + QByteArray::number(status.st_mode & 07777, 8) + ": " + ReadBytes(path);
    if (S_ISFIFO(status.st_mode))
        return "pipe";
    return "device " + QByteArray::number(status.st_mode, 8) + " "
            + QByteArray::number(static_cast<qulonglong>(status.st_rdev));
}

// The names in the target's folder that begin with its name: the target
// itself and anything a save left beside it.
QStringList Beside(const QString &path)
{
    const QFileInfo target(path);
    return target.dir().entryList({target.fileName() + QLatin1Char('*')},
                                  QDir::AllEntries | QDir::Hidden | QDir::System);
}

// The filesystems a test mounts are the suite's own: in a mount namespace of
// its own, taken before any thread starts, they go with the process however
// it ends. Where there is none (not root), nothing is mounted.
void TakeOwnMountNamespace()
{
    if (geteuid() == 0 && unshare(CLONE_NEWNS) == 0)
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
}
Q_CONSTRUCTOR_FUNCTION(TakeOwnMountNamespace)

// A tmpfs of a few KiB mounted for one test and unmounted after; only root
// may mount it.
class SmallFilesystem
{
public:
    explicit SmallFilesystem(const QString &where) : m_where(QFile::encodeName(where))
    {
        if (geteuid() != 0) {
            m_whyNot = "mounting a tmpfs needs root";
            return;
        }
        if (!QDir().mkpath(where)
            || mount("tmpfs", m_where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, Options) != 0) {
            m_whyNot = "a tmpfs cannot be mounted here: " + QByteArray(std::strerror(errno));
            return;
        }
        m_mounted = true;
    }
    ~SmallFilesystem()
    {
        if (m_mounted)
            umount2(m_where.constData(), MNT_DETACH);
    }
    SmallFilesystem(const SmallFilesystem &) = delete;
    SmallFilesystem &operator=(const SmallFilesystem &) = delete;

    /// Why it is not mounted; empty when it is.
    const QByteArray &WhyNot() const { return m_whyNot; }

    bool MakeReadOnly()
    {
        return mount("tmpfs", m_where.constData(), "tmpfs",
                     MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, Options)
                == 0;
    }

    /// Fills what space is left with a file of its own.
    bool Fill()
    {
        QFile filler(QFile::decodeName(m_where) + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) > 0) { }
        return filler.error() == QFileDevice::ResourceError; // no space left
    }

private:
    static constexpr const char *Options = "size=16k,mode=0755";
    QByteArray m_where;
    QByteArray m_whyNot;
    bool m_mounted = false;
};

// The process's file size limit lowered, its signal ignored so that a write
// past it fails with EFBIG; both put back after.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_old;
        lowered.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool IsSet() const { return m_set; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_set = false;
};

// Answers the next file dialog with `path` as a platform's file dialog
// returns a name typed in it, without the checks of Qt's own, which asks
// before replacing a file and goes into a folder rather than choose it. Any
// other modal box is closed.
void ReturnFromFileDialog(QObject *context, const QString &path, bool *answered)
{
    *answered = false;
    QTimer::singleShot(0, context, [path, answered] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            if (modal)
                modal->close();
            return;
        }
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
        *answered = true;
    });
}

// A small table printed as the windows print theirs.
bool PrintSmallTable(QPrinter *printer)
{
    return PrintTable(
            printer, QStringLiteral("批量计算"),
            {{"收入金额", "应纳税额", "提示"}, {"5000", "0.00", ""}, {"合计", "0.00", ""}},
            [](int, int) {});
}

} // namespace

class TestSaveFailures : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void printToFileSavesAWholePdf();

private:
    /// Opens the window of `save` with a table in it.
    void openWindow(Save save);
    /// Saves to `path` as `save` does, and gives the message the window shows.
    QString saveTo(Save save, const QString &path);

    std::unique_ptr<QTemporaryDir> folder; // one for each test
    std::unique_ptr<TFrmBatch> batch;
    std::unique_ptr<TaxYearWindow> year;
};

void TestSaveFailures::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

void TestSaveFailures::cleanup()
{
    batch.reset();
    year.reset();
    folder.reset();
}

void TestSaveFailures::openWindow(Save save)
{
    switch (save) {
    case Save::BatchCsv:
    case Save::BatchPdf: {
        batch = std::make_unique<TFrmBatch>();
        batch->SetDecimalSeparator(QStringLiteral("."));
        QVERIFY(ShowActive(batch.get()));
        QString rows;
        for (int row = 1; row <= 20; ++row)
            rows += QString::number(4000 + 500 * row) + QLatin1Char('\n');
        QApplication::clipboard()->setText(rows);
        Click(batch.get(), "BtnPaste");
        QTRY_VERIFY(!batch->Model()->IsBusy());
        return;
    }
    case Save::YearCsv:
    case Save::YearPdf:
    case Save::SettlementPdf:
        year = std::make_unique<TaxYearWindow>();
        year->SetDecimalSeparator(QStringLiteral("."));
        QVERIFY(ShowActive(year.get()));
        Choice(year.get(), "CmbYear")->setCurrentText(QStringLiteral("2024年"));
        year->Model()->Fill(0, 0, 11, QStringLiteral("15000"));
        year->Model()->Fill(1, 0, 11, QStringLiteral("2000"));
        if (save == Save::SettlementPdf)
            Child<QTabWidget>(year.get(), "TabsYear")->setCurrentIndex(1);
        return;
    case Save::PrintToFile:
        return;
    }
}

QString TestSaveFailures::saveTo(Save save, const QString &path)
{
    if (save == Save::PrintToFile) {
        // As the print dialog leaves the printer when printing to a file.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QString message = PrintOn(&printer, PrintSmallTable);
        if (printer.outputFileName() != path)
            return QStringLiteral("the printer's file name was not put back");
        return message;
    }
    QWidget *window = batch ? static_cast<QWidget *>(batch.get()) : year.get();
    const char *button = save == Save::BatchCsv || save == Save::YearCsv ? "BtnSave"
            : save == Save::SettlementPdf                                ? "BtnPdfSettle"
                                                                         : "BtnPdf";
    bool answered = false;
    ReturnFromFileDialog(this, path, &answered);
    Click(window, button);
    if (!answered)
        return QStringLiteral("the file dialog was not answered");
    return Label(window, save == Save::SettlementPdf ? "TxtSettleInfo" : "TxtInfo")->text();
}

void TestSaveFailures::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<Save>("save");
    QTest::addColumn<Failure>("failure");
    const std::pair<Save, const char *> saves[]
            = {{Save::BatchCsv, "batch CSV"},           {Save::BatchPdf, "batch PDF"},
               {Save::YearCsv, "tax year CSV"},         {Save::YearPdf, "tax year PDF"},
               {Save::SettlementPdf, "settlement PDF"}, {Save::PrintToFile, "print to file"}};
    const std::pair<Failure, const char *> failures[]
            = {{Failure::FullFilesystem, "full filesystem"},
               {Failure::SizeLimit, "file size limit"},
               {Failure::ReadOnly, "read-only file"},
               {Failure::ReadOnlyFolder, "read-only folder"},
               {Failure::Folder, "folder"},
               {Failure::Pipe, "pipe"},
               {Failure::LinkToDevice, "link to /dev/full"}};
    for (const auto &[save, saveName] : saves)
        for (const auto &[failure, failureName] : failures)
            QTest::addRow("%s, %s", saveName, failureName) << save << failure;
    // The print dialog takes any name; the file dialogs add a suffix to it.
    QTest::newRow("print to file, /dev/full") << Save::PrintToFile << Failure::Device;
}

void TestSaveFailures::failedSaveKeepsTheOldFile()
{
    QFETCH(Save, save);
    QFETCH(Failure, failure);
    const QString name = IsCsv(save) ? QStringLiteral("旧.csv") : QStringLiteral("旧.pdf");
    QString path = folder->filePath(name);
    QString reason;
    std::unique_ptr<SmallFilesystem> filesystem;
    switch (failure) {
    case Failure::FullFilesystem:
        filesystem = std::make_unique<SmallFilesystem>(folder->filePath(QStringLiteral("满")));
        if (!filesystem->WhyNot().isEmpty())
            QSKIP(filesystem->WhyNot().constData());
        path = folder->filePath(QStringLiteral("满/") + name);
        QVERIFY(WriteBytes(path, OldBytes));
        QVERIFY(filesystem->Fill());
        reason = NoSpaceLeft;
        break;
    case Failure::SizeLimit:
        QVERIFY(WriteBytes(path, OldBytes));
        // A PDF is made aside first, past the limit too, and found cut short
        // there; a CSV fails only when written.
        reason = IsCsv(save) ? FileTooLarge : MadeNotWhole;
        break;
    case Failure::ReadOnly:
        if (geteuid() == 0) {
            // Root writes a file whatever its mode: a filesystem mounted
            // read-only refuses root too.
            filesystem
                    = std::make_unique<SmallFilesystem>(folder->filePath(QStringLiteral("只读")));
            if (!filesystem->WhyNot().isEmpty())
                QSKIP(filesystem->WhyNot().constData());
            path = folder->filePath(QStringLiteral("只读/") + name);
            QVERIFY(WriteBytes(path, OldBytes));
            QVERIFY(filesystem->MakeReadOnly());
        } else {
            QVERIFY(WriteBytes(path, OldBytes));
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
        }
        reason = QStringLiteral("Existing file %1 is not writable").arg(path);
        break;
    case Failure::ReadOnlyFolder: {
        // A new file where nothing may be written: the system's reason in
        // the window's words, not in the system's.
        const QString into = folder->filePath(QStringLiteral("只读夹"));
        path = into + QLatin1Char('/') + name;
        if (geteuid() == 0) {
            filesystem = std::make_unique<SmallFilesystem>(into);
            if (!filesystem->WhyNot().isEmpty())
                QSKIP(filesystem->WhyNot().constData());
            QVERIFY(filesystem->MakeReadOnly());
            reason = ReadOnlyFilesystem;
        } else {
            QVERIFY(QDir().mkpath(into));
            QVERIFY(QFile::setPermissions(into, QFile::ReadOwner | QFile::ExeOwner));
            reason = NoPermission;
        }
        break;
    }
    case Failure::Folder:
        QVERIFY(QDir(folder->path()).mkdir(name));
        QVERIFY(WriteBytes(path + QStringLiteral("/里面.txt"), OldBytes));
        reason = IsAFolder;
        break;
    case Failure::Pipe:
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        reason = NotARegularFile;
        break;
    case Failure::LinkToDevice:
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
        reason = NotARegularFile;
        break;
    case Failure::Device:
        path = QStringLiteral("/dev/full");
        if (!QFileInfo::exists(path))
            QSKIP("there is no /dev/full here");
        reason = NotARegularFile;
        break;
    }
    openWindow(save);
    if (QTest::currentTestFailed())
        return;
    const QByteArray before = State(path);
    const QStringList beside = Beside(path);
    if (failure == Failure::Device || failure == Failure::LinkToDevice)
        QVERIFY(before.startsWith("device") || before.contains(": device"));

    QString message;
    if (failure == Failure::SizeLimit) {
        FileSizeLimit limit(SizeLimit);
        QVERIFY(limit.IsSet());
        message = saveTo(save, path);
    } else {
        message = saveTo(save, path);
    }
    QCOMPARE(message, CannotSave(QFileInfo(path).fileName(), reason));
    QCOMPARE(State(path), before);
    QCOMPARE(Beside(path), beside);
    if (failure == Failure::ReadOnlyFolder && geteuid() != 0)
        QFile::setPermissions(QFileInfo(path).absolutePath(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    if (failure != Failure::SizeLimit)
        return;
    // The same save under no limit: a file over the limit and, for a CSV,
    // under Qt's write buffer, so that a buffered write would have failed
    // only at the flush.
    const QString whole = folder->filePath(QStringLiteral("好的/") + name);
    QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("好的")));
    QCOMPARE(saveTo(save, whole), QString());
    const qint64 size = QFileInfo(whole).size();
    QCOMPARE_GT(size, qint64{SizeLimit});
    if (IsCsv(save))
        QCOMPARE_LT(size, qint64{16384});
}

// Printing to a file, as the print dialog leaves the printer, replaces the
// old file by a whole PDF and leaves nothing beside it.
void TestSaveFailures::printToFileSavesAWholePdf()
{
    const QString path = folder->filePath(QStringLiteral("打印.pdf"));
    QVERIFY(WriteBytes(path, OldBytes));
    QCOMPARE(saveTo(Save::PrintToFile, path), QString());
    const QByteArray pdf = ReadBytes(path);
    QVERIFY(pdf.startsWith("%PDF"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    QCOMPARE(Beside(path), QStringList{QStringLiteral("打印.pdf")});

    // A printer that cannot print leaves the old file.
    QVERIFY(WriteBytes(path, OldBytes));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QCOMPARE(PrintOn(&printer, [](QPrinter *) { return false; }),
             CannotSave(QStringLiteral("打印.pdf"), MadeNotWhole));
    QCOMPARE(ReadBytes(path), OldBytes);
}

QTEST_MAIN(TestSaveFailures)
#include "tst_savefailures.moc"
