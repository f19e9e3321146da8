#pragma once
// A scenario file read into commands: one command a line, arguments split and unescaped.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace scenario {

struct Command {
    QString file;
    int line = 0;
    QString verb;              // "click", "expect", ...
    QStringList words;         // the unquoted arguments, in order
    std::vector<QByteArray> texts;  // the quoted arguments, as raw bytes
    std::vector<bool> quoted;  // for each argument in order: quoted or not
    QString text(size_t i) const { return QString::fromUtf8(texts.at(i)); }
};

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Splits one line into its arguments. Throws ParseError on an unterminated text or bad escape.
Command splitLine(const QString& line);

// Reads a whole file; blank lines and comments are skipped.
std::vector<Command> readScript(const QString& path);

} // namespace scenario
