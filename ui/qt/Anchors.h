#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace pkw::qt {

// How a control of a resizable window follows the window's right and bottom edges: it grows with them, moves with
// them, or keeps its place.
enum class Follow { Stay, Grow, Move };

// Keeps the controls of a resizable window at the distances from its edges that they were placed at: a report's
// text grows with the window, its buttons stay in the corner. Made, and given its controls, before the window is
// first resized.
class Anchors : public QObject {
    Q_OBJECT

public:
    explicit Anchors(QWidget& window);
    void Add(QWidget& control, Follow horizontally, Follow vertically);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Anchored {
        QWidget* control;
        QRect placed;
        Follow horizontally;
        Follow vertically;
    };
    void Apply(const QSize& size);

    QWidget& window_;
    QSize placedIn_;
    std::vector<Anchored> anchored_;
};

} // namespace pkw::qt
