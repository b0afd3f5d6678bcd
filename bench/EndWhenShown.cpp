// Linked into a Qt program unchanged, this ends it as soon as its first top-level window has been shown and
// exposed (drawn for the first time): start-up is then timed as a whole process, from exec to that moment.

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <cstdio>
#include <unistd.h>

namespace {

class EndWhenShown : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The expose event is delivered right after this filter, and the window drawn; the queued end runs once
        // that has been done. It ends the process at once: tearing the windows down is no part of start-up, and
        // quitting would close the main window, whose close opens another.
        if (!ending_ && event->type() == QEvent::Expose && qobject_cast<QWindow*>(watched) != nullptr) {
            ending_ = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    std::fflush(nullptr);
                    ::_exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool ending_ = false;
};

void InstallEndWhenShown() {
    QCoreApplication::instance()->installEventFilter(new EndWhenShown);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallEndWhenShown)
