/*
 * Shows, in a read-only text view, how the lines planned for an offer list would reach another IRC
 * user. The constructor plans the sends, has PreviewOf measure them against a sample audience, and
 * lays out the labels, the view and the Close button; FillLines then writes the whole document
 * once. RunsOf splits each line where its look changes and RunFormat colours the pieces, while
 * InsertVerdicts closes each part with what the different server kinds make of it. Sizes and
 * offsets are in bytes of the client's code page, and text becomes QString only when it is
 * inserted.
 */
#include "ui/dialogs/PreviewWindow.h"

#include "clientscript/SendFiles.h"
#include "clientscript/ServerVerdicts.h"
#include "ui/dialogs/ReadOnlyView.h"
#include "ui/qt/Anchors.h"
#include "ui/qt/LongText.h"
#include "ui/qt/ModalRunner.h"
#include "ui/qt/Text.h"
#include "ui/qt/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <vector>

namespace pkw {

namespace {

// Layout in twips.
constexpr int kWidth = 9360;
constexpr int kMargin = 120;
constexpr int kInner = kWidth - 2 * kMargin;
constexpr int kSummaryHeight = 480; // two lines
// Each top is built on the one before, so a changed height moves everything below it: 120 + 480 +
// 60 = 660 here, then 1860 for the lines and 6480 for the Close button. The constructor derives
// the window's height from the last of these.
constexpr int kAudienceTop = kMargin + kSummaryHeight + 60;
constexpr int kAudienceHeight = 1140; // five lines: the sample names are long
constexpr int kLinesTop = kAudienceTop + kAudienceHeight + 60;
constexpr int kLinesHeight = 4500;
constexpr int kCloseTop = kLinesTop + kLinesHeight + 120;

const QColor kLostBackground(255, 200, 200);
const QColor kCommandBackground(255, 255, 150);
const QColor kCutMark(176, 0, 0);
const QColor kMeasureText(96, 96, 96);

QString Number(std::size_t n) {
    return QString::number(static_cast<qulonglong>(n));
}

// A stretch of a line's bytes shown alike: inside a span the client would take as a command or not, before the cut
// or after it.
struct Run {
    // Byte offsets into the line's text; to is one past the last byte.
    std::size_t from = 0;
    std::size_t to = 0;
    bool command = false;
    bool lost = false;
    bool hidden = false; // in the middle of a line too long to show whole
};

// Collects every offset at which the look may change, sorts them, and makes a run of each
// neighbouring pair. Take 100 bytes with a command span of 5 at byte 10 and a cut at 80, and leave
// the hidden middle aside: the edges 0, 10, 15, 80 and 100 give a plain run, a command run,
// another plain run and a lost run.
std::vector<Run> RunsOf(const PreviewLine& line) {
    const std::size_t size = line.text.size();
    std::vector<std::size_t> edges{0, size};
    if (line.Cut()) {
        edges.push_back(*line.measure.cutAt);
    }
    for (const TextSpan& span : line.commandText) {
        edges.push_back(span.at);
        edges.push_back(span.at + span.length);
    }
    const qt::ShownStretches shown = qt::ShownStretchesOf(size);
    edges.push_back(shown.headEnd);
    edges.push_back(shown.tailFrom);
    // No run may reach past the text, since FillLines takes substrings at these offsets and one
    // that starts beyond the end would throw.
    for (std::size_t& edge : edges) {
        edge = std::min(edge, size);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<Run> runs;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        // Looking at the start of the run is enough, because every offset where an answer could
        // change is itself an edge. The values are given in the order of Run's members.
        Run run{edges[i], edges[i + 1], false, line.Cut() && edges[i] >= *line.measure.cutAt,
                shown.headEnd <= edges[i] && edges[i] < shown.tailFrom};
        run.command = std::any_of(line.commandText.begin(), line.commandText.end(), [&run](const TextSpan& span) {
            return span.at <= run.from && run.from < span.at + span.length;
        });
        runs.push_back(run);
    }
    return runs;
}

// Passed explicitly, because insertText without a format would carry on in the format of the text
// before the cursor.
QTextCharFormat Plain() {
    return QTextCharFormat();
}

QTextCharFormat Bold(const QColor& colour = QColor(Qt::black)) {
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setForeground(colour);
    return format;
}

QTextCharFormat Measure() {
    QTextCharFormat format;
    format.setForeground(kMeasureText);
    return format;
}

QTextCharFormat Note() {
    QTextCharFormat format;
    format.setFontItalic(true);
    return format;
}

QTextCharFormat RunFormat(const Run& run) {
    QTextCharFormat format;
    if (run.command) {
        format.setBackground(kCommandBackground);
        format.setFontUnderline(true);
    }
    // Comes after the command test so that the lost background wins where both apply; the
    // underline stays, so such a run still shows as a command.
    if (run.lost) {
        format.setBackground(kLostBackground);
        format.setFontStrikeOut(true);
    }
    return format;
}

QString PartCaption(const PreviewPart& part, std::size_t prefixBytes) {
    // Whatever is not a notice is described as going to the channel.
    const QString to = part.delivery == Delivery::Notice ? QStringLiteral("notices to the nickname that asked")
                                                         : QStringLiteral("messages to the channel");
    return QStringLiteral(": %1, relayed after a prefix of %2 bytes, at most %3 bytes of text a line")
        .arg(to, Number(prefixBytes), Number(TextRoom(prefixBytes)));
}

// What each server kind does with the part, one line a kind.
void InsertVerdicts(QTextCursor& cursor, const Preview& preview, const PreviewPart& part) {
    // For a part sent to the channel, VerdictOf also gets the lines of the list answer, if the
    // preview has one. For notices, or without a list answer, it gets a null pointer. The pointer
    // refers into preview.parts and is used only within this call.
    const auto listAnswer = std::find_if(preview.parts.begin(), preview.parts.end(), [](const PreviewPart& each) {
        return each.kind == PreviewPart::Kind::ListAnswer;
    });
    const bool played = part.delivery == Delivery::ChannelMessage;
    const std::vector<PreviewLine>* answers =
        played && listAnswer != preview.parts.end() ? &listAnswer->lines : nullptr;
    // The block is indented once, like the lines of the part, so the verdicts stand under the
    // part's title.
    QTextBlockFormat verdictBlock;
    verdictBlock.setIndent(1);
    for (const ServerKind& kind : kServerKinds) {
        const Verdict verdict = VerdictOf(kind, part.lines, part.delivery, answers);
        cursor.insertBlock(verdictBlock);
        // Anything short of a whole delivery gets its server name in bold and in the colour of the
        // cut mark, so that it stands out from the grey of the others.
        const bool bad = verdict.outcome != Verdict::Outcome::Whole;
        cursor.insertText(QStringLiteral("On %1-like servers: ").arg(QString::fromLatin1(kind.name)),
                          bad ? Bold(kCutMark) : Measure());
        cursor.insertText(qt::FromBytes(DescribeVerdict(verdict, !played)) + QStringLiteral("."), Measure());
    }
}

} // namespace

PreviewWindow::PreviewWindow(const OfferList& list, const Environment& env, QWidget* parent)
    : QDialog(parent)
    , clientText_(CodePage(env.CodePage)) {
    setObjectName(QStringLiteral("Preview"));
    setWindowTitle(QStringLiteral("Preview What Other Users Receive"));
    qt::SetUpResizableWindow(*this, 300, 900, kWidth, kCloseTop + 375 + 180);

    const Audience audience = SampleAudience();
    const std::string& sender = list.Settings.NickName;
    // The preview is local to the constructor: the widgets receive finished text, so nothing needs
    // it once FillLines has run, and later changes to the list do not show in an open window.
    const Preview preview = PreviewOf(list, PlanSends(list, env), audience);

    summary_ = new QLabel(qt::FromBytes(preview.summary), this);
    summary_->setObjectName(QStringLiteral("PreviewSummary"));
    // Left to itself a QLabel guesses whether its text is rich text, and a "<" in it could then be
    // taken for markup. The label below, which contains the nickname, is set the same way.
    summary_->setTextFormat(Qt::PlainText);
    QFont bold = summary_->font();
    bold.setBold(true);
    summary_->setFont(bold);
    summary_->setWordWrap(true);
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    qt::PlaceInTwips(*summary_, kMargin, kMargin, kInner, kSummaryHeight);

    // A long nickname is shown shortened, but the number beside it counts all of its bytes, since
    // those are what use up room in the relayed line.
    const QString names =
        QStringLiteral("Each line as an IRC server relays it to another user, at most %1 bytes with its CR LF: from "
                       "%2 (the list's nickname, %3 bytes) with a user part of %4 and a host part of %5 bytes, to the "
                       "nickname %6 (%7 bytes) that asked, or to the channel %8 (%9 bytes) for what /play sends. "
                       "Counted in bytes of the client's code page, %10.")
            .arg(Number(kIrcLineBytes), qt::ElidedLongText(clientText_.Show(sender)), Number(sender.size()),
                 Number(audience.user.size()), Number(audience.host.size()), qt::FromBytes(audience.receiver),
                 Number(audience.receiver.size()), qt::FromBytes(audience.channel), Number(audience.channel.size()))
            .arg(qt::FromBytes(clientText_.Page().Name()));
    auto* audienceText = new QLabel(names, this);
    audienceText->setObjectName(QStringLiteral("PreviewAudience"));
    audienceText->setTextFormat(Qt::PlainText);
    audienceText->setWordWrap(true);
    audienceText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    qt::PlaceInTwips(*audienceText, kMargin, kAudienceTop, kInner, kAudienceHeight);

    lines_ = MakeReadOnlyView(*this, "PreviewLines", "Lines other users receive");
    lines_->setAccessibleDescription(summary_->text()); // a screen reader hears the summary with the lines
    qt::PlaceInTwips(*lines_, kMargin, kLinesTop, kInner, kLinesHeight);
    // Needs lines_ to exist already, as it writes straight into that view's document.
    FillLines(preview, sender, audience);

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("PreviewClose"));
    close->setDefault(true);
    qt::PlaceInTwips(*close, kWidth - kMargin - 1215, kCloseTop, 1215, 375);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    QWidget::setTabOrder(lines_, close);
    lines_->setFocus();

