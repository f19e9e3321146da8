#include "HelperWebEngine.h"

#include "Protocol.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace info::web {

HelperWebEngine::HelperWebEngine(const QString& program, const QStringList& arguments) {
    if (!QFileInfo(program).isExecutable()) return;
    process_ = new QProcess;
    // What the engine says about itself goes where the trainer's own messages go.
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(process_, &QProcess::readyReadStandardOutput, process_, [this] { readMessages(); });
    QObject::connect(process_, &QProcess::finished, process_, [this] {
        helperBusy_ = false;
        lastLoad_ = 0;
        if (ended) ended();
    });
    QObject::connect(process_, &QProcess::errorOccurred, process_, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart && ended) ended();
    });
    // The program by its path and its arguments as a list: no shell reads them.
    process_->start(program, arguments);
}

HelperWebEngine::~HelperWebEngine() {
    if (gone) gone();
    if (!process_) return;
    QProcess* process = process_;
    QObject::disconnect(process, nullptr, process, nullptr);
    if (process->state() == QProcess::NotRunning) {
        delete process;
        return;
    }
    // The helper ends when its input ends; it is let go without waiting for it, and killed if it
    // has not ended within a few seconds. The application owns it meanwhile, so that a helper
    // still ending when the trainer ends is ended and freed with the application.
    process->setParent(QCoreApplication::instance());
    process->closeWriteChannel();
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QTimer::singleShot(5000, process, [process] { process->kill(); });
}

bool HelperWebEngine::running() const { return process_ && process_->state() != QProcess::NotRunning; }

qint64 HelperWebEngine::processId() const { return process_ ? process_->processId() : 0; }

void HelperWebEngine::send(const QJsonObject& message) {
    if (running()) process_->write(encode(message));
}

void HelperWebEngine::command(const QString& name, QJsonObject message) {
    if (!running()) return;
    message.insert(QStringLiteral("do"), name);
    message.insert(QStringLiteral("seq"), ++lastSent_);
    if (name == u"stop") lastStop_ = lastSent_;
    else lastLoad_ = lastSent_;
    send(message);
}

void HelperWebEngine::navigate(const QString& url) {
    command(QStringLiteral("navigate"), QJsonObject{{QStringLiteral("url"), url}});
}

void HelperWebEngine::stop() {
    command(QStringLiteral("stop"));
    // Stopped at once, as far as the window can tell: no completion follows.
    helperBusy_ = false;
    lastLoad_ = 0;
}

bool HelperWebEngine::busy() const { return helperBusy_ || lastAcked_ < lastLoad_; }

void HelperWebEngine::readMessages() {
    // A message may end the window and this engine with it.
    const std::weak_ptr<bool> alive = alive_;
    while (!alive.expired() && process_->canReadLine()) {
        const QByteArray line = process_->readLine();
        if (auto message = decode(line)) receive(*message);
    }
}

void HelperWebEngine::receive(const QJsonObject& m) {
    const QString ev = m.value(QStringLiteral("ev")).toString();
    auto location = [&] {
        if (m.contains(QStringLiteral("url"))) url_ = m.value(QStringLiteral("url")).toString();
        if (m.contains(QStringLiteral("title"))) title_ = m.value(QStringLiteral("title")).toString();
    };
    if (ev == u"ack") {
        const int seq = m.value(QStringLiteral("seq")).toInt();
        lastAcked_ = std::max(lastAcked_, seq);
        // What the helper said before the last Stop no longer counts.
        if (seq >= lastStop_) helperBusy_ = m.value(QStringLiteral("busy")).toBool();
    } else if (ev == u"busy") {
        helperBusy_ = true;
    } else if (ev == u"stopped") {
        helperBusy_ = false;
    } else if (ev == u"navigated") {
        location();
        if (navigateComplete) navigateComplete();
    } else if (ev == u"loaded") {
        location();
        helperBusy_ = false;
        if (downloadComplete) downloadComplete();
    } else if (ev == u"title") {
        location();
    } else if (ev == u"ready") {
        if (ready) ready();
    } else if (input) {
        input(m);
    }
}

} // namespace info::web
