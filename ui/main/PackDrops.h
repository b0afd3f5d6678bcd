#pragma once

#include "editor/PutFiles.h"

#include <QObject>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QMimeData;
class QWidget;

namespace pkw {

// What a drag from a file manager carries (text/uri-list): the files of this computer ("file:" with no host or
// "localhost"), as this system names them, in order; and every other address it lists, left out with its reason (a
// file of another computer, a web or mail address). Nothing when it lists no file at all: a web address dragged
// alone is text, for a description box to take.
struct DroppedUrls {
    std::vector<std::string> paths;
    std::vector<LeftOutFile> notLocal;
    bool Empty() const { return paths.empty() && notLocal.empty(); }
};
DroppedUrls DroppedFiles(const QMimeData& data);

// Takes files dragged onto the widgets it watches for a pack: each widget names its pack when the drag arrives. A
// pack that `takes` refuses shows the drag as not allowed, and a drag that carries no local file is left to the widget
// itself (a description box still takes dropped text). The files are copied, never moved: a file manager offering to
// move them keeps them. `drop` runs once the drop has completed, so that a message it shows does not hold up the
// program the files came from. While a drag of files is over a pack that takes them, `showTarget` is told that pack,
// and 0 once the drag leaves, is refused or drops.
class PackDrops : public QObject {
    Q_OBJECT

public:
    using PackOf = std::function<int()>;
    PackDrops(std::function<bool(int n)> takes, std::function<void(int n, const DroppedUrls& dropped)> drop,
              std::function<void(int n)> showTarget, QObject* parent);

    void Watch(QWidget& widget, PackOf packOf);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(int)> takes_;
    std::function<void(int, const DroppedUrls&)> drop_;
    std::function<void(int)> showTarget_;
    std::map<const QObject*, PackOf> packOf_;
    DroppedUrls dragged_; // what the drag now over a watched widget carries
};

} // namespace pkw
