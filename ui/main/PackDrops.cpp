#include "ui/main/PackDrops.h"

#include "ui/qt/Text.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace pkw {

DroppedUrls DroppedFiles(const QMimeData& data) {
    DroppedUrls dropped;
    bool anyFile = false;
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile()) {
            dropped.notLocal.push_back({qt::ToBytes(url.toString()), "is not a file of this computer"});
            continue;
        }
        anyFile = true;
        const QString host = url.host();
        if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0) {
            dropped.notLocal.push_back(
                {qt::ToBytes(url.toString()), "is a file of another computer (\"" + qt::ToBytes(host) + "\")"});
            continue;
        }
        // toLocalFile() would name a file of "localhost" as a share on the network, "//localhost/...".
        QUrl here = url;
        here.setHost(QString());
        dropped.paths.push_back(qt::ToBytes(here.toLocalFile()));
    }
    if (!anyFile) {
        dropped = {};
    }
    return dropped;
}

PackDrops::PackDrops(std::function<bool(int n)> takes, std::function<void(int n, const DroppedUrls& dropped)> drop,
                     std::function<void(int n)> showTarget, QObject* parent)
    : QObject(parent)
    , takes_(std::move(takes))
    , drop_(std::move(drop))
    , showTarget_(std::move(showTarget)) {}

void PackDrops::Watch(QWidget& widget, PackOf packOf) {
    widget.setAcceptDrops(true);
    widget.installEventFilter(this);
    packOf_[&widget] = std::move(packOf);
}

bool PackDrops::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::DragLeave && packOf_.count(watched) != 0) {
        dragged_ = {};
        showTarget_(0);
    }
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return QObject::eventFilter(watched, event);
    }
    // A drag enter and a drag move are drop events too, with the same offer.
    auto* offer = static_cast<QDropEvent*>(event);
    DroppedUrls dropped = DroppedFiles(*offer->mimeData());
    // A drop from another program under X can list the URLs among its formats yet hand none out at the drop
    // itself (seen with a Qt drag source); they are those its drag carried on the way.
    if (type == QEvent::Drop && dropped.Empty()) {
        dropped = std::move(dragged_);
    }
    dragged_ = type == QEvent::Drop ? DroppedUrls{} : dropped;
    const auto found = packOf_.find(watched);
    if (dropped.Empty() || found == packOf_.end()) {
        showTarget_(0);
        return QObject::eventFilter(watched, event);
    }
    const int n = found->second();
    if (!takes_(n) || !(offer->possibleActions() & Qt::CopyAction)) {
        showTarget_(0);
        offer->ignore();
        return true;
    }
    offer->setDropAction(Qt::CopyAction);
    offer->accept();
    showTarget_(type == QEvent::Drop ? 0 : n);
    if (type == QEvent::Drop) {
        QTimer::singleShot(0, this, [this, n, dropped = std::move(dropped)] { drop_(n, dropped); });
    }
    return true;
}

} // namespace pkw
