/*
 * Builds a dialog from plain tables of positions and texts: one label for each LabelSpec, then a
 * default OK button that accepts the dialog.
 */
#include "ui/dialogs/StaticTextWindow.h"

#include "ui/qt/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace pkw {

// The texts are copied into Qt strings here, so the specs and the memory they point to need to
// last only until this constructor returns.
StaticTextWindow::StaticTextWindow(const StaticWindowSpec& window, std::span<const LabelSpec> labels, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QString::fromLatin1(window.name));
    setWindowTitle(QString::fromLatin1(window.caption));
    qt::SetUpFixedWindow(*this, window.left, window.top, window.width, window.height);

    for (const LabelSpec& spec : labels) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(spec.name));
        // Keeps Qt from guessing at rich text, so characters that look like markup appear as
        // written.
        label->setTextFormat(Qt::PlainText);
        label->setText(QString::fromLatin1(spec.text));
        label->setWordWrap(true);
        label->setAlignment((spec.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        // Zero, the default of LabelSpec, keeps the inherited font size.
        if (spec.pointSize > 0) {
            // The program's font (qt::ApplyLook) in another size.
            QFont font = label->font();
            font.setPointSizeF(spec.pointSize);
            label->setFont(font);
        }
        qt::PlaceInTwips(*label, spec.left, spec.top, spec.width, spec.height);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command3D1"));
    ok->setDefault(true);
    qt::PlaceInTwips(*ok, window.okLeft, window.okTop, window.okWidth, window.okHeight);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace pkw
