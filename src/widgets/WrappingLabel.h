#pragma once
// A text that goes on in a new line where its width ends, and asks for the
// height its lines need at the width it has: a window narrowed, or a longer
// message put in, makes room for it instead of cutting its last lines off.

#include <QLabel>

class WrappingLabel : public QLabel
{
public:
    explicit WrappingLabel(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_width = -1; // the width last given, which the lines follow
};
