// A window that drags the files named on its command line as a file manager does: their URLs as text/uri-list,
// with copy and move offered. An argument that is no absolute path is an address taken as it stands ("file://host/x",
// "http://..."). The end-to-end drop test presses the mouse on it and moves the mouse onto pkwwin; no
// Debian package has a program that starts such a drag on command. It prints how the drag ended and stays, as a file
// manager does, so that the program the files were dropped on can still fetch them; the test ends it.
// Usage: pkw_drag_source FILE|ADDRESS...
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <cstdio>

namespace {

class DragSource : public QLabel {
public:
    explicit DragSource(QList<QUrl> urls)
        : QLabel(QStringLiteral("Drag these files"))
        , urls_(std::move(urls)) {
        setAlignment(Qt::AlignCenter);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { pressedAt_ = event->position().toPoint(); }

    void mouseMoveEvent(QMouseEvent* event) override {
        const bool far =
            (event->position().toPoint() - pressedAt_).manhattanLength() >= QApplication::startDragDistance();
        if (dragging_ || !(event->buttons() & Qt::LeftButton) || !far) {
            return;
        }
        dragging_ = true;
        auto* offer = new QMimeData;
        offer->setUrls(urls_);
        QDrag drag(this);
        drag.setMimeData(offer);
        const Qt::DropAction done = drag.exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        std::printf("drag ended: %s\n", done == Qt::CopyAction ? "copy" : done == Qt::MoveAction ? "move" : "ignored");
        std::fflush(stdout);
    }

private:
    QList<QUrl> urls_;
    QPoint pressedAt_;
    bool dragging_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QList<QUrl> urls;
    for (const QString& path : QApplication::arguments().mid(1)) {
        urls << (path.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(path) : QUrl(path));
    }
    if (urls.isEmpty()) {
        std::fprintf(stderr, "usage: pkw_drag_source FILE|ADDRESS...\n");
        return 2;
    }
    DragSource source(urls);
    source.setWindowTitle(QStringLiteral("Drag Source"));
    source.resize(240, 160);
    source.show();
    return app.exec();
}
