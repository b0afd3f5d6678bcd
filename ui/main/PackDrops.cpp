#include "ui/main/PackDrops.h"

#include "ui/qt/Text.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace pkw {

std::vector<std::string> DroppedFiles(const QMimeData& data) {
    std::vector<std::string> paths;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) {
            paths.push_back(qt::ToBytes(url.toLocalFile()));
        }
    }
    return paths;
}

PackDrops::PackDrops(std::function<bool(int n)> takes,
                     std::function<void(int n, const std::vector<std::string>& paths)> drop,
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
        dragged_.clear();
        showTarget_(0);
    }
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return QObject::eventFilter(watched, event);
    }
    // A drag enter and a drag move are drop events too, with the same offer.
    auto* offer = static_cast<QDropEvent*>(event);
    std::vector<std::string> paths = DroppedFiles(*offer->mimeData());
    // A drop from another program under X can list the URLs among its formats yet hand none out at the drop
    // itself (seen with a Qt drag source); they are those its drag carried on the way.
    if (type == QEvent::Drop && paths.empty()) {
        paths = std::move(dragged_);
    }
    dragged_ = type == QEvent::Drop ? std::vector<std::string>{} : paths;
    const auto found = packOf_.find(watched);
    if (paths.empty() || found == packOf_.end()) {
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
        QTimer::singleShot(0, this, [this, n, paths = std::move(paths)] { drop_(n, paths); });
    }
    return true;
}

} // namespace pkw
