/*
 * Answers the combo box pop-up hint itself, with 0, and passes every other hint on to a fresh
 * instance of the application's style, found by its name.
 */
#include "qt/DropDownListStyle.h"

#include <QApplication>
#include <QStyleFactory>

namespace brastel::qt {

DropDownListStyle::DropDownListStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int DropDownListStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* returnData) const {
  if (hint == QStyle::SH_ComboBox_Popup) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace brastel::qt
