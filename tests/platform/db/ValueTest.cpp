// Dates as the database keeps them (ISO text in local time) read back as date-times.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <cstdlib>
#include <ctime>

#include "platform/db/Value.h"

using erp::db::FromIsoText;

namespace {

// Built from a date and a time with no zone given, the result is in local time, which the timeSpec
// check below relies on. Left-out time parts mean midnight.
QDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

TEST(DateText, ReadsTheDatabaseFormsAndRefusesWhatIsNoDate) {
  struct Case {
    const char* text;
    QDateTime expected;  // invalid: not a date
  };
  // 2024 is a leap year and 2023 is not, so 29 February is read in one and refused in the other. A
  // time without seconds is refused outright, not cut down to its date.
  const Case cases[] = {
      {"2024-03-05 12:34:56", At(2024, 3, 5, 12, 34, 56)},
      {"2024-03-05T07:08:09", At(2024, 3, 5, 7, 8, 9)},
      {"2024-03-05", At(2024, 3, 5)},
      {"  2024-12-31 23:59:59 ", At(2024, 12, 31, 23, 59, 59)},
      {"2024-02-29 00:00:00", At(2024, 2, 29)},
      {"0001-01-01 00:00:00", At(1, 1, 1)},
      {"2023-02-29 10:00:00", {}},
      {"2024-13-01", {}},
      {"2024-00-10", {}},
      {"2024-03-05 24:00:00", {}},
      {"2024-03-05 12:60:00", {}},
      {"2024-03-05 12:30:61", {}},
      {"2024-03-05 12:34", {}},
      {"2024/03/05 12:34:56", {}},
      {"2024-03-05x12:34:56", {}},
      {"2024-03-05 12:34:5a", {}},
      {"", {}},
      {"hoje", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QDateTime read = FromIsoText(QString::fromLatin1(c.text));
    EXPECT_EQ(read.isValid(), c.expected.isValid());
    if (c.expected.isValid()) {
      EXPECT_EQ(read, c.expected);
      EXPECT_EQ(read.timeSpec(), Qt::LocalTime);
    }
  }
}

// Where the local clock skips an hour (a daylight-saving start at midnight) or repeats one, a
// date reads as Qt's own parser reads it.
TEST(DateText, ReadsTheSkippedAndRepeatedLocalHoursAsQtDoes) {
  const QByteArray before = qgetenv("TZ");
  const bool had = qEnvironmentVariableIsSet("TZ");
  // TZ belongs to the whole process, and tzset makes the C library read it again.
  qputenv("TZ", "America/Sao_Paulo");
  tzset();
  for (const char* text : {"2018-11-04 00:00:00", "2018-11-04 00:30:00", "2018-11-04 01:00:00",
                           "2019-02-16 23:30:00", "2018-11-04"}) {
    SCOPED_TRACE(text);
    const QString t = QString::fromLatin1(text);
    QDateTime qt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A text with no time fails the first pattern and becomes the first moment of its day. On
    // 2018-11-04 midnight was skipped in São Paulo, so that day starts at 01:00.
    if (!qt.isValid()) {
      const QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
      if (d.isValid()) qt = d.startOfDay();
    }
    const QDateTime read = FromIsoText(t);
    EXPECT_EQ(read.isValid(), qt.isValid());
    if (qt.isValid()) {
      // Instants are compared because 23:30 on 2019-02-16 happened twice: both readings look alike
      // on the clock but lie an hour apart.
      EXPECT_EQ(read.toMSecsSinceEpoch(), qt.toMSecsSinceEpoch());
    }
  }
  // An unset TZ is not the same as an empty one, so it is removed again, not set to nothing.
  if (had) {
    qputenv("TZ", before);
  } else {
    qunsetenv("TZ");
  }
  tzset();
}

}  // namespace
