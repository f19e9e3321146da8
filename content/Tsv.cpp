#include "Tsv.h"

#include <QFile>
#include <QtGlobal>

namespace content {

Table readTable(const QString& name) {
    QFile file(QStringLiteral(":/content/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("built-in content %s is missing", qPrintable(name));
    const QString text = QString::fromUtf8(file.readAll());
    Table table;
    const QStringList lines = text.split(u'\n');
    for (const QString& raw : lines) {
        QString line = raw;
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.isEmpty()) continue;
        if (table.header.isEmpty()) table.header = line.split(u'\t');
        else table.rows.push_back(line.split(u'\t'));
    }
    return table;
}

} // namespace content
