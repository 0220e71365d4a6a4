#pragma once
// What the user changed in a Qt text field, as the one replacement the forms model takes.

#include <QString>

namespace brastel::qt {

struct Change {
  int position = 0;
  int removed = 0;
  QString inserted;
  friend bool operator==(const Change&, const Change&) = default;
};

// The one replacement that turned `before` into `after`, anchored at the caret, which
// stands just after what was inserted; without that anchor the common ends decide.
Change Difference(const QString& before, const QString& after, int caret);

}  // namespace brastel::qt
