#include "Widgets.h"

#include <QApplication>
#include <QPainter>
#include <QTextOption>

namespace ui::qt {

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen pen(color);
    pen.setStyle(dotted ? Qt::DotLine : Qt::SolidLine);
    p.setPen(pen);
    p.drawLine(from, to);
}

SimpleComboWidget::SimpleComboWidget(QWidget* parent)
    : QWidget(parent), edit(new QLineEdit(this)), list(new QListWidget(this)) {}

void SimpleComboWidget::resizeEvent(QResizeEvent*) {
    const int editHeight = edit->sizeHint().height();
    edit->setGeometry(0, 0, width(), editHeight);
    list->setGeometry(0, editHeight, width(), height() - editHeight);
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    QTextOption textOption;
    QList<qreal> tabs;
    for (int s : stops_) tabs.append(s);
    textOption.setTabArray(tabs);
    painter->save();
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                        : QPalette::Text));
    painter->drawText(QRectF(opt.rect.adjusted(3, 0, 0, 0)), text, textOption);
    painter->restore();
}

} // namespace ui::qt
