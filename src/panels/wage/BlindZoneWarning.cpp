#include "panels/wage/BlindZoneWarning.h"

#include "config/Settings.h"
#include "panels/wage/BlindZone.h"

#include <QLabel>
#include <QMessageBox>

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void CheckBonusBlindZone(QLabel *info, double bonus)
{
    const qinghe::BlindZone *zone = qinghe::FindBonusBlindZone(bonus);
    if (!zone)
        return;

    const QString text = FromUtf8(zone->text);
    if (info->text() != text) {
        info->setText(text);
        info->resize(info->sizeHint().width(), info->height()); // message labels follow their text
    }

    QMessageBox box(QMessageBox::Warning, FromUtf8(qinghe::BlindZoneWarningCaption),
                    FromUtf8(qinghe::BlindZoneWarning(qinghe::SupportContact)), QMessageBox::Ok,
                    info->window());
    box.setObjectName(QStringLiteral("BlindZoneWarning"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
