/*
 * Matches exchange-file labels by their first ten characters and returns the text after them.
 */
#include "data/exchange_labels.h"

bool HasExchangeLabel(const QString& line, const QString& label)
{
    return line.startsWith(QStringView(label).left(ExchangeValueColumn - 1));
}

QString ExchangeValue(const QString& line)
{
    return line.mid(ExchangeValueColumn);
}
