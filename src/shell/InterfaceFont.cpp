#include "shell/InterfaceFont.h"

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#endif
#if defined(__linux__)
#include <sched.h>
#endif

void UseInterfaceFont()
{
    // The face is stored uncompressed, so the font database reads it where
    // the program holds it, without a copy.
    const QResource face(QStringLiteral(":/fonts/QingheHei.ttf"));
    if (!face.isValid() || face.compressionAlgorithm() != QResource::NoCompression)
        return;
    const int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char *>(face.data()), static_cast<qsizetype>(face.size())));
    const QStringList faces = QFontDatabase::applicationFontFamilies(id);
    if (faces.isEmpty())
        return;
    QFont font = QApplication::font();
    font.setFamilies(faces + font.families());
    // Drawn by its outlines, as on a high-density screen, without FreeType's
    // hinting: the hinting of a glyph of many strokes (the traditional
    // characters above all) was most of what the first frame cost beyond a
    // bare window, for a look that differs only in the sharpness of a few
    // horizontal strokes.
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}

FontConfigurationReader::FontConfigurationReader()
{
#if __has_include(<dlfcn.h>)
    // fontconfig is Qt's on such platforms, loaded with Qt's libraries: its
    // FcInit() is found among them, so the program neither links it nor needs
    // its headers. FcInit() is safe beside other threads (a second reader
    // would only read the files again).
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init)
        return;
#if defined(__linux__)
    const int starter = sched_getcpu();
#endif
    Reading = std::thread([=] {
#if defined(__linux__)
        // Linux starts a thread on its starter's processor and moves it only
        // when it balances the load, later than the reading ends: meanwhile
        // the two threads would take turns. Any other processor will do.
        cpu_set_t others;
        if (starter >= 0 && sched_getaffinity(0, sizeof others, &others) == 0) {
            CPU_CLR(starter, &others);
            if (CPU_COUNT(&others) > 0)
                sched_setaffinity(0, sizeof others, &others);
        }
#endif
        init();
    });
#endif
}

FontConfigurationReader::~FontConfigurationReader()
{
    Wait();
}

void FontConfigurationReader::Wait()
{
    if (Reading.joinable())
        Reading.join();
}
