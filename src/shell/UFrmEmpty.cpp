#include "shell/UFrmEmpty.h"

TFrmEmpty::TFrmEmpty(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmEmpty"));
    resize(320, 240);
}
