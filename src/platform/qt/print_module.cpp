// The module that prints the picture: Qt Print Support's dialog and printer,
// and Qt SVG drawing the picture's SVG, so that paper shows the same shapes
// as the file.
#include "print_module.h"

#include <QByteArray>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <QSvgRenderer>

namespace velmora::print_module {
namespace {

TPrinted Print(QWidget* parent, const QString& title, const QByteArray& svg,
               const QString& caption) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("Velmora");
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted) {
        return TPrinted::Cancelled;
    }
    QSvgRenderer renderer(svg);
    QPainter painter;
    if (!renderer.isValid() || !painter.begin(&printer)) {
        return TPrinted::Failed;
    }
    const QRectF page(0, 0, printer.width(), printer.height());
    QFont font = painter.font();
    font.setPointSizeF(11);
    painter.setFont(font);
    const qreal captionHeight = painter.fontMetrics().height() * 1.5;
    painter.drawText(QRectF(page.left(), page.top(), page.width(), captionHeight),
                     Qt::AlignLeft | Qt::AlignTop, caption);
    const QSizeF size =
        QSizeF(renderer.defaultSize())
            .scaled(page.width(), page.height() - captionHeight, Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(QPointF(page.left(), page.top() + captionHeight), size));
    return painter.end() ? TPrinted::Printed : TPrinted::Failed;
}

constexpr TFunctions kFunctions{Print};

} // namespace
} // namespace velmora::print_module

extern "C" Q_DECL_EXPORT const velmora::print_module::TFunctions* velmora_print_functions() {
    return &velmora::print_module::kFunctions;
}
