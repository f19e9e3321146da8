#include "Action.h"

#include "tools/scenario/Script.h"

namespace randomuse {

QString quotedBytes(const QByteArray& bytes) {
    QByteArray out = "\"";
    for (const char c : bytes) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\b': out += "\\b"; break;
        default:
            if (uchar(c) < 0x20 || uchar(c) == 0x7f) out += "\\x" + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
            else out += c;
        }
    }
    out += '"';
    return QString::fromUtf8(out);
}

QString quoted(const QString& text) { return quotedBytes(text.toUtf8()); }

namespace {
QString path(const Action& a) { return a.control.isEmpty() ? a.window : a.window + u'.' + a.control; }
} // namespace

QString Action::line() const {
    switch (verb) {
    case Verb::Click: return QStringLiteral("click ") + path(*this);
    case Verb::ToolbarClick: return QStringLiteral("click %1 %2").arg(path(*this), quoted(text));
    case Verb::Key:
    case Verb::CaretKey:
    case Verb::Step: return QStringLiteral("key %1 %2").arg(path(*this), quoted(text));
    case Verb::Focus: return QStringLiteral("focus ") + path(*this);
    case Verb::Type: return QStringLiteral("type %1 %2").arg(path(*this), quoted(text));
    case Verb::Paste: return QStringLiteral("paste %1 %2").arg(path(*this), quoted(text));
    case Verb::Delete: return QStringLiteral("delete ") + path(*this);
    case Verb::Select: return QStringLiteral("select %1 %2 %3").arg(path(*this)).arg(n).arg(m);
    case Verb::Pick: return QStringLiteral("pick %1 #%2").arg(path(*this)).arg(n);
    case Verb::Slide: return QStringLiteral("slide %1 %2").arg(path(*this)).arg(n);
    case Verb::Tab: return QStringLiteral("tab %1 %2").arg(path(*this)).arg(n);
    case Verb::Hover: return QStringLiteral("hover ") + path(*this);
    case Verb::Close: return QStringLiteral("close ") + window;
    case Verb::Wait: return QStringLiteral("wait %1").arg(n);
    case Verb::Answer: return QStringLiteral("answer ") + quoted(text);
    }
    return QString();
}

std::optional<Action> Action::fromLine(const QString& line) {
    scenario::Command c;
    try {
        c = scenario::splitLine(line);
    } catch (const scenario::ParseError&) {
        return std::nullopt;
    }
    Action a;
    const QString first = c.words.value(0);
    const int dot = int(first.indexOf(u'.'));
    a.window = dot < 0 ? first : first.left(dot);
    a.control = dot < 0 ? QString() : first.mid(dot + 1);
    const QString t = c.texts.empty() ? QString() : c.text(0);
    a.text = t;
    const QString& v = c.verb;
    bool ok = true;
    if (v == u"click") a.verb = c.texts.empty() ? Verb::Click : Verb::ToolbarClick;
    else if (v == u"key") {
        if (dot < 0) a.verb = Verb::Key;
        else a.verb = t == u"Up" || t == u"Down" ? Verb::Step : Verb::CaretKey;
    } else if (v == u"focus") a.verb = Verb::Focus;
    else if (v == u"type") a.verb = Verb::Type;
    else if (v == u"paste") a.verb = Verb::Paste;
    else if (v == u"delete") a.verb = Verb::Delete;
    else if (v == u"select") {
        a.verb = Verb::Select;
        a.n = c.words.value(1).toLongLong(&ok);
        if (ok) a.m = c.words.value(2).toLongLong(&ok);
    } else if (v == u"pick") {
        a.verb = Verb::Pick;
        a.n = c.words.value(1).mid(1).toLongLong(&ok);
    } else if (v == u"slide" || v == u"tab") {
        a.verb = v == u"slide" ? Verb::Slide : Verb::Tab;
        a.n = c.words.value(1).toLongLong(&ok);
    } else if (v == u"hover") a.verb = Verb::Hover;
    else if (v == u"close") a.verb = Verb::Close;
    else if (v == u"wait") {
        a.verb = Verb::Wait;
        a.window.clear();
        a.n = first.toLongLong(&ok);
    } else if (v == u"answer") {
        a.verb = Verb::Answer;
        a.window.clear();
    } else return std::nullopt;
    if (!ok) return std::nullopt;
    return a;
}

} // namespace randomuse
