// The pictures' sound through a real audio output: run under
// with_null_sink.sh, whose sound server's null sink takes what Qt
// Multimedia plays. The sound of the picture shown goes to the output,
// and a new picture ends it and plays its own.
#include "app_fixture.h"
#include "menu_item.h"

#include <QAudioSink>
#include <QBuffer>
#include <QPointer>
#include <QScrollBar>
#include <cstring>
#include <staircase_sound.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

QAudioSink* Playing() {
    return qApp->findChild<QAudioSink*>("velmora-sound");
}

QByteArray Samples(const TSound& sound) {
    return QByteArray(reinterpret_cast<const char*>(sound.samples.data()),
                      static_cast<qsizetype>(sound.samples.size() * sizeof(float)));
}

} // namespace

class SoundOutputTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(Start()); }

    void theSoundOfThePictureGoesToTheOutputAndANewPictureReplacesIt() {
        TPopupMenu& menu = Extras->PictureMenuOf(gkFromRest).Menu();
        const int item = ItemIndex(menu, "Zvuk");
        QVERIFY2(menu.Item(item).Enabled, menu.Item(item).Description.c_str());
        Unit2::Form2->ScrollBar1->SetPosition(4);
        menu.Click(item);
        QPointer<QAudioSink> first = Playing();
        QVERIFY(first);
        QCOMPARE(first->findChild<QBuffer*>()->data(),
                 Samples(StaircaseSound(gkFromRest, 4, skRight)));
        // The output takes the samples: the sink runs and counts them played.
        QTRY_VERIFY(first->processedUSecs() > 0);
        QCOMPARE(first->error(), QAudio::NoError);

        Unit2::Form2->ScrollBar1->SetPosition(5);
        QTRY_VERIFY(first.isNull());
        QAudioSink* second = Playing();
        QVERIFY(second);
        QCOMPARE(second->findChild<QBuffer*>()->data(),
                 Samples(StaircaseSound(gkFromRest, 5, skRight)));
        QTRY_VERIFY(second->processedUSecs() > 0);

        menu.Click(item);
        QTRY_VERIFY(Playing() == nullptr);
    }
};

int main(int argc, char** argv) {
    SoundOutputTest tests;
    return RunTests(&tests, argc, argv);
}

#include "sound_output_test.moc"