    auto* anchors = new qt::Anchors(*this);
    anchors->Add(*summary_, qt::Follow::Grow, qt::Follow::Stay);
    anchors->Add(*audienceText, qt::Follow::Grow, qt::Follow::Stay);
    // Only this view takes up extra height; the labels above it keep theirs and the button moves
    // along.
    anchors->Add(*lines_, qt::Follow::Grow, qt::Follow::Grow);
    anchors->Add(*close, qt::Follow::Move, qt::Follow::Move);
}

void PreviewWindow::FillLines(const Preview& preview, const std::string& sender, const Audience& audience) {
    // Writing through a cursor on the document works although the view is read-only, which holds
    // back the user's edits only.
    QTextCursor cursor(lines_->document());
    QTextBlockFormat heading;
    heading.setTopMargin(8);
    QTextBlockFormat line;
    line.setIndent(1);
    QTextBlockFormat note;
    note.setIndent(2);
    bool first = true;
    for (const PreviewPart& part : preview.parts) {
        // An empty document already has one block, which takes the first title. Inserting another
        // would leave a blank line at the top.
        if (!first) {
            cursor.insertBlock(heading);
        }
        first = false;
        // Worked out for each part, because the prefix depends on the kind of delivery and every
        // byte of it is taken from the room for text.
        const std::size_t prefixBytes = RelayPrefix(sender, audience, part.delivery).size();
        cursor.insertText(qt::FromBytes(part.title), Bold());
        cursor.insertText(PartCaption(part, prefixBytes), Plain());
        for (const PreviewLine& sent : part.lines) {
            cursor.insertBlock(line);
            // Counted as the check before Save counts it: the line as relayed against the server's 512 bytes.
            const QString measure = Number(sent.measure.relayedBytes) + QStringLiteral(" of ") + Number(kIrcLineBytes) +
                                    QStringLiteral(" bytes relayed");
            if (sent.Cut()) {
                cursor.insertText(measure + QStringLiteral(", cut:"), Bold(kCutMark));
                cursor.insertText(QStringLiteral(" "), Plain());
            } else {
                cursor.insertText(measure + QStringLiteral(": "), Measure());
            }
            for (const Run& run : RunsOf(sent)) {
                if (run.hidden) {
                    // Edges inside the hidden middle can split it into several runs. Only the one
                    // that starts where the shown head ends writes the ellipsis, so a line gets
                    // one and not one for each run.
                    if (run.from == qt::ShownStretchesOf(sent.text.size()).headEnd) {
                        cursor.insertText(QString(QChar(0x2026)), RunFormat(run));
                    }
                    continue;
                }
                // A cut inside the text is one of the edges in RunsOf, so a run starts exactly
                // there and comparing for equality is enough.
                if (sent.Cut() && run.from == *sent.measure.cutAt) {
                    cursor.insertText(QString(QChar(0x2702)), Bold(kCutMark)); // scissors where the server cuts
                }
                cursor.insertText(clientText_.Show(std::string_view(sent.text).substr(run.from, run.to - run.from)),
                                  RunFormat(run));
            }
            if (sent.Cut()) {
                cursor.insertBlock(note);
                // Counts bytes, not characters, so a character that takes two bytes in the code
                // page adds two to the number.
                const std::size_t lost = sent.Lost().size();
                QString said =
                    QStringLiteral("The server cuts after byte %1 of the text: the receiver would not see "
                                   "the last %2, struck through.")
                        .arg(Number(*sent.measure.cutAt),
                             Number(lost) + (lost == 1 ? QStringLiteral(" byte") : QStringLiteral(" bytes")));
                if (sent.measure.TooLongToSend()) {
                    said += QStringLiteral(" ngircd-like servers close mIRC's connection for a line this long.");
                }
                cursor.insertText(said, Note());
            }
            if (!sent.commandText.empty()) {
                cursor.insertBlock(note);
                cursor.insertText(QStringLiteral("The marked text is shown as written: mIRC would run or evaluate it."),
                                  Note());
            }
        }
        // Comes after all lines of the part, since the verdict is on the part as a whole and not
        // on a single line.
        InsertVerdicts(cursor, preview, part);
    }
    cursor.insertBlock(heading);
    cursor.insertText(QStringLiteral("The limits used"), Bold());
    cursor.insertText(QStringLiteral(": as measured on loopback, each server with its packaged limits for ordinary "
                                     "users; what mIRC sends at once is counted as one burst."),
                      Plain());
    for (const std::string& limits : DescribeServerKinds()) {
        cursor.insertBlock(line);
        cursor.insertText(qt::FromBytes(limits), Plain());
    }
    // The cursor used for writing is separate from the view's own. Moving the latter to the start
    // makes the window open at the first part.
    lines_->moveCursor(QTextCursor::Start);
}

void ShowPreviewWindow(const OfferList& list, const Environment& env, QWidget* parent) {
    // The window lives on the stack and is destroyed, with its child widgets, when this function
    // returns.
    PreviewWindow window(list, env, parent);
    qt::RunModal(window);
}

} // namespace pkw
