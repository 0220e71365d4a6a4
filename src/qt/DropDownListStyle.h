#pragma once
// A non-editable combo box drops down as many rows as its model asks, under every style: some
// (Fusion among them) would otherwise show all its items as a pop-up menu as tall as the
// screen.

#include <QProxyStyle>

namespace brastel::qt {

class DropDownListStyle : public QProxyStyle {
 public:
  // Over a new instance of the application's style, which the proxy then owns.
  DropDownListStyle();

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;
};

}  // namespace brastel::qt
