#pragma once
// The application's style: the platform's own, except that its standard icons
// are read when they are first drawn rather than when a widget asks for them.
// A menu bar asks for its overflow icon as it is made, and reading that icon
// loads every image-format plug-in on the machine; the calculator's menu bar
// never overflows, so the icon is never drawn.

#include <QProxyStyle>

class StartupStyle : public QProxyStyle
{
    Q_OBJECT

public:
    StartupStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
