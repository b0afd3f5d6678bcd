/*
 * Opens the preview once for each of three pack line modes on the same sample offer and searches
 * the plain text of its PreviewLines box for fixed sentences. A table row holds the mode and the
 * verdicts expected for it, while the sentences on server limits are looked for in every row. The
 * checks run in a hook that ModalScript calls on the dialog, so it is queued before
 * ShowPreviewWindow.
 */
#include "tests/support/Files.h"
#include "tests/support/Samples.h"
#include "tests/ui/support/ModalScript.h"
#include "ui/dialogs/PreviewWindow.h"

#include <QTextEdit>
#include <gtest/gtest.h>

namespace pkw {
namespace {

using test::Child;
using test::ModalScript;

// The preview says what each server kind does with each part, and the limits it assumes, with their kinds.
TEST(PreviewVerdicts, EachPartSaysWhatEachServerKindDoesWithIt) {
    struct Row {
        const char* mode;
        std::vector<const char*> said;
    };
    // The figures agree with the limits checked below. In mode 2, ircd-hybrid-like servers read 5
    // of the 10 lines at once and the other 5 at 5 a second, so the last arrives after about 1 s.
    const Row rows[] = {
        {"1",
         {"On ngircd-like servers: closes mIRC's connection: line 1 is over 512 bytes as mIRC sends it.",
          "On inspircd-like servers: arrives at once with line 1 cut after byte 388; survives 4 requests at once."}},
        {"2",
         {"On ircd-hybrid-like servers: the first 10 lines arrive, the last line after about 1 s; later ones may "
          "vanish unseen; survives 1 request at once.",
          "On ircd-irc2-like servers: arrives whole, the last line after about 48 s; survives 2 requests at once."}},
        {"3", {"On ircd-hybrid-like servers: arrives whole at once; survives 2 requests at once."}},
    };
    test::TempDir program, wine;
    const Environment env = test::TestEnvironment(program.dir(), wine.dir());
    ModalScript script;
    for (const Row& row : rows) {
        // A fresh sample for each row, so that only the mode differs between runs.
        Model model = test::LongFullOffer();
        model.List.Settings.PackLinesMode = row.mode;
        script.OnNextDialog([&row](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Preview What Other Users Receive");
            const QString text = Child<QTextEdit>(dialog, "PreviewLines").toPlainText();
            for (const char* said : row.said) {
                EXPECT_TRUE(text.contains(QString::fromLatin1(said))) << said << "\n" << text.toStdString();
            }
            // Two sentences: adjacent literals join, so only the comma after the first one
            // separates them.
            for (const char* limit : {"ngircd-like servers close the connection of a client that sends a line over "
                                      "512 bytes; pass on 3 lines at once, then about 3 a second.",
                                      "ircd-hybrid-like servers cut a client's line over 512 bytes; read 5 lines of a "
                                      "client at once, then 5 a second, and pass on 10 lines to one receiver "
                                      "or channel at once, dropping some of those that follow unseen; close the "
                                      "connection when more than 2560 "
                                      "bytes wait after the first 5 lines."}) {
                EXPECT_TRUE(text.contains(QString::fromLatin1(limit))) << limit;
            }
        });
        ShowPreviewWindow(model.List, env, nullptr);
    }
}

} // namespace
} // namespace pkw
