// The picture's sound on the desktop: Qt Multimedia's QAudioSink on the
// default audio output, fed from memory. The sink and its buffer belong to
// the application and are named, so that tests can find what plays.
#include "sound_output.h"
#include "translate.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>

namespace velmora {
namespace {

QPointer<QAudioSink>& Sink() {
    static QPointer<QAudioSink> sink;
    return sink;
}

// Qt Multimedia warns on the terminal where no sound server runs; the menu
// says why itself.
QAudioDevice DefaultOutput() {
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    qInstallMessageHandler(previous);
    return device;
}

} // namespace

std::string SoundUnavailable() {
    if (DefaultOutput().isNull()) {
        return Translate("Sound", "Počítač nemá žádný zvukový výstup.");
    }
    return {};
}

void PlaySound(const TSound& sound) {
    StopSound();
    const QAudioDevice device = DefaultOutput();
    if (device.isNull() || sound.samples.empty()) {
        return;
    }
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    auto* sink = new QAudioSink(device, format, qApp);
    sink->setObjectName(QStringLiteral("velmora-sound"));
    auto* buffer = new QBuffer(sink);
    buffer->setObjectName(QStringLiteral("velmora-sound-samples"));
    buffer->setData(reinterpret_cast<const char*>(sound.samples.data()),
                    static_cast<qsizetype>(sound.samples.size() * sizeof(float)));
    buffer->open(QIODevice::ReadOnly);
    Sink() = sink;
    sink->start(buffer);
}

void StopSound() {
    if (QAudioSink* sink = Sink()) {
        sink->stop();
        sink->deleteLater();
        Sink() = nullptr;
    }
}

void AnnounceStatus(const std::string&) {}

} // namespace velmora
