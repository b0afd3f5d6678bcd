// The machine's own limit for start-up: the least a Qt Widgets program does to show one window.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Hello"));
    window.show();
    return app.exec();
}
