#include "shell/InterfaceFont.h"

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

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
    QApplication::setFont(font);
}
