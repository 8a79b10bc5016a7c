#pragma once
// Header lines of a mail as RFC 5322 wants them: folded at blanks so that a line holds at most
// 78 characters where the value allows it and never more than 998, with text that cannot stay
// plain ASCII on such lines carried as encoded words and long parameters in continuations.
#include <QByteArray>
#include <QString>
#include <QStringList>

// A header value without line breaks: CR and LF become blanks.
QString SingleLineHeaderValue(const QString& value);
// "Name: value" and its line end, folded before blanks of the value; unfolding (removing each
// CR LF) gives the value back.
QByteArray HeaderLine(const QByteArray& name, const QByteArray& value);
// Unstructured text (a subject) as ASCII: itself when it is printable ASCII whose words fit on
// a folded line, else UTF-8 encoded words separated by blanks.
QByteArray EncodeHeaderText(const QString& value);
// A display name: a quoted string when the name is printable ASCII whose words fit on a folded
// line, else encoded words. Quotes and backslashes are dropped from the name.
QByteArray HeaderPhrase(const QString& name);
// A parameter of a Content-Type or Content-Disposition value: attribute="value", or, for a value
// that is not printable ASCII or too long for a line, its UTF-8 percent-encoded form split into
// numbered continuations separated by "; ".
QByteArray HeaderParameter(const QByteArray& attribute, const QString& value);
