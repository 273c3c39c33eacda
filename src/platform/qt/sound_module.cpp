// The module that plays the picture's sound on the desktop: Qt Multimedia's
// QAudioSink on the default audio output, fed from memory. The sink and its
// buffer belong to the application and are named, so that tests can find
// what plays.
#include "sound_module.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>

namespace velmora::sound_module {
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

bool HasOutput() {
    return !DefaultOutput().isNull();
}

void Stop() {
    if (QAudioSink* sink = Sink()) {
        sink->stop();
        sink->deleteLater();
        Sink() = nullptr;
    }
}

void Play(const float* samples, std::size_t count, int sampleRate) {
    Stop();
    const QAudioDevice device = DefaultOutput();
    if (device.isNull() || count == 0) {
        return;
    }
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    auto* sink = new QAudioSink(device, format, qApp);
    sink->setObjectName(QStringLiteral("velmora-sound"));
    auto* buffer = new QBuffer(sink);
    buffer->setObjectName(QStringLiteral("velmora-sound-samples"));
    buffer->setData(reinterpret_cast<const char*>(samples),
                    static_cast<qsizetype>(count * sizeof(float)));
    buffer->open(QIODevice::ReadOnly);
    Sink() = sink;
    sink->start(buffer);
}

constexpr TFunctions kFunctions{HasOutput, Play, Stop};

} // namespace
} // namespace velmora::sound_module

extern "C" Q_DECL_EXPORT const velmora::sound_module::TFunctions* velmora_sound_functions() {
    return &velmora::sound_module::kFunctions;
}
