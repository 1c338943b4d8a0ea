#pragma once
// A row of controls that goes on in a new line where the width ends, as the
// words of a paragraph do: the choices and buttons above a window's table
// take one line on a wide screen and as many as they need on a small one.

#include <QLayout>
#include <QList>

class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget *parent = nullptr);
    ~FlowLayout() override;

    /// Keeps `layout` (a caption with its field, say) on one line, whole.
    void addLayout(QLayout *layout);
    /// Room of `width` between the items on either side of it, on its line.
    void addSpacing(int width);

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    /// Lays the items out in `rect` (when `apply`), returning the height used.
    int Arrange(const QRect &rect, bool apply) const;
    int Gap(bool horizontal) const;

    QList<QLayoutItem *> m_items;
    int m_linesHeight = 0; // the height of the lines at the width last given
};
