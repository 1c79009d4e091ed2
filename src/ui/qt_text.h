// Conversions between the program's UTF-8 texts and Qt's strings.
#pragma once

#include <QString>
#include <string>

namespace ovw {

inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline QString Q(const char* text) { return QString::fromUtf8(text); }
inline std::string S(const QString& text) { return text.toStdString(); }

// A message text as a box shows it: the core writes line breaks as CR LF or as CR alone.
inline QString QMessageText(const std::string& text) {
  QString q = Q(text);
  q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return q;
}

// The title of message boxes that have none of their own.
inline QString DefaultTitle() { return QStringLiteral("Ovalwright v3.5"); }

}  // namespace ovw
