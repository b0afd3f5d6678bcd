#include "ui/main/RowOptionButton.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

namespace pkw {
namespace {

// Shortening as it was done by measuring every part in full: the captions must come out exactly like this.
QString MeasuredInFull(const QFontMetrics& metrics, const QString& text, int room) {
    if (metrics.horizontalAdvance(text) <= room) {
        return text;
    }
    const qsizetype slash = text.lastIndexOf(QChar('/'));
    const QString tail = slash < 0 ? QString() : text.mid(slash);
    const int roomForHead = room - metrics.horizontalAdvance(tail);
    if (slash < 0 || roomForHead < metrics.horizontalAdvance(QStringLiteral("/..."))) {
        return metrics.elidedText(text, Qt::ElideLeft, room);
    }
    return metrics.elidedText(text.left(slash), Qt::ElideRight, roomForHead) + tail;
}

class Probe : public RowOptionButton {
public:
    using RowOptionButton::RowOptionButton;
    int Room() const {
        QStyleOptionButton option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this).width();
    }
};

struct Caption {
    const char* proves;
    QString text;
};

const Caption kCaptions[] = {
    {"nominal: a short path fits whole", QStringLiteral("/srv/a.mid - 1kb")},
    {"nominal: a long path loses directories first",
     QStringLiteral("/home/user/offer/music/concert-recordings/series-1-2001/volume-1-remastered-edition/disc-1/"
                    "track-1-the-long-title-of-this-recording-live.flac - 31010kb")},
    {"nominal: a short name after long directories",
     QStringLiteral("/home/user/offer/music/concert-recordings/series-1-2001/volume-1-remastered-edition/a.mid - 1kb")},
    {"robustness: no slash at all", QStringLiteral("just-a-very-long-name-without-any-folder-at-all.flac - 123456kb")},
    {"robustness: letters beyond ASCII are measured in full",
     QStringLiteral(
         "/home/user/musique/enregistrements-de-concert/s\u00e9rie-1/volume-1/piste-\u00e9t\u00e9.flac - 1kb")},
    {"robustness: an ampersand is shown as it is", QStringLiteral("/srv/rock & roll/this & that/track&1.mid - 9kb")},
};

// Every caption at widths from a few characters to all of it, in the program's font and in one that is shaped
// (kerned), so that an estimate that ever decided otherwise than full measuring would show here.
TEST(RowOptionButton, ShortensCaptionsExactlyAsMeasuringInFullWould) {
    for (const bool shaped : {false, true}) {
        Probe button;
        if (shaped) {
            QFont font = button.font();
            font.setStyleStrategy(QFont::PreferDefault);
            button.setFont(font);
        }
        button.show();
        for (const Caption& caption : kCaptions) {
            SCOPED_TRACE(std::string(caption.proves) + (shaped ? " (shaped font)" : ""));
            button.SetCaption(caption.text);
            for (int width = 30; width <= 700; width += 3) {
                button.resize(width, 20);
                QString expected = MeasuredInFull(button.fontMetrics(), caption.text, button.Room());
                expected.replace(QChar('&'), QStringLiteral("&&"));
                ASSERT_EQ(button.text().toStdString(), expected.toStdString()) << "width " << width;
            }
            EXPECT_EQ(button.Caption(), caption.text);
        }
    }
}

TEST(RowOptionButton, ANewCaptionReplacesTheShownTextAtTheSameWidth) {
    Probe button;
    button.resize(200, 20);
    button.show();
    button.SetCaption(QStringLiteral("/srv/a.mid - 1kb"));
    EXPECT_EQ(button.text(), QStringLiteral("/srv/a.mid - 1kb"));
    button.SetCaption(QString());
    EXPECT_EQ(button.text(), QString());
    EXPECT_EQ(button.accessibleDescription(), QStringLiteral("empty"));
}

} // namespace
} // namespace pkw
