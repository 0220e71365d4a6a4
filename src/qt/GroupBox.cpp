#include "qt/GroupBox.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QStyle>

namespace brastel::qt {

void GroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics = fontMetrics();
  // Drawn here: the styles' own group box frame leaves room for a caption above it.
  qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true, 1, 0);
  if (title().isEmpty()) return;
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
  const QRect text =
      metrics.boundingRect(QRect(kTitleLeft, 0, width(), metrics.height()), flags, title());
  painter.fillRect(text.adjusted(-2, 0, 2, 0), palette().window());
  style()->drawItemText(&painter, text, flags, palette(), isEnabled(), title(),
                        QPalette::WindowText);
}

}  // namespace brastel::qt
