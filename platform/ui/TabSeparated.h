#pragma once
// Text of tab-separated fields, one record a line, that a person may read and edit: inside a
// field a tab, a line feed, a carriage return and a backslash are written \t, \n, \r and \\, so
// that any text (a memo stored with CR LF included) comes back byte for byte. Every writer and
// reader of such text in the program goes through these routines, so they escape alike.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <initializer_list>

namespace erp::ui {

// The field as written: \t, \n, \r and \\ for a tab, a line feed, a carriage return and a
// backslash; every other character as it is.
QString EscapeTabField(QStringView field);
// The field as read back: the four escapes become their characters; a backslash that starts none
// of them is kept with what follows it, so that a Windows path typed by hand ("C:\pasta") reads
// as typed.
QString UnescapeTabField(QStringView field);

// One record: its fields escaped and separated by tabs, without the line's end.
QString TabLine(std::initializer_list<QStringView> fields);
// The fields of one record (a line without its end), each read back.
QStringList SplitTabLine(QStringView line);

}  // namespace erp::ui
