#pragma once
// The blank panel shown for the separator rows of the income-type list.

#include <QWidget>

class TFrmEmpty : public QWidget
{
    Q_OBJECT

public:
    explicit TFrmEmpty(QWidget *parent = nullptr);
};
