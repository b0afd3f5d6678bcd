#include "ui/main/RowOptionButton.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace pkw {
namespace {

// Shortening as it was done by measuring every part in full: the captions must come out exactly like this.
QString MeasuredInFull(const QFontMetrics& metrics, const QString& text, int room) {
    if (metrics.horizontalAdvance(text) <= room) {
        return text;
    }
    const qsizetype separator = std::max(text.lastIndexOf(QChar('/')), text.lastIndexOf(QChar('\\')));
    const QString tail = separator < 0 ? text : text.mid(separator);
    const int roomForHead = room - metrics.horizontalAdvance(tail);
    if (separator < 0 || roomForHead < metrics.horizontalAdvance(QStringLiteral("/..."))) {
        return metrics.elidedText(tail, Qt::ElideMiddle, room);
    }
    return metrics.elidedText(text.left(separator), Qt::ElideRight, roomForHead) + tail;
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
    {"nominal: a DOS path loses directories first",
     QStringLiteral("C:\\Users\\Public\\Music\\Carnival Albums\\Carnival Mar - Track 01.ogg - 4100kb")},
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

// Whatever the width, a caption never starts inside the file's own name: the folders go first, and a name too
// long on its own keeps its beginning and its end with the size.
TEST(RowOptionButton, KeepsTheFilesOwnNameAndShortensTheFolder) {
    const struct {
        const char* proves;
        QString caption;
        QString name; // the file's own name with its size, as the caption ends
    } rows[] = {
        {"a native path", QStringLiteral("/home/user/Music/Carnival Albums/Carnival Mar - Track 01.ogg - 4100kb"),
         QStringLiteral("/Carnival Mar - Track 01.ogg - 4100kb")},
        {"a DOS path", QStringLiteral("C:\\Music\\Carnival Albums\\Carnival Mar - Track 01.ogg - 4100kb"),
         QStringLiteral("\\Carnival Mar - Track 01.ogg - 4100kb")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.proves);
        Probe button;
        button.show();
        button.SetCaption(row.caption);
        const int nameWidth = button.fontMetrics().horizontalAdvance(row.name);
        for (int width = 150; width <= 700; width += 7) { // from a width where the size and a letter fit
            button.resize(width, 20);
            const QString shown = button.text();
            if (shown == row.caption) {
                continue;
            }
            if (button.Room() >= nameWidth + button.fontMetrics().horizontalAdvance(QStringLiteral("/..."))) {
                EXPECT_TRUE(shown.endsWith(row.name)) << shown.toStdString() << " at width " << width;
            } else {
                EXPECT_TRUE(shown.startsWith(row.name.left(2))) << shown.toStdString() << " at width " << width;
                EXPECT_TRUE(shown.endsWith(QStringLiteral(" - 4100kb")))
                    << shown.toStdString() << " at width " << width;
            }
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
