#pragma once
// The benchmarks' watch on paints: installed on the application, it notes when each widget
// first painted after arm().
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <map>

class PaintWatch : public QObject {
public:
    void arm() {
        painted_.clear();
        clock_.start();
    }
    // Nanoseconds from arm() to the first paint of w or of a widget inside its window; -1 when
    // none has painted.
    qint64 firstPaintNs(const QWidget* w) const {
        qint64 first = -1;
        for (const auto& [widget, ns] : painted_)
            if ((widget == w || w->isAncestorOf(widget)) && (first < 0 || ns < first)) first = ns;
        return first;
    }
    bool painted(const QWidget* w) const { return firstPaintNs(w) >= 0; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType())
            painted_.emplace(static_cast<const QWidget*>(object), clock_.nsecsElapsed());
        return false;
    }

private:
    QElapsedTimer clock_;
    std::map<const QWidget*, qint64> painted_;
};
