/*
 * Cuts the text to the present width at each paint and leaves text() whole, so that comparing the
 * two tells whether a tool tip is needed.
 */
#include "qt/ElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace brastel::qt {

// A minimum width of 0 lets a layout squeeze the label below its text, which QLabel's own hint
// would prevent.
QSize ElidedLabel::minimumSizeHint() const {
  return {0, QLabel::minimumSizeHint().height()};
}

bool ElidedLabel::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QLabel::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  if (Shown() != text()) {
    QToolTip::showText(help->globalPos(), text(), this);
  } else {
    QToolTip::hideText();
  }
  return true;
}

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  style()->drawItemText(&painter, contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, palette(),
                        isEnabled(), Shown(), QPalette::WindowText);
}

QString ElidedLabel::Shown() const {
  return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

}  // namespace brastel::qt
