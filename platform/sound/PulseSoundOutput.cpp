// Sound output on a thread of its own.
#include "platform/sound/QtSoundOutput.h"

#include "platform/sound/SoundStreams.h"

namespace platform {

namespace {
// A click is feedback only while it follows the press; one held up longer than this is dropped.
constexpr int LateAfterMs = 500;
} // namespace

QtSoundOutput::QtSoundOutput() : streams_(new SoundStreams) {
    thread_.setObjectName(QStringLiteral("sound"));
    streams_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, streams_, &QObject::deleteLater);
    QMetaObject::invokeMethod(
        streams_, [streams = streams_] { streams->prepare(); }, Qt::QueuedConnection);
    thread_.start();
}

QtSoundOutput::~QtSoundOutput() {
    thread_.quit();
    thread_.wait();
}

void QtSoundOutput::play(const QByteArray& wav) {
    QMetaObject::invokeMethod(
        streams_, [streams = streams_, wav, moment = QDeadlineTimer(LateAfterMs)] { streams->play(wav, moment); },
        Qt::QueuedConnection);
}

int QtSoundOutput::playing() const {
    return streams_->playing();
}

int QtSoundOutput::handled() const {
    return streams_->handled();
}

} // namespace platform
