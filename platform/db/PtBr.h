#pragma once
// The Brazilian Portuguese forms of the program's values, in one place: the locale, the date and
// time patterns, the time mask, and the text of a date that is a day or a moment. Every layer that
// writes or reads a value for people (the data sets' display text, the controls, the grids, the
// export file, the dialogs) takes them from here.

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace erp::ptbr {

// pt-BR: decimal comma, point between groups of three digits.
inline const QLocale& Locale() {
  static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
  return locale;
}
// The locale with no group separator: numbers as they are typed and edited ("1234,5").
inline const QLocale& LocaleWithoutGroups() {
  static const QLocale locale = [] {
    QLocale l(QLocale::Portuguese, QLocale::Brazil);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
  }();
  return locale;
}

inline const QString kData = QStringLiteral("dd/MM/yyyy");
inline const QString kDataHoraMinuto = QStringLiteral("dd/MM/yyyy HH:mm");
inline const QString kDataHora = QStringLiteral("dd/MM/yyyy HH:mm:ss");
// A time of day typed as "hh:mm" (the blanks of an unfinished entry read as 0).
inline const QString kMascaraHora = QStringLiteral("09:99;_");

// "dd/mm/yyyy" for a day (a moment at midnight), "dd/mm/yyyy hh:mm:ss" otherwise.
inline QString DataOuDataHora(const QDateTime& dt) {
  return dt.toString(dt.time() == QTime(0, 0) ? kData : kDataHora);
}

}  // namespace erp::ptbr
