// The picture's sound on the desktop: Qt Multimedia's QAudioSink on the
// default audio output, fed from memory. The sink and its buffer belong to
// the application and are named, so that tests can find what plays.
#include "backend.h"
#include "translate.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <memory>

namespace velmora {
namespace {

// Qt Multimedia warns on the terminal where no sound server runs; the menu
// says why itself.
QAudioDevice DefaultOutput() {
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    qInstallMessageHandler(previous);
    return device;
}

// One sink at a time: a new sound ends the one before.
class QtSoundPeer final : public backend::SoundPeer {
public:
    std::string Unavailable() const override {
        if (DefaultOutput().isNull()) {
            return Translate("Sound", "Počítač nemá žádný zvukový výstup.");
        }
        return {};
    }

    void Play(const TSound& sound) override {
        Stop();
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
        sink_ = sink;
        sink->start(buffer);
    }

    void Stop() override {
        if (QAudioSink* sink = sink_) {
            sink->stop();
            sink->deleteLater();
            sink_ = nullptr;
        }
    }

private:
    QPointer<QAudioSink> sink_;
};

// A desktop program has no live region: its screen reader reports the
// checked state of the item chosen instead.
class QtStatusPeer final : public backend::StatusPeer {
public:
    void Announce(const std::string&) override {}
};

} // namespace

std::unique_ptr<backend::SoundPeer> backend::MakeSoundPeer() {
    return std::make_unique<QtSoundPeer>();
}

std::unique_ptr<backend::StatusPeer> backend::MakeStatusPeer() {
    return std::make_unique<QtStatusPeer>();
}

} // namespace velmora
