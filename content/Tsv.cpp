#include "Tsv.h"

#include <QByteArrayView>
#include <QFile>
#include <QtGlobal>

namespace content {

Table readTable(const QString& name) {
    QFile file(QStringLiteral(":/content/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("built-in content %s is missing", qPrintable(name));
    // Resources are mapped: the bytes are read in place, and only the cells become strings.
    const qint64 size = file.size();
    const uchar* mapped = file.map(0, size);
    const QByteArray copy = mapped ? QByteArray() : file.readAll();
    return parseTable(mapped ? QByteArrayView(mapped, size) : QByteArrayView(copy));
}

Table parseTable(QByteArrayView bytes) {
    // Converted at once rather than cell by cell; line ends and tabs are the same characters
    // in both encodings.
    const QString text = QString::fromUtf8(bytes);
    Table table;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QChar(u'\n'), start);
        if (end < 0) end = text.size();
        QStringView line = QStringView(text).sliced(start, end - start);
        start = end + 1;
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.isEmpty()) continue;
        QStringList cells;
        cells.reserve(table.header.isEmpty() ? 16 : table.header.size());
        qsizetype from = 0;
        while (true) {
            const qsizetype tab = line.indexOf(QChar(u'\t'), from);
            cells.append(line.sliced(from, (tab < 0 ? line.size() : tab) - from).toString());
            if (tab < 0) break;
            from = tab + 1;
        }
        if (table.header.isEmpty()) table.header = std::move(cells);
        else table.rows.push_back(std::move(cells));
    }
    return table;
}

} // namespace content
