// The user's change to a Qt field, handed to the model as one replacement: where it happened
// matters, since the model refuses, cuts or capitalises it there.

#include <gtest/gtest.h>

#include "qt/TextDifference.h"

namespace brastel::qt {
namespace {

TEST(TextDifferenceTest, TheCaretSaysWhereInARepeatedRunTheChangeWas) {
  struct Case {
    const char* what;
    const char* before;
    const char* after;
    int caret;
    int position;
    int removed;
    const char* inserted;
  };
  const Case cases[] = {
      {"typed at the end", "ab", "aba", 3, 2, 0, "a"},
      // In a run of one letter the common ends cannot tell where; the caret can.
      {"typed at the start of a run", "aaa", "aaaa", 1, 0, 0, "a"},
      {"typed in the middle of a run", "aaa", "aaaa", 2, 1, 0, "a"},
      {"deleted in the middle of a run", "aaa", "aa", 1, 1, 1, ""},
      {"a selection replaced by a paste", "hello world", "hello there", 11, 6, 5, "there"},
      {"a selection replaced by the same text", "abab", "abab", 2, 2, 0, ""},
      {"no caret: the common ends decide", "abc", "abXc", -1, 2, 0, "X"},
      {"a caret that cannot be right: the common ends decide", "abc", "abcd", 1, 3, 0, "d"},
  };
  for (const Case& c : cases) {
    const Change change =
        Difference(QString::fromLatin1(c.before), QString::fromLatin1(c.after), c.caret);
    EXPECT_EQ(change.position, c.position) << c.what;
    EXPECT_EQ(change.removed, c.removed) << c.what;
    EXPECT_EQ(change.inserted, QString::fromLatin1(c.inserted)) << c.what;
  }
}

}  // namespace
}  // namespace brastel::qt
